// The korvex program from its command line on, shared by the program and its test build, which
// hands its own seams and is told of the window.
#pragma once

#include "app/AppSeams.h"
#include "app/KorvexApp.h"

int KorvexMain(int argc, char** argv, const AppSeams& seams = AppSeams(),
               const KorvexApp::WindowReady& windowReady = {});
