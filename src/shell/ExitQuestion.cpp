/*
 * Asks whether to end the program and records the answer in the shared EndFlg, so that after a Yes
 * the next window to close ends quietly instead of asking again.
 */
#include "shell/ExitQuestion.h"

#include "platform/ui/Beep.h"
#include "platform/ui/MessageBox.h"
#include "shell/Shared.h"

ExitAnswer askToEnd(ExitTitle title, QWidget* parent) {
    Shared& s = shared();
    if (s.EndFlg != 0) return ExitAnswer::Quiet;

    ui::beep();
    ui::MessageBoxContent content;
    content.text = QStringLiteral("終了してよろしいですか？");
    content.buttons = ui::Buttons::YesNo;
    content.icon = ui::Icon::Question;
    content.defaultButton = 2;
    // The two titles differ only in the blank after ３Ｄ, half-width here and full-width below.
    content.title = title == ExitTitle::MainWindow ? QStringLiteral("ＭＯＫＵＲＥＮ ３Ｄ の終了")
                                                : QStringLiteral("ＭＯＫＵＲＥＮ ３Ｄ　の終了");
    // Any answer but Yes counts as a refusal.
    if (ui::messageBox(content, parent) == ui::Answer::Yes) {
        s.EndFlg = 1;
        return ExitAnswer::Confirmed;
    }
    s.EndFlg = 0;
    return ExitAnswer::Refused;
}
