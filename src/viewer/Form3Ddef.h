#pragma once

// The settings dialog "３Ｄ－ＣＧ設定": which storeys and element kinds are
// shown, how walls are drawn, the glass opacities, the colours of the element
// kinds and whether the next build keeps the saved view. Loaded anew for each
// showing from SetVal, ColTbl and DspPosFlg; "開　　始" writes them back and
// sets CgMode to 9, "中　　止" (or Escape, or the window frame) changes
// nothing but CgMode (1).

#include <QDialog>
#include <array>

class ColorSwatch;
class QCheckBox;
class QPushButton;
class QRadioButton;
class QSlider;

class Form3Ddef : public QDialog {
    Q_OBJECT

public:
    // Centred over `mainWindow`.
    explicit Form3Ddef(QWidget& mainWindow);

    // "中　　止", and also Escape and the window frame: whatever was changed
    // is dropped and no build follows.
    void reject() override;

private:
    QWidget* createRoofFrame();
    QWidget* createWallFrame();
    QWidget* createFittingFrame();
    QWidget* createOtherSettings();
    QWidget* createButtons();
    QSlider* createSlider(const char* name);
    QWidget* swatchRow(const QString& caption, int row);

    // Values (Form3DdefValues.cpp).
    void load();
    void confirm();

    std::array<QCheckBox*, 5> check1_{};  // roof of storey 1 .. 5
    std::array<QCheckBox*, 5> check2_{};  // storey 1 .. 5
    QCheckBox* check3_ = nullptr;         // ceilings
    QCheckBox* check4_ = nullptr;         // exterior fittings
    QCheckBox* check5_ = nullptr;         // interior fittings
    QCheckBox* check6_ = nullptr;         // keep the saved view
    QCheckBox* check7_ = nullptr;         // storm shutters
    QCheckBox* check8_ = nullptr;         // furniture
    std::array<QRadioButton*, 2> option2_{};  // walls as walls / as pillars
    std::array<QRadioButton*, 2> option1_{};  // upper limit: beam height / roof
    QSlider* slider1_ = nullptr;  // glass without texture
    QSlider* slider2_ = nullptr;  // glass with texture
    std::array<ColorSwatch*, 12> swatches_{};
    QPushButton* start_ = nullptr;  // "開　　始"
};
