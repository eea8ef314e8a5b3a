#include "viewer/Form3d.h"

#include <QCloseEvent>

#include "shell/ExitQuestion.h"

Form3d::Form3d(QWidget* parent) : QWidget(parent) {
    setObjectName(QStringLiteral("Form3d"));
    setWindowTitle(QStringLiteral("Form3d"));
    setAutoFillBackground(true);
}

void Form3d::closeEvent(QCloseEvent* event) {
    if (askToEnd(ExitTitle::ViewWindow, this) == ExitAnswer::Refused)
        event->ignore();
    else
        event->accept();
}
