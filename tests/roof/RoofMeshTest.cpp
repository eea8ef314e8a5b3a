// The roof meshes on the 3D layer.

#include <gtest/gtest.h>

#include <fstream>

#include "RoofDoubles.h"
#include "RoofTestSupport.h"
#include "roof/RoofBuildTarget.h"
#include "roof/RoofMeshBuilder.h"
#include "roof/Yane.h"
#include "roof/RoofTables.h"
#include "shell/Codes.h"
#include "shell/Shared.h"

namespace {

using namespace rooftest;

// Fixture that runs the mesh builder on a RootScene: MBuild holds the mesh of the latest piece or
// side band, while MGroup gathers the shapes added so far.
class RoofMeshes : public RoofTest {
protected:
    void SetUp() override {
        RoofTest::SetUp();
        shared().ModuleLen = 1920;
        shared().Kai = 1;
        shared().TexName(7) = folder + "/roof.bmp";  // not there unless a test writes it
    }
    RootScene scene;
    std::shared_ptr<rm::MeshBuilder> MBuild, MGroup;
    // Has to stay below scene, MBuild and MGroup: members are initialised in declaration order,
    // and the target is built from these three.
    roof::RoofBuildTarget target{scene, MBuild, MGroup, 1.5f, -2.5f, progress, recordReloadError};
    roof::RoofMeshBuilder builder{target};

    // Keeps the index order of each face, so a comparison checks the winding as well as which
    // vertices are used.
    static std::vector<std::vector<int>> facesOf(const rm::MeshBuilder& mb) {
        std::vector<std::vector<int>> faces;
        for (int f = 0; f < mb.faceCount(); ++f) {
            rm::Face face = const_cast<rm::MeshBuilder&>(mb).face(f);
            std::vector<int> corners;
            for (int c = 0; c < face.vertexCount(); ++c) corners.push_back(face.vertexIndex(c));
            faces.push_back(corners);
        }
        return faces;
    }
    static rm::ColorRGBA colourRow(int row) {
        const Shared& s = shared();
        return {s.ColTbl(row, 0), s.ColTbl(row, 1), s.ColTbl(row, 2), 1.0f};
    }
    // The tolerance of 0.003 is less than one step of an 8-bit channel (1/255 ≈ 0.0039), so it
    // absorbs rounding but not a neighbouring value.
    static void expectColour(rm::MeshBuilder& mb, int face, int row) {
        const rm::ColorRGBA got = mb.face(face).color(), want = colourRow(row);
        EXPECT_NEAR(got.red, want.red, 0.003f) << "face " << face;
        EXPECT_NEAR(got.green, want.green, 0.003f) << "face " << face;
        EXPECT_NEAR(got.blue, want.blue, 0.003f) << "face " << face;
    }
    void writeBitmap(const std::string& path, bool valid) {
        std::ofstream out(path, std::ios::binary);
        if (!valid) {
            out << "not a picture";
            return;
        }
        // A 2 × 2 bitmap of 24 bits, rows padded to 8 bytes.
        const auto le = [&](std::uint32_t v, int bytes) {
            // Writes the lowest byte first, whatever the host's byte order: le(54, 4) gives 54, 0,
            // 0, 0.
            for (int i = 0; i < bytes; ++i) out.put(static_cast<char>((v >> (8 * i)) & 0xFF));
        };
        out << "BM";
        le(54 + 16, 4), le(0, 4), le(54, 4);
        le(40, 4), le(2, 4), le(2, 4), le(1, 2), le(24, 2), le(0, 4), le(16, 4), le(2835, 4), le(2835, 4), le(0, 4), le(0, 4);
        for (int row = 0; row < 2; ++row) {
            le(0x336699, 3), le(0x996633, 3), le(0, 2);
        }
    }
};

const RoofPiece slopeUp = quad({200, 0, 3000}, {0, 0, 3000}, {0, 50, 4000}, {200, 50, 4000});

TEST_F(RoofMeshes, QuadrilateralIsTwoLayersWithFourFaces) {
    builder.newGroup();
    builder.addPiece(slopeUp);
    ASSERT_TRUE(MBuild);
    EXPECT_EQ(MBuild->vertexCount(), 8);
    // Vertices 0 to 3 are the top layer and 4 to 7 the bottom; each layer has one face in either
    // winding, so it has a front on both sides.
    EXPECT_EQ(facesOf(*MBuild),
              (std::vector<std::vector<int>>{{0, 1, 2, 3}, {3, 2, 1, 0}, {7, 6, 5, 4}, {4, 5, 6, 7}}));
    // Top layer 0.4 above the bottom; x / 10 − OrgX, 96 / ModuleLen × z / 10, y / 10 − OrgZ.
    const rm::Vector top0 = MBuild->vertex(0), bottom0 = MBuild->vertex(4), top2 = MBuild->vertex(2);
    // The corner (200, 0, 3000) lands at x = 20 − 1.5 = 18.5, y = 0.05 × 300 + 0.4 = 15.4 and z =
    // 0 + 2.5 = 2.5.
    EXPECT_FLOAT_EQ(top0.x, 20.0f - 1.5f);
    EXPECT_FLOAT_EQ(top0.y, static_cast<float>(96.0 / 1920 * 3000 / 10 + 0.4));
    EXPECT_FLOAT_EQ(top0.z, 0.0f + 2.5f);
    EXPECT_FLOAT_EQ(bottom0.y, 15.0f);
    EXPECT_FLOAT_EQ(top2.z, 5.0f + 2.5f);
    expectColour(*MBuild, 0, 0);
    expectColour(*MBuild, 1, 0);
    expectColour(*MBuild, 2, 2);
    expectColour(*MBuild, 3, 2);
    EXPECT_EQ(MGroup->vertexCount(), 8);
    EXPECT_EQ(MGroup->faceCount(), 4);
}

TEST_F(RoofMeshes, TriangleAndSideBand) {
    builder.newGroup();
    builder.addPiece(tri({5, 0, 0}, {0, 5, 1000}, {10, 5, 1000}));
    EXPECT_EQ(MBuild->vertexCount(), 6);
    EXPECT_EQ(facesOf(*MBuild), (std::vector<std::vector<int>>{{0, 1, 2}, {2, 1, 0}, {5, 4, 3}, {3, 4, 5}}));
    // The band starts a new MBuild, so its 6 vertices are counted afresh, while the group grows to
    // 6 + 6 vertices and 4 + 3 faces.
    builder.addSideBand({{5, 0, 0}, {0, 5, 1000}, {10, 5, 1000}});
    EXPECT_EQ(MBuild->vertexCount(), 6);
    // Each face joins a top edge to the bottom edge under it, whose indexes are 3 higher; the last
    // face closes the band from corner 2 back to 0.
    EXPECT_EQ(facesOf(*MBuild), (std::vector<std::vector<int>>{{0, 3, 4, 1}, {1, 4, 5, 2}, {2, 5, 3, 0}}));
    for (int f = 0; f < 3; ++f) expectColour(*MBuild, f, 1);
    EXPECT_EQ(MGroup->vertexCount(), 12);
    EXPECT_EQ(MGroup->faceCount(), 7);
}

TEST_F(RoofMeshes, TexturedTopRunsUpTheSlope) {
    writeBitmap(shared().TexName(7), true);
    builder.newGroup();
    builder.addPiece(slopeUp);  // slope case 1: u = x / s, v = (z + y) / s
    EXPECT_EQ(scene.loads, 1);
    ASSERT_TRUE(MBuild->face(0).texture());
    // s is 5 here, so vertex 0 at (18.5, 15.4, 2.5) has to get u = 3.7 and v = 17.9 / 5 = 3.58.
    const double s = 9600.0 / 1920;
    for (int i = 0; i < 4; ++i) {
        const rm::Vector p = MBuild->vertex(i);
        const rm::TextureCoordinates uv = MBuild->textureCoordinates(i);
        EXPECT_FLOAT_EQ(uv.u, static_cast<float>(p.x / s)) << i;
        EXPECT_FLOAT_EQ(uv.v, static_cast<float>((p.z + p.y) / s)) << i;
    }
    expectColour(*MBuild, 2, 2);
}

TEST_F(RoofMeshes, TopFallsBackToItsColour) {
    struct C {
        const char* name;
        bool write, valid, switchedOn;
    };
    // The switched-off case writes a valid picture, so that the switch alone can explain the
    // missing texture.
    for (const C c : {C{"no file", false, false, true}, C{"switched off", true, true, false},
                      C{"a file that is no picture", true, false, true}}) {
        // A new start gives an empty folder and points TexName(7) into it, so a bitmap from an
        // earlier case cannot be found.
        SetUp();
        if (c.write) writeBitmap(shared().TexName(7), c.valid);
        shared().TexOn(7) = c.switchedOn ? 1 : 0;
        builder.newGroup();
        builder.addPiece(slopeUp);
        EXPECT_FALSE(MBuild->face(0).texture()) << c.name;
        expectColour(*MBuild, 0, 0);
        expectColour(*MBuild, 1, 0);
    }
}

TEST_F(RoofMeshes, WholeRoofGoesIntoTheGroup) {
    fixtures::Plan p = emptyPlan();
    addOutline(p, {{0, 0, 3000}, {200, 0, 3000}, {200, 50, 4000}, {0, 50, 4000}});
    addOutline(p, {{0, 50, 4000}, {200, 50, 4000}, {200, 100, 3000}, {0, 100, 3000}});
    writePlan(p);
    // Dimensions the tables here, since build() would hand the pieces to the recorder in place of
    // the real mesh builder.
    roof::redimRoofTables(1, roof::EdgesBeforeRoofBuild);
    roof::Yane(target);
    ASSERT_TRUE(MGroup);
    // Two pieces of 8 vertices and 4 faces, two side bands of 8 vertices and 4 faces.
    EXPECT_EQ(MGroup->vertexCount(), 32);
    EXPECT_EQ(MGroup->faceCount(), 16);
    EXPECT_EQ(shared().YaneFlg, YaneFlg::Built);
}

}  // namespace
