#!/usr/bin/env bash
# Installs what building and running need, builds a release into build/ and starts the game
# (arguments go to it). The test suite is left out of this build; ./test.sh puts it back.
set -euo pipefail
cd "$(dirname "$0")"
bash scripts/deps.sh run
cmake --preset release -DKORVEX_BUILD_TESTS=OFF -DKORVEX_BUILD_BENCH=OFF >/dev/null
cmake --build --preset release
if [ -x build/bin/korvex ]; then
  exec build/bin/korvex "$@"
fi
echo "The game window is not built yet; starting the command-line tool instead." >&2
exec build/bin/korvex-cli "${@:-moves}"
