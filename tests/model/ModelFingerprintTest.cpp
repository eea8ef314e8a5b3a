// The models of the sample plans and of a large generated plan, recorded as a
// fingerprint of each group mesh: counts, and a hash of every position,
// texture coordinate, face corner, colour, texture file and material in order.
// A change that only makes the build faster must leave them all as they were;
// a change meant to alter the model records the new fingerprints below.
// Normals are left out, so that smoothing may change without touching these.

#include <gtest/gtest.h>

#include <array>
#include <bit>
#include <cstdint>
#include <filesystem>
#include <string>

#include "BlockPlan.h"
#include "ModelTestSupport.h"
#include "platform/rm/core/Material.h"
#include "platform/rm/core/Texture.h"

namespace {

using namespace modeltest;

class Fnv {
public:
    void add(std::uint64_t word) {
        for (int i = 0; i < 8; ++i) {
            hash_ ^= (word >> (8 * i)) & 0xFF;
            hash_ *= 0x100000001B3ull;
        }
    }
    void add(float value) { add(std::uint64_t{std::bit_cast<std::uint32_t>(value)}); }
    void add(const std::string& text) {
        for (char c : text) add(std::uint64_t{static_cast<unsigned char>(c)});
        add(std::uint64_t{text.size()});
    }
    std::uint64_t value() const { return hash_; }

private:
    std::uint64_t hash_ = 0xCBF29CE484222325ull;
};

struct Fingerprint {
    int vertices = 0;
    int faces = 0;
    std::uint64_t hash = 0;
    friend bool operator==(const Fingerprint&, const Fingerprint&) = default;
};

std::ostream& operator<<(std::ostream& out, const Fingerprint& f) {
    return out << "{" << f.vertices << ", " << f.faces << ", 0x" << std::hex << f.hash << std::dec << "ull}";
}

Fingerprint fingerprintOf(const rm::MeshBuilder& mesh) {
    const rm::MeshData& d = mesh.data();
    Fnv h;
    for (const rm::Vector& v : d.vertices) {
        h.add(v.x);
        h.add(v.y);
        h.add(v.z);
    }
    for (const rm::TextureCoordinates& t : d.textureCoordinates) {
        h.add(t.u);
        h.add(t.v);
    }
    for (const rm::FaceRecord& f : d.faces) {
        h.add(std::uint64_t{f.cornerCount});
        for (std::uint32_t k = 0; k < f.cornerCount; ++k) h.add(std::uint64_t{d.corners[f.firstCorner + k].vertex});
        for (float c : {f.color.red, f.color.green, f.color.blue, f.color.alpha}) h.add(c);
        h.add(f.texture ? std::filesystem::path(f.texture->sourcePath()).filename().string() : std::string("-"));
        h.add(f.material ? f.material->power() : -1.0f);
    }
    return {mesh.vertexCount(), mesh.faceCount(), h.value()};
}

// Ground, structure, roofs, fittings.
using ModelFingerprint = std::array<Fingerprint, 4>;

struct Recorded {
    const char* name;
    ModelFingerprint model;
};

void PrintTo(const Recorded& r, std::ostream* out) { *out << r.name; }

class ModelFingerprintTest : public ModelTest, public ::testing::WithParamInterface<Recorded> {
protected:
    ModelFingerprint built() const {
        ModelFingerprint f;
        for (int i = 0; i < 4; ++i) f[static_cast<std::size_t>(i)] = fingerprintOf(visual(i));
        return f;
    }
};

TEST_P(ModelFingerprintTest, TheModelIsAsRecorded) {
    const std::string name = GetParam().name;
    if (name == "blocks")
        buildPlan(fixtures::blockPlan(2, 3));
    else
        buildSample(name);
    ASSERT_TRUE(loadErrors.empty());
    const ModelFingerprint model = built();
    for (std::size_t i = 0; i < model.size(); ++i) EXPECT_EQ(model[i], GetParam().model[i]) << "visual " << i;
}

// Recorded before the build was made faster.
const Recorded kRecorded[] = {
    {"000001",
     {{{4, 1, 0xdac668cab9e4e834ull},
       {1496, 1760, 0xb8594f02e26e94e1ull},
       {48, 24, 0x6ba7b482fc18383dull},
       {592, 444, 0x237cfcbb5316703dull}}}},
    {"000002",
     {{{4, 1, 0xc93c527143a82700ull},
       {2512, 3092, 0x178ff159702bf90dull},
       {56, 30, 0x3d26e9b75d746095ull},
       {1288, 966, 0x298fd6e2b270c15dull}}}},
    {"000003",
     {{{4, 1, 0x9dc286e1a2c177e8ull},
       {2312, 2778, 0x7dc290a69f49d43dull},
       {76, 40, 0x54bc63f410c14cc7ull},
       {976, 732, 0x1cef08e5f8b597a1ull}}}},
    // Two storeys of three blocks each.
    {"blocks",
     {{{4, 1, 0xae2bb911b63c1590ull},
       {67032, 87558, 0x940fc1731114e321ull},
       {192, 96, 0x257e3220e6ddc291ull},
       {30384, 22788, 0x727b7417abcf1ea5ull}}}},
};

INSTANTIATE_TEST_SUITE_P(Plans, ModelFingerprintTest, ::testing::ValuesIn(kRecorded),
                         [](const auto& info) { return std::string("plan_") + info.param.name; });

}  // namespace
