// One button order in every box and dialog of the program, whatever the desktop: the accepting
// button (OK, Yes) first, then No, then Cancel.
#pragma once

// Call once the QApplication exists, before any window opens.
void UseAcceptFirstButtonOrder();
