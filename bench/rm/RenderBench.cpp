// Our software rasterizer against Mesa's llvmpipe (through OSMesa) on the
// same house-sized scenes at 1920 x 1080: the whole house turning, the
// program's close-up of one wall, and a large scene (about 750,000
// triangles); with one thread and with all cores.
//
// Fair by construction: both draw the same triangles from the same poses;
// llvmpipe gets them as a GL program would give them (indexed, distinct
// corners in buffer objects, drawn into a framebuffer object, no GL_NORMALIZE
// where the picture does not need it); a frame is the clear and the draw,
// ending for llvmpipe with glFinish and for ours when the picture is drawn
// (neither reads its picture back); the two take turns in interleaved rounds,
// so that a change of load on the machine falls on both. Every thread of the
// process is pinned around each side's rounds to the same cores: one core in
// the 1-thread rows (llvmpipe then rasterises on the thread that draws,
// LP_NUM_THREADS=0, rather than handing each frame to a second thread on the
// same core), all of them in the others. Each figure is printed with its goal
// beside it, ours at least 2x as fast as llvmpipe, and with its range over
// the rounds.
//
// Each scene and thread count runs in a child process of this program
// (started with --pair), because llvmpipe reads LP_NUM_THREADS once.
//   RM_BENCH_IMAGES=DIR  also writes both pictures of pose 0 there (one thread)
//   RM_BENCH_ROUNDS=N    rounds per figure (default 7)

#include <dirent.h>
#include <sched.h>
#include <spawn.h>
#include <sys/wait.h>

#include <algorithm>
#include <chrono>
#include <cstdio>
#include <cstdlib>
#include <cstring>
#include <fstream>
#include <functional>
#include <string>
#include <thread>
#include <vector>

#include "HouseScene.h"
#include "MesaRenderer.h"
#include "platform/rm/Device.h"

extern char** environ;

namespace {

using Clock = std::chrono::steady_clock;
using rmbench::HouseScene;

constexpr int Width = 1920;
constexpr int Height = 1080;
constexpr double Goal = 2.0;  // llvmpipe's time over ours
constexpr int FramesPerRound = 8;

struct SceneKind {
    const char* name;
    HouseScene::View view;
    float cell;
};
// The large scene cuts walls and floors finer until it has about 750k triangles.
const SceneKind Scenes[] = {
    {"whole house", HouseScene::View::Whole, HouseScene::DefaultCell},
    {"close-up", HouseScene::View::CloseUp, HouseScene::DefaultCell},
    {"large scene", HouseScene::View::Whole, 0.64f},
};

int allCores() { return static_cast<int>(std::max(1u, std::thread::hardware_concurrency())); }

double median(std::vector<double> v) {
    std::sort(v.begin(), v.end());
    const std::size_t n = v.size();
    return n % 2 ? v[n / 2] : (v[n / 2 - 1] + v[n / 2]) / 2;
}

// Every thread of this process (llvmpipe's and ours) allowed only the cores in `cores`.
void pinProcess(const cpu_set_t& cores) {
    DIR* tasks = opendir("/proc/self/task");
    if (!tasks) return;
    while (const dirent* task = readdir(tasks))
        if (task->d_name[0] != '.') sched_setaffinity(std::atoi(task->d_name), sizeof cores, &cores);
    closedir(tasks);
}

// The cores both sides run on: for one thread the core this process runs on now, else all it may use.
cpu_set_t coresFor(int threads) {
    cpu_set_t cores;
    CPU_ZERO(&cores);
    if (threads == 1) {
        CPU_SET(std::max(0, sched_getcpu()), &cores);
    } else if (sched_getaffinity(0, sizeof cores, &cores) != 0) {
        for (int c = 0; c < allCores(); ++c) CPU_SET(c, &cores);
    }
    return cores;
}

struct Range {
    double median, low, high;
};
Range rangeOf(const std::vector<double>& v) {
    return {median(v), *std::min_element(v.begin(), v.end()), *std::max_element(v.begin(), v.end())};
}

// Milliseconds per frame over the poses first .. first + FramesPerRound - 1.
double timeFrames(int first, const std::function<void(int)>& frame) {
    const auto t0 = Clock::now();
    for (int i = 0; i < FramesPerRound; ++i) frame(first + i);
    return std::chrono::duration<double, std::milli>(Clock::now() - t0).count() / FramesPerRound;
}

// The share of pixels with a colour component more than `above` apart.
double differing(const std::vector<std::uint32_t>& a, const std::vector<std::uint32_t>& b, int above) {
    std::size_t n = 0;
    for (std::size_t i = 0; i < a.size(); ++i)
        for (int s = 0; s < 24; s += 8)
            if (std::abs(static_cast<int>((a[i] >> s) & 0xFF) - static_cast<int>((b[i] >> s) & 0xFF)) > above) {
                ++n;
                break;
            }
    return static_cast<double>(n) / static_cast<double>(a.size());
}

void writePpm(const std::string& path, const std::vector<std::uint32_t>& p) {
    std::ofstream f(path, std::ios::binary);
    f << "P6\n" << Width << " " << Height << "\n255\n";
    for (std::uint32_t c : p) {
        const char rgb[3] = {char((c >> 16) & 0xFF), char((c >> 8) & 0xFF), char(c & 0xFF)};
        f.write(rgb, 3);
    }
}

// The child: one scene, one thread count, both renderers in turns; prints its row.
int pair(int sceneIndex, int threads, int rounds) {
    const SceneKind& kind = Scenes[sceneIndex];
    HouseScene house(Width, Height, kind.view, kind.cell);
    house.device->setThreadCount(threads);
    const cpu_set_t cores = coresFor(threads);
    const auto ours = [&](int pose) {
        house.pose(pose);
        house.render();
    };
    pinProcess(cores);
    ours(0);
    const std::vector<std::uint32_t> ourPicture = house.device->image().pixels;
    if (!rmbench::MesaRenderer::available()) {
        std::vector<double> ms;
        for (int r = 0; r < rounds; ++r) ms.push_back(timeFrames(1 + r * FramesPerRound, ours));
        const Range o = rangeOf(ms);
        std::printf("%-12s %7d %8.2f %6.2f-%-6.2f   (built without OSMesa: no comparison)\n", kind.name, threads,
                    o.median, o.low, o.high);
        return 0;
    }
    rmbench::MesaRenderer mesa(house, Width, Height);
    mesa.renderFrame(0);
    const std::vector<std::uint32_t> mesaPicture = mesa.picture();
    if (const char* dir = std::getenv("RM_BENCH_IMAGES"); dir && threads == 1) {
        const std::string base = std::string(dir) + "/" + std::to_string(sceneIndex);
        writePpm(base + "-ours.ppm", ourPicture);
        writePpm(base + "-llvmpipe.ppm", mesaPicture);
    }
    const auto theirs = [&](int pose) { mesa.renderFrame(pose); };
    // One side's rounds, with every thread of the process (llvmpipe's made with its context too) on the cores.
    const auto timed = [&](int first, const std::function<void(int)>& frame) {
        pinProcess(cores);
        return timeFrames(first, frame);
    };
    std::vector<double> oursMs, mesaMs, ratios;
    for (int r = 0; r < rounds; ++r) {
        // The same poses for both, and each goes first every other round.
        const int first = 1 + r * FramesPerRound;
        double a, b;
        if (r % 2 == 0) {
            a = timed(first, ours);
            b = timed(first, theirs);
        } else {
            b = timed(first, theirs);
            a = timed(first, ours);
        }
        oursMs.push_back(a);
        mesaMs.push_back(b);
        ratios.push_back(b / a);
    }
    const Range o = rangeOf(oursMs), m = rangeOf(mesaMs), q = rangeOf(ratios);
    std::printf("%-12s %7d %8.2f %6.2f-%-6.2f %8.2f %6.2f-%-6.2f %6.2fx %5.2f-%-5.2f %8s %-7s %6.2f%% %6.2f%%  %zu/%zu%s\n",
                kind.name, threads, o.median, o.low, o.high, m.median, m.low, m.high, q.median, q.low, q.high,
                ">= 2.00x", q.median >= Goal ? "met" : "NOT MET", 100 * differing(ourPicture, mesaPicture, 8),
                100 * differing(ourPicture, mesaPicture, 32), mesa.distinctCornerCount(), mesa.cornerCount(),
                mesa.normalizes() ? " GL_NORMALIZE" : "");
    return 0;
}

bool spawnPair(const char* self, int sceneIndex, int threads, int rounds) {
    std::vector<std::string> env;
    for (char** e = environ; *e; ++e)
        if (std::strncmp(*e, "LP_NUM_THREADS=", 15) != 0) env.emplace_back(*e);
    env.push_back("LP_NUM_THREADS=" + std::to_string(threads == 1 ? 0 : threads));
    std::vector<char*> envp;
    for (auto& e : env) envp.push_back(e.data());
    envp.push_back(nullptr);
    std::vector<std::string> args = {self, "--pair", std::to_string(sceneIndex), std::to_string(threads),
                                     std::to_string(rounds)};
    std::vector<char*> argv;
    for (auto& a : args) argv.push_back(a.data());
    argv.push_back(nullptr);
    std::fflush(stdout);
    pid_t pid;
    if (posix_spawn(&pid, self, nullptr, nullptr, argv.data(), envp.data()) != 0) return false;
    int status = 0;
    waitpid(pid, &status, 0);
    return WIFEXITED(status) && WEXITSTATUS(status) == 0;
}

}  // namespace

int main(int argc, char** argv) {
    if (argc == 5 && std::strcmp(argv[1], "--pair") == 0)
        return pair(std::atoi(argv[2]), std::atoi(argv[3]), std::atoi(argv[4]));
    const char* roundsText = std::getenv("RM_BENCH_ROUNDS");
    const int rounds = roundsText ? std::max(1, std::atoi(roundsText)) : 7;

    std::printf("Render at %dx%d, %d cores, %d interleaved rounds of %d frames each side\n", Width, Height, allCores(),
                rounds, FramesPerRound);
    for (const SceneKind& kind : Scenes) {
        const HouseScene house(64, 64, kind.view, kind.cell);
        std::printf("  %-12s %zu triangles (%zu of them glass)\n", kind.name, house.triangleCount(),
                    house.glassTriangleCount());
    }
    std::printf("\n%-12s %7s %8s %-13s %8s %-13s %7s %-11s %8s %-7s %7s %7s  %s\n", "scene", "threads", "ours ms",
                "  range", "llvm ms", "  range", "ratio", " range", "goal", "", ">8", ">32", "llvmpipe corners");
    for (std::size_t s = 0; s < std::size(Scenes); ++s)
        for (int threads : {1, allCores()})
            if (!spawnPair("/proc/self/exe", static_cast<int>(s), threads, rounds))
                std::printf("%-12s %7d  the measurement failed\n", Scenes[s].name, threads);
    std::printf("ms: per frame, median and range over the rounds; ratio = llvmpipe ms / our ms per round, median and "
                "range (above 1: ours is faster); >8, >32 = share of pixels of pose 0 with a "
                "colour component more than 8 or 32 apart (of 255); llvmpipe corners: distinct / drawn\n");
    return 0;
}
