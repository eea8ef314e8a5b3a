/*
 * Answers modal windows from a timer, because the code under test blocks in the window's own event
 * loop. then(), answer() and click() queue steps, and poll() gives the first one left to each new
 * active modal window. A window that finds no step raises unexpected_ and goes to
 * failOnUnexpected().
 */
#include "ModalScript.h"

#include <QAbstractButton>
#include <QApplication>
#include <QMessageBox>
#include <QPushButton>

#include "StrayModals.h"

ModalScript::ModalScript() {
    ++live_;
    timer_.setInterval(10);
    QObject::connect(&timer_, &QTimer::timeout, [this] { poll(); });
    timer_.start();
}

ModalScript::~ModalScript() {
    timer_.stop();
    --live_;
}

ModalScript& ModalScript::then(Step step) {
    steps_.push_back(std::move(step));
    return *this;
}

ModalScript& ModalScript::answer(int button, Seen* seen) {
    return then([button, seen](QWidget* w) {
        auto* box = qobject_cast<QMessageBox*>(w);
        QAbstractButton* b = box ? box->button(static_cast<QMessageBox::StandardButton>(button)) : nullptr;
        if (!b) {
            failOnUnexpected(w);
            return;
        }
        if (seen) {
            seen->title = box->windowTitle();
            seen->text = box->text();
            seen->buttons = static_cast<int>(box->standardButtons());
            seen->defaultButton = box->defaultButton() ? static_cast<int>(box->standardButton(box->defaultButton())) : 0;
            seen->icon = static_cast<int>(box->icon());
        }
        b->click();
    });
}

ModalScript& ModalScript::click(const QString& caption) {
    return then([caption](QWidget* w) {
        for (QPushButton* b : w->findChildren<QPushButton*>())
            if (b->text() == caption) {
                b->click();
                return;
            }
        failOnUnexpected(w);
    });
}

void ModalScript::poll() {
    QWidget* modal = QApplication::activeModalWidget();
    if (!modal || !modal->isVisible()) return;
    for (const QPointer<QWidget>& seen : handled_)
        if (seen == modal) return;
    // QPointer turns null when its window is destroyed, so a later window at the same address
    // still counts as new.
    handled_.emplace_back(modal);
    if (steps_.empty()) {
        ++unexpected_;
        failOnUnexpected(modal);
        return;
    }
    // The step leaves the queue before it runs, so it is used up even if it fails early.
    Step step = std::move(steps_.front());
    steps_.pop_front();
    step(modal);
}
