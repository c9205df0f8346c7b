/*
 * Runs the shared visit start, then empties the static reply.
 */
#include "readings/guest/FortuneGuestMain.h"

void FortuneGuestMain::Start() {
    ReadingVisitMain::Start();
    guestTypeFortune.reset();
}
