#pragma once

// Message boxes with the classic button sets, default buttons and icons, and
// their answers as numbers.

#include <QString>

#include "platform/ui/Program.h"

class QWidget;

namespace ui {

enum class Buttons { Ok, OkCancel, AbortRetryIgnore, YesNoCancel, YesNo, RetryCancel };
enum class Icon { None, Critical, Question, Exclamation, Information };
enum class Answer { Ok = 1, Cancel = 2, Abort = 3, Retry = 4, Ignore = 5, Yes = 6, No = 7 };

struct MessageBoxContent {
    QString text;
    Buttons buttons = Buttons::Ok;
    Icon icon = Icon::None;
    int defaultButton = 1;  // 1-based position in the button set
    QString title;          // empty: the program title
};

// Shows the box modally and returns the button the user chose; closing the
// box answers Cancel, Abort or No where the set has one, else its only button.
Answer messageBox(const MessageBoxContent& content, QWidget* parent = nullptr);

}  // namespace ui
