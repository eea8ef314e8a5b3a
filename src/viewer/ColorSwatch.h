#pragma once

// A colour swatch of the settings dialog: shows one colour, held as a 24-bit
// value with red in the low byte, green in the middle byte and blue in the
// high byte; a click opens the colour chooser on it.

#include <QPushButton>
#include <cstdint>

class ColorSwatch : public QPushButton {
    Q_OBJECT

public:
    explicit ColorSwatch(QWidget* parent = nullptr);

    std::uint32_t value() const { return value_; }
    void setValue(std::uint32_t value);

    // The swatch value of red, green and blue channels 0 .. 255 (larger ones count as 255).
    static std::uint32_t rgb(int red, int green, int blue);

protected:
    void paintEvent(QPaintEvent* event) override;

private:
    // The chooser starts from the swatch's colour; cancelling it changes nothing.
    void choose();

    std::uint32_t value_ = 0;
};
