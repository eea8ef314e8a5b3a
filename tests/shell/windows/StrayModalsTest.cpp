// A modal window that no step waits for fails its test at once, named by its
// title and text, instead of blocking the test until CTest's timeout.

#include <gtest/gtest-spi.h>
#include <gtest/gtest.h>

#include <QMessageBox>

#include "ModalScript.h"
#include "platform/ui/MessageBox.h"

namespace {

// A Yes/No box: it has no escape button, so a plain close would leave it open.
void askUnanswered() {
    ui::messageBox({QStringLiteral("残っている箱"), ui::Buttons::YesNo, ui::Icon::Question, 2, QStringLiteral("予定外")});
}

void askWithAScriptOutOfSteps() {
    ModalScript script;
    askUnanswered();
}

void askForAButtonTheBoxHasNot() {
    ModalScript script;
    script.answer(QMessageBox::Ok);
    askUnanswered();
}

void clickACaptionTheBoxHasNot() {
    ModalScript script;
    script.click(QStringLiteral("開　　始"));
    askUnanswered();
}

}  // namespace

TEST(StrayModalsTest, AnUnexpectedBoxIsClosedAndFailsTheTestNamingItsTitleAndText) {
    EXPECT_NONFATAL_FAILURE(askUnanswered(), "\"予定外\": 残っている箱");
    EXPECT_NONFATAL_FAILURE(askWithAScriptOutOfSteps(), "\"予定外\": 残っている箱");
    EXPECT_NONFATAL_FAILURE(askForAButtonTheBoxHasNot(), "\"予定外\": 残っている箱");
    EXPECT_NONFATAL_FAILURE(clickACaptionTheBoxHasNot(), "\"予定外\": 残っている箱");
}
