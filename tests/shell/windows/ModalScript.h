#pragma once

// Answers the modal windows a test provokes: every modal window that appears
// is handed to the next step of the script, in order.

#include <QPointer>
#include <QString>
#include <QTimer>
#include <QWidget>
#include <deque>
#include <vector>
#include <functional>

class QMessageBox;

class ModalScript {
public:
    using Step = std::function<void(QWidget*)>;

    ModalScript();
    ~ModalScript();

    // The next modal window goes to `step`.
    ModalScript& then(Step step);
    // The next modal window must be a message box with `button`; what it
    // showed is kept in `seen` (when given) and `button` is clicked.
    struct Seen {
        QString title;
        QString text;
        int buttons = 0;         // QMessageBox::StandardButtons
        int defaultButton = 0;   // QMessageBox::StandardButton
        int icon = 0;            // QMessageBox::Icon
    };
    ModalScript& answer(int button, Seen* seen = nullptr);
    // The next modal window's push button captioned `caption` is clicked; a
    // window without one fails the test.
    ModalScript& click(const QString& caption);

    // Every step has run.
    bool done() const { return steps_.empty(); }
    // Modal windows that appeared with no step left for them: each was
    // closed and failed the running test.
    int unexpected() const { return unexpected_; }

    // How many scripts are alive; while none is, StrayModalGuard watches.
    static int live() { return live_; }

private:
    void poll();

    QTimer timer_;
    std::deque<Step> steps_;
    std::vector<QPointer<QWidget>> handled_;  // each modal window is handed over once
    int unexpected_ = 0;
    static inline int live_ = 0;
};
