/*
 * Keeps the one Shared as a function-local static, built at the first call; a reset assigns over
 * it, so references to it stay valid.
 */
#include "shell/Shared.h"

Shared& shared() {
    static Shared instance;
    return instance;
}

void resetShared() { shared() = Shared{}; }
