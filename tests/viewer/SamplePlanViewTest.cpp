// The whole road: a sample plan opened through the main window, built by the
// model assembly, shown in the 3D window, and rebuilt from "3D表示".

#include <QAction>
#include <QCheckBox>
#include <QCoreApplication>
#include <QDir>
#include <QMessageBox>
#include <QPushButton>
#include <cmath>

#include "ModalScript.h"
#include "PlanWriter.h"
#include "ProgramFixture.h"
#include "platform/rm/Frame.h"
#include "shell/Shared.h"
#include "shell/StartupDefaults.h"
#include "viewer/Form3d.h"
#include "viewer/Form3dmenu.h"

namespace {

// Compared with the button text as a whole, so the two full-width spaces between the characters
// must stay.
const QString Start = QStringLiteral("開　　始");

}  // namespace

// Runs the program with its real start-up defaults and sample folder. Its helpers look the windows
// up through the main window on each call, so they keep working after a view is closed and opened
// again.
class SamplePlanViewTest : public ProgramFixture {
protected:
    // The program on the sample program folder of the build, with its plans and textures.
    void SetUp() override {
        ProgramFixture::SetUp();
        start({}, {});
        Shared& s = shared();
        setProgramFolder(s, MRN3D_APP_DIR);
        fillTextureTable(s);
        setDefaultDataFolder(s);
    }
    // The script is set up first because CGget() returns after the settings dialog has been
    // answered and the build is over. The ASSERT leaves just this helper, so a caller goes on
    // after a failure and must check view() itself.
    void open(const char* plan) {
        shared().PlanNo = plan;
        ModalScript settings;
        settings.click(Start);
        window_->CGget();
        ASSERT_TRUE(settings.done());
        EXPECT_EQ(settings.unexpected(), 0);
        EXPECT_EQ(shared().CgMode, 1);
    }
    // The view is removed by a deferred delete, so the event is sent here. Otherwise view() could
    // still find the old window.
    void closeView() {
        window_->findChild<QAction*>(QStringLiteral("Fmenu13"))->trigger();
        QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
    }
    // Null while no view is open.
    Form3d* view() const { return window_->findChild<Form3d*>(); }
    // "3D表示", confirmed with "表示位置を保持する" as `keep`.
    void rebuild(bool keep) {
        ModalScript settings;
        // The box is expected to be visible, so this helper fits a view that has already been
        // built. `keep` is captured by value because the step runs later, inside the click.
        settings.then([keep](QWidget* dialog) {
            auto* box = dialog->findChild<QCheckBox*>(QStringLiteral("Check6"));
            EXPECT_TRUE(box->isVisible());
            box->setChecked(keep);
            for (QPushButton* b : dialog->findChildren<QPushButton*>())
                if (b->text() == Start) b->click();
        });
        window_->findChild<Form3dmenu*>()->findChild<QPushButton*>(QStringLiteral("Command1"))->click();
        EXPECT_TRUE(settings.done());
    }
};

TEST_F(SamplePlanViewTest, EverySamplePlanShowsAModelOverTheBackground) {
    const Shared& s = shared();
    // When the variable is unset or empty no pictures are written, and the test checks the same
    // things either way.
    const QString shots = qEnvironmentVariable("MRN3D_VIEW_SHOTS");
    for (const char* plan : {"000001", "000002", "000003"}) {
        SCOPED_TRACE(plan);
        open(plan);
        ASSERT_NE(view(), nullptr);
        const QImage picture = view()->grab().toImage();
        // Row 7 of the colour table holds the background as parts of 1, turned here into 0 to 255
        // steps: 0.2 becomes 51.
        const QRgb background =
            qRgb(qRound(s.ColTbl(7, 0) * 255), qRound(s.ColTbl(7, 1) * 255), qRound(s.ColTbl(7, 2) * 255));
        long model = 0;
        // The mask drops the alpha byte, so just red, green and blue decide whether a pixel
        // belongs to the model.
        for (int y = 0; y < picture.height(); ++y)
            for (int x = 0; x < picture.width(); ++x)
                model += (picture.pixel(x, y) & 0xFFFFFF) != (background & 0xFFFFFF);
        // At least a twentieth of the picture must differ: in a view of 400 by 300 that is more
        // than 6000 of 120000 pixels.
        EXPECT_GT(model, static_cast<long>(picture.width()) * picture.height() / 20);
        if (!shots.isEmpty()) window_->grab().save(QDir(shots).filePath(QStringLiteral("view-%1.png").arg(plan)));
        closeView();
    }
}

// Both halves move the model frame by hand and rebuild. With the box ticked the place survives,
// without it the frame returns to the start place, and DspPosFlg follows the box.
TEST_F(SamplePlanViewTest, ARebuildKeepsTheSavedViewOnlyWhileItsBoxIsTicked) {
    open("000001");
    const rm::Vector moved{1.0f, 2.0f, 3.0f};
    view()->build().BildFrame->setPosition(nullptr, moved.x, moved.y, moved.z);
    rebuild(true);
    // Compared exactly, since the kept numbers should come back unchanged and not be worked out
    // again.
    EXPECT_EQ(view()->build().BildFrame->position(nullptr), moved);
    EXPECT_EQ(shared().DspPosFlg, 1);

    // Moved again so that this half does not depend on what the first rebuild left.
    view()->build().BildFrame->setPosition(nullptr, moved.x, moved.y, moved.z);
    rebuild(false);
    // About (0, -20, 70.71), far enough from (1, 2, 3) that the two outcomes cannot be confused.
    const rm::Vector startPlace{0.0f, -20.0f, 50.0f * std::sqrt(2.0f)};
    const rm::Vector place = view()->build().BildFrame->position(nullptr);
    EXPECT_NEAR(place.x, startPlace.x, 1e-4f);
    EXPECT_NEAR(place.y, startPlace.y, 1e-4f);
    EXPECT_NEAR(place.z, startPlace.z, 1e-4f);
    EXPECT_EQ(shared().DspPosFlg, 0);
}

// A plan whose storey 2 holds a good room and then a damaged one (its kind
// cannot have its size taken in 16 bits): the opening's load and each build
// show the error box once, and the house read before the damage is shown,
// on a rebuild too.
TEST_F(SamplePlanViewTest, APlanWithADamagedItemShowsItsHouseAfterTheBoxes) {
    using fixtures::Int16;
    fixtures::Plan plan;
    plan.storeys.resize(2);
    for (fixtures::Storey& st : plan.storeys) {
        // The walls close a square of 1920: (0, 0) to (1920, 0) to (1920, 1920) to (0, 1920) and
        // back to the start.
        st.walls = {{0, 0, 1920, 0, 1}, {1920, 0, 1920, 1920, 1}, {1920, 1920, 0, 1920, 4, 11, 1100, 2000},
                    {0, 1920, 0, 0, 1}};
        st.rooms = {{0, 0, 1920, 1920, 1}};
    }
    // Added behind the good room, so that one is read before the damage is met. The size of -32768
    // is 32768, one more than the 16-bit maximum of 32767.
    plan.storeys[1].rooms.push_back({0, 0, 960, 960, static_cast<Int16>(-32768)});
    fixtures::writePlan(dataDir().toStdString(), "DAMAGE", plan);
    // The folder ends in a slash, as the path is set here as plain text.
    shared().DataPath(1) = dataDir().toStdString() + "/";
    shared().PlanNo = "DAMAGE";

    // Both the title and the error code at the end of the text are checked, so a box for another
    // error fails.
    const auto expectOverflowBox = [](const ModalScript::Seen& seen) {
        EXPECT_EQ(seen.title, QStringLiteral("エラー確認"));
        EXPECT_TRUE(seen.text.endsWith(QStringLiteral("エラーコード =  6"))) << seen.text.toStdString();
    };
    ModalScript::Seen loaded, built;
    {
        ModalScript script;
        // The order of the windows is part of the test: the box from the load, the settings
        // dialog, then the box from the build.
        script.answer(QMessageBox::Ok, &loaded).click(Start).answer(QMessageBox::Ok, &built);
        window_->CGget();
        EXPECT_TRUE(script.done());
        EXPECT_EQ(script.unexpected(), 0);
    }
    expectOverflowBox(loaded);
    expectOverflowBox(built);
    ASSERT_NE(view(), nullptr);
    ASSERT_TRUE(view()->build().BildFrame);
    // A lambda rather than a stored pointer, so after the rebuild it counts the faces of the
    // current model.
    const auto structure = [this] { return view()->build().BildFrame->visuals().at(1)->faceCount(); };
    const int faces = structure();
    EXPECT_GT(faces, 0);
    EXPECT_EQ(shared().CgMode, 1);
    // The count stands one above the number of rooms, so 2 means one room.
    EXPECT_EQ(shared().HeyaCnt(2), 2) << "the good room of storey 2 is read";

    ModalScript::Seen rebuilt;
    {
        ModalScript script;
        // A rebuild shows no box before the settings dialog. The one error comes from the build
        // itself.
        script.click(Start).answer(QMessageBox::Ok, &rebuilt);
        window_->findChild<Form3dmenu*>()->findChild<QPushButton*>(QStringLiteral("Command1"))->click();
        EXPECT_TRUE(script.done());
        EXPECT_EQ(script.unexpected(), 0);
    }
    expectOverflowBox(rebuilt);
    // An equal count shows that the rebuild neither lost the readable part of the house nor added
    // it twice.
    EXPECT_EQ(structure(), faces);
    EXPECT_EQ(shared().CgMode, 1);
}
