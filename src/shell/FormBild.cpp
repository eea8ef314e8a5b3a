#include "shell/FormBild.h"

#include <QCloseEvent>
#include <QCoreApplication>
#include <QLabel>
#include <QProgressBar>
#include <algorithm>
#include <cstdint>

#include "platform/ui/Fonts.h"
#include "platform/ui/Twips.h"
#include "platform/vb/RuntimeError.h"

namespace {

// The progress bar's "invalid property value".
constexpr std::int32_t InvalidPropertyValue = 380;

// The bar's own integer steps: the single-precision range is spread over them.
constexpr int BarSteps = 10000;

// One frame of a 60 Hz display.
constexpr qint64 FrameMs = 16;

}  // namespace

// A title bar with a close box but no minimise or maximise box; the close box
// does nothing while the window is up (closeEvent). Without it Qt asks the
// window manager for no decoration at all.
FormBild::FormBild(QWidget* mainWindow, std::function<bool()> stopRequested)
    : QWidget(mainWindow, Qt::Dialog | Qt::CustomizeWindowHint | Qt::WindowTitleHint | Qt::WindowCloseButtonHint),
      stopRequested_(std::move(stopRequested)) {
    setObjectName(QStringLiteral("FormBild"));
    // The caption is empty; an empty title would make Qt show the program's
    // name there, one blank shows nothing.
    setWindowTitle(QStringLiteral(" "));
    setFixedSize(ui::twips(3900), ui::twips(1305));
    QPalette palette = this->palette();
    palette.setColor(QPalette::Window, QColor(224, 224, 224));
    setPalette(palette);
    setAutoFillBackground(true);

    phase_ = new QLabel(this);
    phase_->setObjectName(QStringLiteral("Label1"));
    phase_->setGeometry(ui::twipsRect(120, 120, 3735, 375));
    phase_->setAlignment(Qt::AlignCenter);
    phase_->setFont(ui::gothicFont(12));
    counter_ = new QLabel(this);
    counter_->setObjectName(QStringLiteral("Label2"));
    counter_->setGeometry(ui::twipsRect(480, 600, 2895, 255));
    counter_->setAlignment(Qt::AlignCenter);
    bar_ = new QProgressBar(this);
    bar_->setObjectName(QStringLiteral("ProgressBar"));
    bar_->setGeometry(ui::twipsRect(240, 960, 3495, 255));
    bar_->setRange(0, BarSteps);
    bar_->setTextVisible(false);
    showValues();

    // Centred over the main window.
    if (mainWindow) {
        const QRect over = mainWindow->frameGeometry();
        move(over.x() + (over.width() - width()) / 2, over.y() + (over.height() - height()) / 2);
    }
}

void FormBild::setPhaseText(const std::string& text) {
    phaseText_ = text;
    newPhase_ = true;
}

void FormBild::setCounterText(const std::string& text) { counterText_ = text; }

void FormBild::setBarMin(float value) {
    if (!(value < max_)) throw vb::RuntimeError(InvalidPropertyValue);
    min_ = value;
    value_ = std::max(value_, min_);
}

void FormBild::setBarMax(float value) {
    if (!(value > min_)) throw vb::RuntimeError(InvalidPropertyValue);
    max_ = value;
    value_ = std::min(value_, max_);
}

void FormBild::setBarValue(float value) {
    if (!(value >= min_ && value <= max_)) throw vb::RuntimeError(InvalidPropertyValue);
    value_ = value;
}

void FormBild::letEventsRun() {
    if (newPhase_ || !sinceShown_.isValid() || sinceShown_.elapsed() >= FrameMs) {
        showValues();
        QCoreApplication::processEvents();
        newPhase_ = false;
        sinceShown_.start();
    }
    // The program may also have ended in events that the build let run
    // elsewhere: every step asks.
    if (stopRequested_ && stopRequested_()) throw BuildStopped{};
}

void FormBild::closeEvent(QCloseEvent* event) { event->ignore(); }

void FormBild::showValues() {
    phase_->setText(QString::fromStdString(phaseText_));
    counter_->setText(QString::fromStdString(counterText_));
    const double share = (static_cast<double>(value_) - min_) / (static_cast<double>(max_) - min_);
    bar_->setValue(static_cast<int>(share * BarSteps + 0.5));
}
