// The seams of a test's game window: its sounds recorded, never played (a real sound effect still
// decoding at exit can hang the test program), and its message boxes the test's when given.
#pragma once

#include "platform/MessageBox.h"
#include "platform/SoundPlayer.h"
#include "view/WindowSeams.h"

inline WindowSeams RecordedSeams(SoundPlayer& sounds) {
    WindowSeams seams;
    seams.sounds = &sounds;
    return seams;
}

inline WindowSeams RecordedSeams(MessageBoxes& boxes, SoundPlayer& sounds) {
    WindowSeams seams = RecordedSeams(sounds);
    seams.boxes = &boxes;
    return seams;
}
