/*
 * Builds a font from an ordered list of families; Qt tries them in turn, so the order sets the
 * preference.
 */
#include "platform/ui/Fonts.h"

#include <QStringList>

namespace ui {

QFont gothicFont(int pointSize, bool bold) {
    QFont font;
    font.setFamilies({QStringLiteral("ＭＳ Ｐゴシック"), QStringLiteral("MS PGothic"), QStringLiteral("IPAPGothic"),
                      QStringLiteral("IPAGothic"), QStringLiteral("Noto Sans CJK JP")});
    font.setPointSize(pointSize);
    font.setBold(bold);
    return font;
}

}  // namespace ui
