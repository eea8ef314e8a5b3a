#pragma once

// The navigation panel: a borderless child window beside the 3D window with
// "3D表示", the speed list, the choice between turning the building and the
// viewpoint, the turning pad, the moving pad, forward, stop and back.
//
//   CGSAKU          the build driver: hourglass, progress window, the model
//                   assembly, then the motion controls (NavigationBuild.cpp)
//   Command1_Click  "3D表示": saves the view, asks for the settings, rebuilds
//   speed           the speed list's value / 100, radians per time unit
//   turnsBuilding   "建物回転" is selected

#include <QPointer>
#include <QWidget>
#include <span>
#include <vector>

#include "platform/vb/Integer.h"

class Form3d;
class MDIKForm;
class QComboBox;
class QLabel;
class QPushButton;
class QRadioButton;

class Form3dmenu : public QWidget {
    Q_OBJECT

public:
    // The speed of a panel just loaded, whose speed list shows "5".
    static constexpr double StartSpeed = 0.05;

    Form3dmenu(MDIKForm& main, Form3d& view, QWidget* parent = nullptr);

    void CGSAKU();
    void Command1_Click();

    double speed() const;
    bool turnsBuilding() const;

    using Member = void (Form3d::*)();
    // A button of a pad at (row, column) of its grid; without a member it stops.
    struct PadPlace {
        const char* name;
        const char* caption;
        vb::Integer code;
        Member member;
        int row;
        int column;
    };

protected:
    // Asks before the program ends, unless the exit is already decided.
    void closeEvent(QCloseEvent* event) override;

private:
    QWidget* createPad(const char* name, const QString& caption, std::span<const PadPlace> places);
    QPushButton* motionButton(const char* name, const QString& caption, vb::Integer code, Member member);
    QPushButton* stopButton(const char* name, const QString& caption);
    // The same motion again stops it; another one switches to it at once.
    void startMotion(vb::Integer code, Member member);
    void stopMotion();
    // The 3D window is there and has not been closed.
    bool viewOpen() const;
    void showMotionControls();

    MDIKForm& main_;
    QPointer<Form3d> view_;
    QPushButton* command1_ = nullptr;
    QLabel* label1_ = nullptr;
    QComboBox* combo1_ = nullptr;
    QRadioButton* turnBuilding_ = nullptr;  // Option1(0)
    QRadioButton* turnView_ = nullptr;      // Option1(1)
    // Shown by the build driver, in this order.
    std::vector<QWidget*> motionControls_;
};
