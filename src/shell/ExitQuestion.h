#pragma once

// The question asked before the program ends, by the main window and by the
// two windows of a 3D view as they close.

class QWidget;

enum class ExitTitle {
    MainWindow,  // "ＭＯＫＵＲＥＮ ３Ｄ の終了"
    ViewWindow,  // "ＭＯＫＵＲＥＮ ３Ｄ　の終了"
};

enum class ExitAnswer {
    Quiet,      // EndFlg was already set: nothing was asked
    Confirmed,  // Yes: EndFlg is now 1
    Refused,    // No: EndFlg is now 0 and the closing stops
};

// Asks nothing while EndFlg is set; otherwise beeps and asks
// "終了してよろしいですか？" with Yes and No, No being the default.
ExitAnswer askToEnd(ExitTitle title, QWidget* parent);
