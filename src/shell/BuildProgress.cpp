/*
 * Reports phases and items to the progress window, letting events run last so that the values just
 * set get painted.
 */
#include "shell/BuildProgress.h"

void beginPhase(BuildProgress& progress, const std::string& text, int items) {
    progress.setPhaseText(text);
    // With fewer than two items the bar keeps its former range.
    if (items >= 2) {
        progress.setBarMin(1.0f);
        progress.setBarMax(static_cast<float>(items));
        progress.setBarValue(1.0f);
    }
    progress.letEventsRun();
}

void showItem(BuildProgress& progress, int i, int n) {
    progress.setCounterText(std::to_string(i) + "/" + std::to_string(n));
    progress.setBarValue(static_cast<float>(i));
    progress.letEventsRun();
}
