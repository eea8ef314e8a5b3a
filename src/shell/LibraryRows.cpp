/*
 * Turns one slot of the plan library index into the display texts of a list row. libraryRow
 * decodes the slot's byte strings and formats each column, passing the structure, date and mark
 * columns through small helpers. leadingNumber also serves dateText, which needs the two-digit
 * year as a number.
 */
#include "shell/LibraryRows.h"

#include "shell/Codes.h"
#include "shell/PlanFiles.h"

namespace {

QString structureText(int kind) {
    switch (kind) {
    case StructKind::TwoByFour: return QStringLiteral("2×4");
    case StructKind::Steel: return QStringLiteral("鉄骨");
    case StructKind::Rc: return QStringLiteral("ＲＣ");
    case StructKind::Src: return QStringLiteral("SRC");
    case StructKind::Masonry: return QStringLiteral("組積");
    default: return QStringLiteral("木造");
    }
}

// "YYMMDD" with its century: years below 50 are 20xx, the others 19xx.
QString dateText(const QString& date) {
    // "120315" becomes "2012/03/15" and "980401" becomes "1998/04/01"; a blank year reads as 0 and
    // so gets "20".
    const QString century = leadingNumber(date.left(2)) < 50 ? QStringLiteral("20") : QStringLiteral("19");
    return century + date.mid(0, 2) + '/' + date.mid(2, 2) + '/' + date.mid(4, 2);
}

QString star(const QString& marks, int at) {
    // The size test comes first, so a short marks text gives an empty cell instead of an index
    // past its end.
    return marks.size() > at && marks[at] == '1' ? QStringLiteral("★") : QString();
}

}  // namespace

LibraryRow libraryRow(const IdxSlot& slot, int entryNo) {
    const QString marks = QString::fromStdString(slot.marks);
    return {QString::number(entryNo),
            QString::fromStdString(slot.planNo),
            QString::number(slot.storeyCount <= 5 ? slot.storeyCount : 0),
            structureText(slot.structKind),
            QString::number(slot.moduleLen) + QStringLiteral("mm"),
            dateText(QString::fromStdString(slot.regDate)),
            star(marks, 0),
            star(marks, 1)};
}

double leadingNumber(const QString& text) {
    qsizetype i = 0;
    while (i < text.size() && (text[i] == ' ' || text[i] == '\t')) ++i;
    const qsizetype start = i;
    if (i < text.size() && (text[i] == '-' || text[i] == '+')) ++i;
    while (i < text.size() && text[i].isDigit() && text[i].unicode() < 128) ++i;
    bool ok = false;
    // An empty or sign-only piece fails to convert and yields 0; "12mm" yields 12.
    const double value = text.mid(start, i - start).toDouble(&ok);
    return ok ? value : 0;
}
