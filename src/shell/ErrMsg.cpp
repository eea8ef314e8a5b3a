/*
 * Shows an error number as a message box and turns the button pressed into a result code. The
 * number selects a text and a box kind, and the kind in turn decides the buttons, the icon and
 * whether the number itself is shown. Once the box is answered, the pointer and the main window
 * are put back into a usable state, whatever the answer was.
 */
#include "shell/ErrMsg.h"

#include <QApplication>
#include <QMainWindow>
#include <QString>

#include "platform/ui/Beep.h"
#include "platform/ui/MessageBox.h"
#include "platform/ui/Pointer.h"
#include "platform/vb/Steps.h"

namespace {

// Ok boxes offer no choice and are the only ones to show the error code.
enum class BoxKind { AbortRetryIgnore, RetryCancel, Ok };

struct ErrorText {
    QString message;
    BoxKind kind;
};

// Numbers that share a text are grouped. An unlisted number gets an empty text and an Ok box, so
// the code line is all the user sees of it.
ErrorText errorText(std::int32_t number) {
    switch (number) {
    case 6:
    case 11: return {QStringLiteral("データに間違いがあります。データの内容を確認して下さい。"), BoxKind::Ok};
    case 7:
    case 14:
    case 28:
    case 322:
    case 735:
    case 31001: return {QStringLiteral("メモリまたはテンポラリ領域が不足しています｡"), BoxKind::Ok};
    case 52: return {QStringLiteral("ファイル名に誤りがあります。確認して下さい。"), BoxKind::Ok};
    case 53: return {QStringLiteral("ファイルまたはプログラムが見つかりません。"), BoxKind::Ok};
    case 57: return {QStringLiteral("デバイス I/O エラーです。"), BoxKind::AbortRetryIgnore};
    case 61: return {QStringLiteral("ディスクの空き容量が不足しています｡"), BoxKind::RetryCancel};
    case 62: return {QStringLiteral("ファイルにこれ以上データがありません｡"), BoxKind::Ok};
    case 68:
    case 71: return {QStringLiteral("ディスク・デバイスが準備されていません｡"), BoxKind::RetryCancel};
    case 70: return {QStringLiteral("書き込みできません｡"), BoxKind::RetryCancel};
    case 76: return {QStringLiteral("指定されたパスが存在しないか、不正です。"), BoxKind::Ok};
    case 31036: return {QStringLiteral("ファイルへの書き込み中にエラーが発生しました｡"), BoxKind::AbortRetryIgnore};
    case 31037: return {QStringLiteral("ファイルの読み込み中にエラーが発生しました｡"), BoxKind::AbortRetryIgnore};
    default: return {QString(), BoxKind::Ok};
    }
}

// Works on every top-level main window, so the caller need not pass one.
void enableMainWindow() {
    for (QWidget* w : QApplication::topLevelWidgets())
        if (auto* main = qobject_cast<QMainWindow*>(w)) main->setEnabled(true);
}

}  // namespace

int ErrMsg(std::int32_t number) {
    ui::beep();
    const ErrorText text = errorText(number);

    ui::MessageBoxContent content;
    content.title = QStringLiteral("エラー確認");
    QString codeLine;
    switch (text.kind) {
    case BoxKind::AbortRetryIgnore:
        content.buttons = ui::Buttons::AbortRetryIgnore;
        content.icon = ui::Icon::Exclamation;
        // Counted from 1: the middle button, Retry, is preselected.
        content.defaultButton = 2;
        break;
    case BoxKind::RetryCancel:
        content.buttons = ui::Buttons::RetryCancel;
        content.icon = ui::Icon::Exclamation;
        break;
    case BoxKind::Ok:
        content.buttons = ui::Buttons::Ok;
        content.icon = ui::Icon::Critical;
        // A number that is not negative gets an extra blank where the minus sign would stand, so
        // 53 follows the equals sign after two blanks and -5 after one.
        codeLine = QStringLiteral("エラーコード = ") + (number >= 0 ? QStringLiteral(" ") : QString()) +
                   QString::number(number);
        break;
    }
    // The line break is added for every kind, so the texts with Retry end in an empty line.
    content.text = text.message + QStringLiteral("\r\n") + codeLine;

    const ui::Answer answer = ui::messageBox(content);
    // Abort, Cancel, Ok and any other answer all become Leave.
    const int result = answer == ui::Answer::Retry ? vb::answer::Retry
                       : answer == ui::Answer::Ignore ? vb::answer::Ignore
                                                      : vb::answer::Leave;

    // Only a plain hourglass is changed; any other pointer stays as it is.
    if (ui::screenPointer() == ui::PointerKind::Hourglass) ui::setScreenPointer(ui::PointerKind::ArrowHourglass);
    enableMainWindow();
    return result;
}
