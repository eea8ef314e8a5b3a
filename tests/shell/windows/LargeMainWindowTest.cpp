// The view's windows when the window system gives the main window more room
// than it asked for, after it is shown: as a window manager's rule or the
// user's -geometry option do. The option applies to the first window a
// program shows: the command-line start comes first.

#include <gtest/gtest.h>

#include <QApplication>
#include <QMdiArea>
#include <vector>

#include "PlanWriter.h"
#include "ProgramFixture.h"
#include "StrayModals.h"
#include "ViewPlacement.h"
#include "shell/Shared.h"

namespace {

const QSize Granted(1500, 900);

class LargeMainWindowTest : public ProgramFixture {
protected:
    void SetUp() override {
        ProgramFixture::SetUp();
        fixtures::Plan plan;
        plan.storeys.resize(1);
        plan.storeys[0].rooms.push_back({0, 0, 960, 960, 1});
        fixtures::writePlan(dataDir().toStdString(), "PLAN01", plan);
    }
    void expectLargeView() {
        ASSERT_TRUE(window_);
        EXPECT_EQ(window_->size(), Granted);
        expectViewFillsTheClientArea(*window_);
        // Far wider than the main window's own default of 1024 allows.
        EXPECT_GT(viewWindows(*window_).front()->width(), 1300);
    }
};

}  // namespace

TEST_F(LargeMainWindowTest, ACommandLineStartOpensTheViewInTheRoomGiven) {
    start(dataDir() + "PLAN01");
    expectLargeView();
}

TEST_F(LargeMainWindowTest, AStartFromTheMenuOpensTheViewInTheRoomGiven) {
    start();
    // Also when the user gave the room, before choosing the plan.
    window_->resize(Granted);
    QCoreApplication::processEvents();
    shared().PlanNo = "PLAN01";
    window_->CGget();
    expectLargeView();
}

int main(int argc, char** argv) {
    if (qEnvironmentVariableIsEmpty("QT_QPA_PLATFORM")) qputenv("QT_QPA_PLATFORM", "offscreen");
    std::vector<char*> args(argv, argv + argc);
    QByteArray geometry = QByteArrayLiteral("-qwindowgeometry");
    QByteArray size = QByteArray::number(Granted.width()) + 'x' + QByteArray::number(Granted.height()) + "+0+0";
    args.push_back(geometry.data());
    args.push_back(size.data());
    int count = static_cast<int>(args.size());
    QApplication app(count, args.data());
    QApplication::setQuitOnLastWindowClosed(false);
    const StrayModalGuard strayModals;
    ::testing::InitGoogleTest(&argc, argv);
    return RUN_ALL_TESTS();
}
