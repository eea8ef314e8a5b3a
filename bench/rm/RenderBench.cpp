// Renders a house-sized scene (>= 50,000 triangles: textured walls, floors and
// ground, translucent glass, two lights) with our software rasterizer and,
// side by side, with Mesa's llvmpipe through OSMesa (reading the pixels back
// each frame), at 1024 x 768 and 1920 x 1080, with one thread and with all
// cores. Prints fps and ms per frame of both, their ratio, and the share of
// pixels in which the two pictures differ.
//
// Each Mesa measurement runs in a child process of this program (started with
// --mesa-child), because llvmpipe reads LP_NUM_THREADS once, when it starts.

#include <benchmark/benchmark.h>

#include <spawn.h>
#include <sys/wait.h>
#include <unistd.h>

#include <chrono>
#include <cstdio>
#include <cstdlib>
#include <cstring>
#include <fstream>
#include <map>
#include <string>
#include <thread>
#include <vector>

#include "HouseScene.h"
#include "MesaRenderer.h"

extern char** environ;

namespace {

using Clock = std::chrono::steady_clock;

struct Size {
    int width, height;
};
const Size Sizes[] = {{1024, 768}, {1920, 1080}};

int allCores() { return static_cast<int>(std::max(1u, std::thread::hardware_concurrency())); }

std::map<std::string, double> oursMs;  // key "WxH/threads"
std::string key(int w, int h, int threads) {
    return std::to_string(w) + "x" + std::to_string(h) + "/" + std::to_string(threads);
}

void BM_Ours(benchmark::State& state) {
    const int w = static_cast<int>(state.range(0)), h = static_cast<int>(state.range(1));
    const int threads = static_cast<int>(state.range(2)) == 0 ? allCores() : static_cast<int>(state.range(2));
    rmbench::HouseScene house(w, h);
    house.device->setThreadCount(threads);
    house.render();  // warm up
    int frame = 1;
    double total = 0;
    for (auto _ : state) {
        const auto t0 = Clock::now();
        house.pose(frame++);
        house.render();
        total += std::chrono::duration<double, std::milli>(Clock::now() - t0).count();
        benchmark::DoNotOptimize(house.device->image().pixels.data());
    }
    const double ms = total / static_cast<double>(state.iterations());
    oursMs[key(w, h, threads)] = ms;
    state.counters["ms_per_frame"] = ms;
    state.counters["fps"] = 1000.0 / ms;
    state.counters["triangles"] = static_cast<double>(house.triangleCount());
    state.counters["threads"] = threads;
}

// The child: renders frames with Mesa and writes ms per frame and the picture of pose 0.
int mesaChild(int w, int h, int frames, const char* out) {
    rmbench::HouseScene house(w, h);
    rmbench::MesaRenderer mesa(house, w, h);
    mesa.renderFrame(0);
    const std::vector<std::uint32_t> first = mesa.image();
    mesa.renderFrame(1);  // warm up
    const auto t0 = Clock::now();
    for (int i = 0; i < frames; ++i) mesa.renderFrame(2 + i);
    const double ms = std::chrono::duration<double, std::milli>(Clock::now() - t0).count() / frames;
    std::ofstream f(out, std::ios::binary);
    f.write(reinterpret_cast<const char*>(&ms), sizeof ms);
    const std::string name = mesa.rendererName();
    const std::uint32_t len = static_cast<std::uint32_t>(name.size());
    f.write(reinterpret_cast<const char*>(&len), sizeof len);
    f.write(name.data(), len);
    f.write(reinterpret_cast<const char*>(first.data()), static_cast<std::streamsize>(first.size() * 4));
    return f ? 0 : 1;
}

struct MesaResult {
    bool ok = false;
    double ms = 0;
    std::string renderer;
    std::vector<std::uint32_t> image;
};

MesaResult runMesa(const char* self, int w, int h, int threads, int frames) {
    MesaResult r;
    const std::string out = "/tmp/rm_bench_mesa_" + std::to_string(::getpid()) + ".bin";
    const std::string ws = std::to_string(w), hs = std::to_string(h), fs = std::to_string(frames);
    std::vector<std::string> env;
    for (char** e = environ; *e; ++e)
        if (std::strncmp(*e, "LP_NUM_THREADS=", 15) != 0) env.emplace_back(*e);
    env.push_back("LP_NUM_THREADS=" + std::to_string(threads));
    std::vector<char*> envp;
    for (auto& e : env) envp.push_back(e.data());
    envp.push_back(nullptr);
    std::string a0 = self, a1 = "--mesa-child", a5 = out;
    std::vector<char*> argv = {a0.data(), a1.data(), const_cast<char*>(ws.c_str()), const_cast<char*>(hs.c_str()),
                               const_cast<char*>(fs.c_str()), a5.data(), nullptr};
    pid_t pid;
    if (posix_spawn(&pid, self, nullptr, nullptr, argv.data(), envp.data()) != 0) return r;
    int status = 0;
    waitpid(pid, &status, 0);
    if (!WIFEXITED(status) || WEXITSTATUS(status) != 0) return r;
    std::ifstream f(out, std::ios::binary);
    std::uint32_t len = 0;
    f.read(reinterpret_cast<char*>(&r.ms), sizeof r.ms);
    f.read(reinterpret_cast<char*>(&len), sizeof len);
    r.renderer.resize(len);
    f.read(r.renderer.data(), len);
    r.image.resize(static_cast<std::size_t>(w) * h);
    f.read(reinterpret_cast<char*>(r.image.data()), static_cast<std::streamsize>(r.image.size() * 4));
    r.ok = static_cast<bool>(f);
    std::remove(out.c_str());
    return r;
}

struct Difference {
    double any;      // share of pixels that differ at all
    double slight;   // share with a component more than 8 apart
    double visible;  // share with a component more than 32 apart
};

Difference compare(const std::vector<std::uint32_t>& a, const std::vector<std::uint32_t>& b) {
    std::size_t any = 0, slight = 0, visible = 0;
    for (std::size_t i = 0; i < a.size(); ++i) {
        if (a[i] == b[i]) continue;
        ++any;
        int most = 0;
        for (int s = 0; s < 24; s += 8) {
            const int d = std::abs(static_cast<int>((a[i] >> s) & 0xFF) - static_cast<int>((b[i] >> s) & 0xFF));
            most = std::max(most, d);
        }
        if (most > 8) ++slight;
        if (most > 32) ++visible;
    }
    return {double(any) / a.size(), double(slight) / a.size(), double(visible) / a.size()};
}

void writePpm(const std::string& path, int w, int h, const std::vector<std::uint32_t>& p) {
    std::ofstream f(path, std::ios::binary);
    f << "P6\n" << w << " " << h << "\n255\n";
    for (std::uint32_t c : p) {
        const char rgb[3] = {char((c >> 16) & 0xFF), char((c >> 8) & 0xFF), char(c & 0xFF)};
        f.write(rgb, 3);
    }
}

}  // namespace

int main(int argc, char** argv) {
    if (argc == 6 && std::strcmp(argv[1], "--mesa-child") == 0)
        return mesaChild(std::atoi(argv[2]), std::atoi(argv[3]), std::atoi(argv[4]), argv[5]);

    {
        rmbench::HouseScene house(64, 64);
        std::printf("House scene: %zu triangles (%zu of them glass), %d cores\n", house.triangleCount(),
                    house.glassTriangleCount(), allCores());
    }
    for (const Size& s : Sizes)
        for (int threads : {1, 0})
            benchmark::RegisterBenchmark(("Ours/" + std::to_string(s.width) + "x" + std::to_string(s.height) + "/" +
                                          (threads == 1 ? "1thread" : "allcores"))
                                             .c_str(),
                                         BM_Ours)
                ->Args({s.width, s.height, threads})
                ->Unit(benchmark::kMillisecond)
                ->UseRealTime()
                ->MinTime(1.0);
    benchmark::Initialize(&argc, argv);
    benchmark::RunSpecifiedBenchmarks();
    benchmark::Shutdown();

    const char* imageDir = std::getenv("RM_BENCH_IMAGES");  // where to keep the two pictures, if set
    if (std::getenv("RM_BENCH_OURS_ONLY")) return 0;
    if (!rmbench::MesaRenderer::available()) {
        std::printf("\nOSMesa is not available in this build: only our figures are shown above.\n");
        return 0;
    }
    std::printf("\n%-10s %-9s %12s %8s %12s %8s %8s %9s %9s %9s\n", "size", "threads", "ours ms", "fps", "llvmpipe ms",
                "fps", "ratio", "differ", ">8", ">32");
    for (const Size& s : Sizes) {
        // Our picture of pose 0, to compare with Mesa's.
        rmbench::HouseScene house(s.width, s.height);
        house.render();
        const std::vector<std::uint32_t> ours = house.device->image().pixels;
        for (int threads : {1, allCores()}) {
            const double ms = oursMs.count(key(s.width, s.height, threads)) ? oursMs[key(s.width, s.height, threads)] : 0;
            const int frames = threads == 1 ? 8 : 30;
            const MesaResult mesa = runMesa("/proc/self/exe", s.width, s.height, threads, frames);
            if (!mesa.ok) {
                std::printf("%4dx%-5d %-9d %12.2f %8.1f  OSMesa did not run\n", s.width, s.height, threads, ms,
                            ms > 0 ? 1000 / ms : 0.0);
                continue;
            }
            const Difference d = compare(ours, mesa.image);
            std::printf("%4dx%-5d %-9d %12.2f %8.1f %12.2f %8.1f %7.2fx %8.2f%% %8.2f%% %8.2f%%\n", s.width, s.height,
                        threads, ms, ms > 0 ? 1000 / ms : 0.0, mesa.ms, 1000 / mesa.ms, ms > 0 ? mesa.ms / ms : 0.0,
                        100 * d.any, 100 * d.slight, 100 * d.visible);
            if (imageDir && threads == 1) {
                const std::string base = std::string(imageDir) + "/" + std::to_string(s.width) + "x" + std::to_string(s.height);
                writePpm(base + "-ours.ppm", s.width, s.height, ours);
                writePpm(base + "-llvmpipe.ppm", s.width, s.height, mesa.image);
            }
            if (&s == &Sizes[0] && threads == 1) std::printf("  (Mesa renderer: %s)\n", mesa.renderer.c_str());
        }
    }
    std::printf("ratio = llvmpipe ms / our ms (above 1: ours is faster); differ = share of pixels not equal; >8, "
                ">32 = share with a colour component more than 8 or 32 apart (of 255)\n");
    return 0;
}
