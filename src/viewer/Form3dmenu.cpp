#include "viewer/Form3dmenu.h"

#include <QCloseEvent>

#include "shell/ExitQuestion.h"

Form3dmenu::Form3dmenu(QWidget* parent) : QWidget(parent) {
    setObjectName(QStringLiteral("Form3dmenu"));
    setWindowTitle(QStringLiteral("Form3dmenu"));
    setAutoFillBackground(true);
}

void Form3dmenu::closeEvent(QCloseEvent* event) {
    if (askToEnd(ExitTitle::ViewWindow, this) == ExitAnswer::Refused)
        event->ignore();
    else
        event->accept();
}
