#include "shell/HeightsLine.h"

#include "shell/Shared.h"

namespace {

// A height as a "####" pattern prints it: plain decimal digits, nothing for 0.
QString digitsOrNothing(int value) { return value == 0 ? QString() : QString::number(value); }

}  // namespace

QString heightsLine(const Shared& s) {
    QString line = QStringLiteral("基礎 ") + digitsOrNothing(s.KaiTaka(1)) + QStringLiteral("mm");
    for (int storey = 1; storey <= s.KaiTaka(9); ++storey) {
        if (s.HeyaCnt(storey) <= 1) continue;
        line += QStringLiteral("    ") + QString::number(storey % 10) + QStringLiteral("階桁高 ") +
                digitsOrNothing(s.KaiTaka(storey + 1)) + QStringLiteral("mm");
    }
    return line;
}
