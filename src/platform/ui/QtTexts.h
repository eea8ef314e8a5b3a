#pragma once

// Qt's own texts (the standard buttons, the print dialog, the colour chooser)
// in Japanese, as every other text of the program.

class QTranslator;

namespace ui {

// Loads Qt's Japanese translation of its base texts into `translator` and
// installs it in the application; false when the translation is not there
// (the texts then stay Qt's English ones).
bool loadJapaneseQtTexts(QTranslator& translator);

}  // namespace ui
