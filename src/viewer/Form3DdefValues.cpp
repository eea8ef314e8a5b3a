// The settings dialog's values: loaded from the shared settings, written back
// on "開　　始".

#include <QCheckBox>
#include <QRadioButton>
#include <QSlider>

#include "platform/vb/Integer.h"
#include "shell/Codes.h"
#include "shell/Shared.h"
#include "viewer/ColorSwatch.h"
#include "viewer/Form3Ddef.h"

namespace {

using vb::Integer;

Integer ticked(const QCheckBox* box) { return box->isChecked() ? Integer{1} : Integer{0}; }

// A colour channel 0 .. 1 as a whole step of 255, halves to even.
int channelStep(float value) {
    // 0.5 gives 127.5 and so step 128. A step above 255 counts as 255 in ColorSwatch::rgb.
    const float steps = value * 255.0f;  // in single precision, as the table holds it
    return static_cast<int>(vb::roundHalfEven(steps));
}

// The cast comes first because integer division would turn steps below 255 into 0. Step 128
// becomes about 0.502, so confirming a colour stored as 0.5 rewrites it as a whole step.
float channelValue(std::uint32_t step) { return step > 0 ? static_cast<float>(step) / 255.0f : 0.0f; }

}  // namespace

void Form3Ddef::load() {
    const Shared& s = shared();
    const int storeys = s.KaiTaka(9);
    for (int i = 0; i < 5; ++i) {
        QCheckBox* roof = check1_[static_cast<std::size_t>(i)];
        QCheckBox* storey = check2_[static_cast<std::size_t>(i)];
        roof->setChecked(s.SetVal(i) == 1);
        storey->setChecked(s.SetVal(i + 5) == 1);
        // With two storeys, i = 0 and 1 stay visible and 2 to 4 are hidden. A hidden box still
        // holds the value set above, which confirm() writes back. HeyaCnt is indexed by storey
        // number from 1, and a count below 2 disables the boxes.
        if (i > storeys - 1) {
            roof->hide();
            storey->hide();
        } else if (s.HeyaCnt(i + 1) < 2) {
            // A storey without rooms keeps its values but cannot change them.
            roof->setEnabled(false);
            storey->setEnabled(false);
        }
    }
    check3_->setChecked(s.SetVal(10) == 1);
    check4_->setChecked(s.SetVal(11) == 1);
    check5_->setChecked(s.SetVal(12) == 1);
    // A value other than 1 selects pillars, so one option of the pair is on and confirm() need
    // only ask the first.
    option2_[s.SetVal(13) == 1 ? 0 : 1]->setChecked(true);
    option1_[s.SetVal(15) == 0 ? 0 : 1]->setChecked(true);
    slider1_->setValue(s.SetVal(16));
    slider2_->setValue(s.SetVal(19));
    check8_->setChecked(s.SetVal(17) == 1);
    for (int row = 0; row < 12; ++row)
        swatches_[static_cast<std::size_t>(row)]->setValue(ColorSwatch::rgb(
            channelStep(s.ColTbl(row, 0)), channelStep(s.ColTbl(row, 1)), channelStep(s.ColTbl(row, 2))));
    check7_->setChecked(s.SetVal(18) == 1);
    // Ticked even when hidden: confirm() clears DspPosFlg for an unticked box, so a box nobody
    // could see leaves the flag alone.
    check6_->setChecked(true);
    check6_->setVisible(s.DspPosFlg == 1);
}

void Form3Ddef::confirm() {
    Shared& s = shared();
    for (int i = 0; i < 5; ++i) s.SetVal(i) = ticked(check1_[static_cast<std::size_t>(i)]);
    for (int i = 0; i < 5; ++i) s.SetVal(i + 5) = ticked(check2_[static_cast<std::size_t>(i)]);
    s.SetVal(10) = ticked(check3_);
    s.SetVal(11) = ticked(check4_);
    s.SetVal(12) = ticked(check5_);
    s.SetVal(18) = ticked(check7_);
    const bool walls = option2_[0]->isChecked();
    s.SetVal(13) = walls ? 1 : 0;
    // Entry 14 is the opposite of entry 13; load() reads only 13.
    s.SetVal(14) = walls ? 0 : 1;
    s.SetVal(17) = ticked(check8_);
    s.SetVal(15) = option1_[0]->isChecked() ? 0 : 1;
    s.SetVal(16) = static_cast<Integer>(slider1_->value());
    s.SetVal(19) = static_cast<Integer>(slider2_->value());
    for (int row = 0; row < 12; ++row) {
        // Red 255, green 128 and blue 0 are held as 33023: the remainder by 256 is 255, 33023 /
        // 256 cuts to 128, and the division by 65536 leaves 0.
        const std::uint32_t c = swatches_[static_cast<std::size_t>(row)]->value();
        s.ColTbl(row, 0) = channelValue(c % 256);
        s.ColTbl(row, 1) = channelValue((c % 65536) / 256);
        s.ColTbl(row, 2) = channelValue((c % 16777216) / 65536);
    }
    if (!check6_->isChecked()) s.DspPosFlg = 0;
    // Set before accept() closes the dialog, so code that runs on its end finds the mode decided.
    s.CgMode = CgMode::Confirmed;
    accept();
}

void Form3Ddef::reject() {
    shared().CgMode = CgMode::Active;
    QDialog::reject();
}
