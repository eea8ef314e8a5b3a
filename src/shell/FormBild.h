#pragma once

// The build-progress window: a phase line, a counter line and a progress bar
// that the builders fill while they build a model.

#include <QElapsedTimer>
#include <QWidget>
#include <functional>
#include <string>

#include "shell/BuildProgress.h"

class QLabel;
class QProgressBar;

class FormBild : public QWidget, public BuildProgress {
    Q_OBJECT

public:
    // Loads the window centred over `mainWindow`, both lines empty and the
    // bar at its stored range 0..100. While `stopRequested` answers true,
    // each progress step throws BuildStopped after the events have run.
    //
    // A build makes far more steps a second than anyone can see: the window
    // shows its lines and bar, and lets events run, only when a new phase has
    // begun or a display frame has passed since it last did. In between a
    // step only records its values.
    explicit FormBild(QWidget* mainWindow, std::function<bool()> stopRequested = {});

    void setPhaseText(const std::string& text) override;
    void setCounterText(const std::string& text) override;
    // The bar's range and value are single-precision numbers, as the builders
    // set them. A range whose minimum is not below its maximum, or a value
    // outside the range, is refused with error 380 and changes nothing.
    void setBarMin(float value) override;
    void setBarMax(float value) override;
    void setBarValue(float value) override;
    void letEventsRun() override;

    float barMin() const { return min_; }
    float barMax() const { return max_; }
    float barValue() const { return value_; }

protected:
    // The window goes when its build ends, not before: closing it mid-build
    // would let the build go on unseen.
    void closeEvent(QCloseEvent* event) override;

private:
    // Puts the recorded lines and bar into the controls.
    void showValues();

    std::function<bool()> stopRequested_;
    QLabel* phase_ = nullptr;    // Label1
    QLabel* counter_ = nullptr;  // Label2
    QProgressBar* bar_ = nullptr;
    std::string phaseText_, counterText_;
    float min_ = 0;
    float max_ = 100;
    float value_ = 0;
    bool newPhase_ = false;
    QElapsedTimer sinceShown_;  // invalid until the first time events run
};
