// korvex_scripted is the korvex program with the network test driver attached to its window: the
// two-process tests run it, the shipped program never carries the driver.
#include "app/KorvexMain.h"
#include "tests/support/NetTestScript.h"
#include "view/KorvexView.h"

int main(int argc, char** argv) {
    NetTestDriver driver;  // outlives the window, whose boxes it holds
    return KorvexMain(argc, argv, driver.Seams(),
                      [&driver](KorvexView& view) { driver.Attach(view); });
}
