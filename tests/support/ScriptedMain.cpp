// korvex_scripted is the korvex program (its own main) with the network test driver attached
// to every window: the two-process tests run it, the shipped program never carries the driver.
#include "tests/support/NetTestScript.h"
#include "view/NetWiring.h"

namespace {
const bool attached = [] {
    SetNetWiringReadyHook(StartNetTestScriptIfAsked);
    return true;
}();
}  // namespace
