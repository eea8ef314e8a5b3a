#include "platform/ui/MessageBox.h"

#include <QApplication>
#include <QFontMetrics>
#include <QGridLayout>
#include <QMessageBox>
#include <QPushButton>
#include <QSpacerItem>
#include <utility>
#include <vector>

namespace ui {

namespace {

std::vector<Answer> answersOf(Buttons buttons) {
    switch (buttons) {
    case Buttons::Ok: return {Answer::Ok};
    case Buttons::OkCancel: return {Answer::Ok, Answer::Cancel};
    case Buttons::AbortRetryIgnore: return {Answer::Abort, Answer::Retry, Answer::Ignore};
    case Buttons::YesNoCancel: return {Answer::Yes, Answer::No, Answer::Cancel};
    case Buttons::YesNo: return {Answer::Yes, Answer::No};
    case Buttons::RetryCancel: return {Answer::Retry, Answer::Cancel};
    }
    return {Answer::Ok};
}

QMessageBox::StandardButton standardButton(Answer a) {
    switch (a) {
    case Answer::Ok: return QMessageBox::Ok;
    case Answer::Cancel: return QMessageBox::Cancel;
    case Answer::Abort: return QMessageBox::Abort;
    case Answer::Retry: return QMessageBox::Retry;
    case Answer::Ignore: return QMessageBox::Ignore;
    case Answer::Yes: return QMessageBox::Yes;
    case Answer::No: return QMessageBox::No;
    }
    return QMessageBox::Ok;
}

QMessageBox::Icon qtIcon(Icon icon) {
    switch (icon) {
    case Icon::None: return QMessageBox::NoIcon;
    case Icon::Critical: return QMessageBox::Critical;
    case Icon::Question: return QMessageBox::Question;
    case Icon::Exclamation: return QMessageBox::Warning;
    case Icon::Information: return QMessageBox::Information;
    }
    return QMessageBox::NoIcon;
}

// Escape or the close button answers the safe choice: Cancel, Abort or No
// where the set has one (never Ignore or Yes), else its only button.
Answer escapeAnswer(const std::vector<Answer>& answers) {
    for (Answer safe : {Answer::Cancel, Answer::Abort, Answer::No})
        for (Answer a : answers)
            if (a == safe) return a;
    return answers.back();
}

// Window managers draw the title larger and bolder than the box's text, beside
// the window icon and the title bar's buttons; Qt's own allowance for the
// title is too small for full-width text.
int titleWidth(const QString& title) {
    constexpr double TitleScale = 1.25;
    constexpr int TitleBarRoom = 128;  // the icon and three buttons
    QFont font = QApplication::font();
    font.setBold(true);
    font.setPointSizeF(font.pointSizeF() * TitleScale);
    return QFontMetrics(font).horizontalAdvance(title) + TitleBarRoom;
}

// The box is at least as wide as its title needs.
void fitTitle(QMessageBox& box) {
    auto* grid = qobject_cast<QGridLayout*>(box.layout());
    if (!grid) return;
    grid->addItem(new QSpacerItem(titleWidth(box.windowTitle()), 0, QSizePolicy::Minimum, QSizePolicy::Fixed),
                  grid->rowCount(), 0, 1, grid->columnCount());
}

}  // namespace

Answer messageBox(const MessageBoxContent& content, QWidget* parent) {
    // A box whose caller names no title shows the program title.
    QMessageBox box(qtIcon(content.icon), content.title.isEmpty() ? programTitle() : content.title, content.text,
                    QMessageBox::NoButton, parent);
    box.setWindowModality(Qt::ApplicationModal);
    const std::vector<Answer> answers = answersOf(content.buttons);
    std::vector<std::pair<QAbstractButton*, Answer>> added;
    for (Answer a : answers) added.emplace_back(box.addButton(standardButton(a)), a);
    const std::size_t def = static_cast<std::size_t>(content.defaultButton - 1);
    if (def < added.size()) box.setDefaultButton(static_cast<QPushButton*>(added[def].first));

    const Answer escape = escapeAnswer(answers);
    for (auto& [button, a] : added)
        if (a == escape) box.setEscapeButton(button);

    fitTitle(box);
    box.exec();
    for (auto& [button, a] : added)
        if (box.clickedButton() == button) return a;
    return escape;
}

}  // namespace ui
