#pragma once

// The texts of one row of the plan library list.

#include <QString>

struct IdxSlot;

struct LibraryRow {
    QString number;     // entry number
    QString planNo;     // the 6-character field with its blanks
    QString storeys;    // 0..5, any other count "0"
    QString structure;  // the structure kind's text; unknown kinds read as "木造"
    QString module;     // e.g. "1820mm"
    QString date;       // e.g. "2012/03/15"
    QString planStar;   // "★" or empty (column "平面")
    QString roofStar;   // "★" or empty (column "屋根")
};

LibraryRow libraryRow(const IdxSlot& slot, int entryNo);

// The number at the start of a text, as the list reads its own captions:
// blanks skipped, then a sign and digits; 0 when there are none.
double leadingNumber(const QString& text);
