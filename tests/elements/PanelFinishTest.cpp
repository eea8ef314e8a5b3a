/*
 * Puts a finish on a single wall panel and checks what the panel then shows. Sikaku builds the
 * panel as the current mesh, TAtext finishes that mesh, and the result is read back from face 0 as
 * a picture name with its opacity, as glass, or as untouched. The outcome depends on shared tables
 * that the fixture fills: which slots have a picture file and which switches are on. The last two
 * tests look at the texture coordinates, and at panels too flat to have the usual eight vertices.
 */
#include <gtest/gtest.h>

#include <fstream>
#include <string>

#include "ElementsFixture.h"
#include "elements/PanelFinish.h"
#include "elements/WallBoxes.h"
#include "platform/rm/Face.h"
#include "shell/Shared.h"

namespace {

using elementstest::colourOf;
using elementstest::textureOf;

class PanelFinish : public elementstest::ElementsTest {
protected:
    void SetUp() override {
        ElementsTest::SetUp();
        for (const int slot : {17, 97, 109, 112, 113, 114, 136}) giveTexture(slot);
        // Exterior panel kind 3, tall: a file that opens but holds no picture.
        const std::string junk = folder + "/junk.bmp";
        // The stream is a temporary, so the file is written and closed when this statement ends,
        // before a later load opens it.
        std::ofstream(junk) << "not a bitmap";
        shared().TexName(118) = junk;
    }
    // A fresh panel in a colour of its own, then the finish; what the panel shows.
    std::string finish(int side, int code, int height, int mirror = 0) {
        // Sikaku must come first: it installs a new mesh in build.MBuild, so a colour set earlier
        // would be lost with the old one.
        Sikaku(build, 0, 10, 0, 0, 8, 0.25f);
        build.MBuild->setColorRGB(0.2f, 0.4f, 0.6f);
        TAtext(build, static_cast<vb::Integer>(side), static_cast<vb::Integer>(code),
               static_cast<vb::Integer>(height), static_cast<vb::Integer>(mirror));
        const std::string texture = textureOf(*build.MBuild, 0);
        const rm::ColorRGBA c = colourOf(*build.MBuild, 0);
        // to_string gives six decimals, so 0.800000 is cut to "0.8" to match the tables.
        if (!texture.empty()) return texture + " alpha " + std::to_string(c.alpha).substr(0, 3);
        // The colour set above is opaque, so an alpha still at exactly 1 means that neither a
        // picture nor glass was applied.
        if (c.alpha == 1.0f) return "untouched";
        return "glass alpha " + std::to_string(c.alpha).substr(0, 3);
    }
};

TEST_F(PanelFinish, PanelSlots) {
    struct C {
        const char* name;
        int side, code, height;
        std::string shows;
    };
    // The exterior rows fit slot = 109 + 3 * code + row, where row is 0 from height 1800, 1 from
    // 900 and 2 below that. Code 9 at 1800 gives 136, code 3 at 1800 gives 118 (the junk file),
    // and code 20 at 1000 gives 170.
    const C cases[] = {
        {"interior picture", 1, 5, 1000, "tex17.bmp alpha 0.8"},
        {"interior code without a picture", 1, 0, 1000, "glass alpha 0.6"},
        {"interior code 81", 1, 81, 1000, "glass alpha 0.6"},
        {"entrance door", 0, 85, 2000, "tex97.bmp alpha 0.8"},
        {"exterior tall", 0, 1, 1800, "tex112.bmp alpha 0.8"},
        {"exterior middle", 0, 1, 1799, "tex113.bmp alpha 0.8"},
        {"exterior middle, lowest", 0, 1, 900, "tex113.bmp alpha 0.8"},
        {"exterior low", 0, 1, 899, "tex114.bmp alpha 0.8"},
        {"exterior low, no height", 0, 1, 0, "tex114.bmp alpha 0.8"},
        {"exterior panel 0: entrance pictures", 0, 0, 1800, "tex109.bmp alpha 0.8"},
        {"exterior panel 9: an interior-wall picture", 0, 9, 1800, "tex136.bmp alpha 0.8"},
        {"slot 170 has no name", 0, 20, 1000, "glass alpha 0.6"},
        {"picture file missing", 0, 2, 1800, "glass alpha 0.6"},
        {"picture file that holds no picture", 0, 3, 1800, "glass alpha 0.6"},
        // Panel numbers whose slot lies past the table have no picture.
        {"exterior panel 20, low row: past the table", 0, 20, 0, "glass alpha 0.6"},
        {"exterior panel 21, tall row", 0, 21, 1800, "glass alpha 0.6"},
        {"FitCode 99", 0, 99, 1800, "glass alpha 0.6"},
        {"negative code", 0, -40, 1800, "glass alpha 0.6"},
    };
    for (const C& c : cases) EXPECT_EQ(finish(c.side, c.code, c.height), c.shows) << c.name;
}

TEST_F(PanelFinish, SwitchesOffLeaveThePanelAsItWas) {
    struct C {
        const char* name;
        int switchOff, side, code;
        std::string shows;
    };
    // An interior code without a picture turns to glass even with its switch off, while an
    // exterior code past the table stays untouched when switch 14 is off.
    const C cases[] = {
        {"interior panels off", 15, 1, 5, "untouched"},
        {"interior panels off, code without a picture", 15, 1, 0, "glass alpha 0.6"},
        {"entrance doors off", 13, 0, 85, "untouched"},
        {"exterior panels off", 14, 0, 1, "untouched"},
        {"exterior panels off, entrance still on", 14, 0, 85, "tex97.bmp alpha 0.8"},
        {"exterior panels off, panel past the table", 14, 0, 40, "untouched"},
    };
    for (const C& c : cases) {
        // The switches are shared state that outlasts a row, so all three are turned on again
        // before one is cleared.
        for (int i = 13; i <= 15; ++i) shared().TexOn(i) = 1;
        shared().TexOn(c.switchOff) = 0;
        EXPECT_EQ(finish(c.side, c.code, 1800), c.shows) << c.name;
    }
}

TEST_F(PanelFinish, PictureStretchedOnceAndMirrored) {
    finish(1, 5, 1000, 0);
    // Vertices come in top and bottom pairs, so u changes once per pair: 0, 1, 1, 0 round the four
    // corners. Both long faces thus carry the whole picture once, and mirroring turns each u into
    // 1 - u.
    const float plainU[] = {0, 0, 1, 1, 1, 1, 0, 0};
    for (int v = 0; v < 8; ++v) {
        EXPECT_EQ(build.MBuild->textureCoordinates(v).u, plainU[v]) << v;
        EXPECT_EQ(build.MBuild->textureCoordinates(v).v, v % 2) << v << ": top edge 0, bottom 1";
    }
    finish(1, 5, 1000, 1);
    for (int v = 0; v < 8; ++v) EXPECT_EQ(build.MBuild->textureCoordinates(v).u, 1 - plainU[v]) << v;
}

// A panel of no height has no vertices, one of no thickness six: the picture
// is set without coordinates.
TEST_F(PanelFinish, FlatPanelTakesThePictureWithoutCoordinates) {
    Sikaku(build, 0, 10, 0, 0, 0, 0.25f);
    TAtext(build, 1, 5, 1000, 0);
    // With no vertices there is no face to read a texture from, so only the empty mesh is checked.
    EXPECT_EQ(build.MBuild->vertexCount(), 0);

    Sikaku(build, 0, 10, 0, 0, 8, 0);
    ASSERT_EQ(build.MBuild->vertexCount(), 6);
    TAtext(build, 1, 5, 1000, 0);
    EXPECT_EQ(textureOf(*build.MBuild, 0), "tex17.bmp");
}

}  // namespace
