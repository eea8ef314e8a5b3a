#include "platform/ui/TextLocale.h"

#include <langinfo.h>

#include <clocale>
#include <cstring>

namespace ui {

void useUtf8CharacterSet() {
    if (std::strcmp(nl_langinfo(CODESET), "UTF-8") == 0) return;
    // C.UTF-8 ships with the C library itself, so it is there on every system.
    std::setlocale(LC_CTYPE, "C.UTF-8");
}

}  // namespace ui
