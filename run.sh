#!/usr/bin/env bash
# Installs what is missing, builds a release into build/ and starts the game (arguments go to it).
set -euo pipefail
cd "$(dirname "$0")"
bash scripts/deps.sh
cmake --preset release >/dev/null
cmake --build --preset release
if [ -x build/bin/korvex ]; then
  exec build/bin/korvex "$@"
fi
echo "The game window is not built yet; starting the command-line tool instead." >&2
exec build/bin/korvex-cli "${@:-moves}"
