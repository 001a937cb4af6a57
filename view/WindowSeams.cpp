/*
 * Supplies the default numbers for a network game's first-move draw.
 */
#include "view/WindowSeams.h"

#include "platform/RandomSource.h"

int ClockRandom() {
    // Static, so the whole process shares one source, built on first call.
    static RandomSource source;
    return source.Below(32768);
}
