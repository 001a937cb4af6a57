// The game window's side effects, handed to it (and on to what it builds) by whoever builds it:
// the program passes the desktop's, tests their doubles, so two windows in one process can differ.
#pragma once

#include <functional>

#include "platform/MessageBox.h"
#include "platform/SoundPlayer.h"

class TimeLimitDlg;

// Plays the user in the Time Limit dialog: when set, the dialog is shown without a modal loop and
// handed to it, to type and click; a dialog it leaves open counts as cancelled.
using TimeLimitDlgDriver = std::function<void(TimeLimitDlg&)>;

// A number from 0 to 32767 from the process's clock-seeded source.
int ClockRandom();

// Not owned: what the pointers name outlives every window built with them.
struct WindowSeams {
    MessageBoxes* boxes = &DesktopMessageBoxes();
    SoundPlayer* sounds = &DesktopSounds();
    // Empty: the dialog runs its own modal loop.
    TimeLimitDlgDriver timeLimitDriver;
    // The random numbers behind a network game's first-move draw.
    std::function<int()> netRandom = ClockRandom;
};
