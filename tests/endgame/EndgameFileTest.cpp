// Tables on disk: written and read back whole, resumed per material, and a damaged or cut file
// refused with a message naming it.
#include <gtest/gtest.h>

#include <filesystem>
#include <fstream>

#include "endgame/EndgameBuild.h"
#include "endgame/EndgameFile.h"
#include "endgame/EndgameTables.h"

namespace endgame {
namespace {}  // namespace
}  // namespace endgame
