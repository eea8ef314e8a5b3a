#include "shell/ExitQuestion.h"

#include "platform/ui/Beep.h"
#include "platform/ui/MessageBox.h"
#include "shell/Shared.h"

ExitAnswer askToEnd(ExitTitle title, QWidget* parent) {
    Shared& s = shared();
    if (s.EndFlg != 0) return ExitAnswer::Quiet;

    ui::beep();
    ui::MessageBoxSpec spec;
    spec.text = QStringLiteral("終了してよろしいですか？");
    spec.buttons = ui::Buttons::YesNo;
    spec.icon = ui::Icon::Question;
    spec.defaultButton = 2;
    spec.title = title == ExitTitle::MainWindow ? QStringLiteral("ＭＯＫＵＲＥＮ ３Ｄ の終了")
                                                : QStringLiteral("ＭＯＫＵＲＥＮ ３Ｄ　の終了");
    if (ui::messageBox(spec, parent) == ui::Answer::Yes) {
        s.EndFlg = 1;
        return ExitAnswer::Confirmed;
    }
    s.EndFlg = 0;
    return ExitAnswer::Refused;
}
