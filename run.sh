#!/usr/bin/env bash
# Installs what building and running need, builds a release into build-run/ and starts the game
# (arguments go to it). The test suite is left out of this build, which has a folder of its own
# so that ./test.sh's build/ keeps its tests and neither relinks the other's programs.
set -euo pipefail
cd "$(dirname "$0")"
bash scripts/deps.sh run
cmake --preset run >/dev/null
cmake --build --preset run
if [ -x build-run/bin/korvex ]; then
  exec build-run/bin/korvex "$@"
fi
echo "The game window is not built yet; starting the command-line tool instead." >&2
exec build-run/bin/korvex-cli "${@:-moves}"
