#!/usr/bin/env bash
# Installs the Debian packages Korvex needs; does nothing when all are present.
#   scripts/deps.sh        building, the test suite, the sanitizer and fuzz runs, the Debian
#                          package and the format check (what CI runs)
#   scripts/deps.sh run    building and running the game only (./run.sh)
#   scripts/deps.sh window building, and scripts/window-check.sh: a display server, a window
#                          manager and the tools that drive and photograph the window
set -euo pipefail
run=(
  cmake ninja-build g++ pkg-config
  # a faster linker for the many test programs (used when present)
  lld
  qt6-base-dev qt6-multimedia-dev
  # the endgame tables are stored compressed with zlib
  zlib1g-dev
  # lrelease builds the translations into the program; lupdate for scripts/update-translations.sh
  qt6-l10n-tools
  # the CMake package of the linguist tools (qt_add_lrelease)
  qt6-tools-dev
  # Qt's own texts (standard buttons, file dialogs) in the player's language
  qt6-translations-l10n
)
tests=(
  libgtest-dev libgmock-dev libbenchmark-dev
  # scripts/sanitize.sh and the fuzz presets; python3 writes the fuzz scripts' seed corpora and
  # reads the translation files for scripts/check-translations.sh
  clang-14 libclang-rt-14-dev python3
  # checks of the desktop files and manual pages, and the Debian package (scripts/package.sh)
  desktop-file-utils appstream shared-mime-info groff-base dpkg-dev file
  # bench/engine_memory.sh measures peak memory with /usr/bin/time
  time
  # scripts/check-format.sh
  clang-format
)
# locales: a Russian locale for the Russian window and its screenshot
window=(xvfb xauth xdotool openbox x11-apps x11-utils python3 locales)
case "${1:-all}" in
  run) packages=("${run[@]}") ;;
  window) packages=("${run[@]}" "${window[@]}") ;;
  all) packages=("${run[@]}" "${tests[@]}") ;;
  *)
    echo "usage: scripts/deps.sh [run|window]" >&2
    exit 2
    ;;
esac
missing=()
for p in "${packages[@]}"; do
  dpkg-query -W -f='${Status}' "$p" 2>/dev/null | grep -q "install ok installed" || missing+=("$p")
done
[ ${#missing[@]} -eq 0 ] && exit 0
echo "Installing: ${missing[*]}"
sudo_cmd=()
[ "$(id -u)" -ne 0 ] && sudo_cmd=(sudo)
"${sudo_cmd[@]}" apt-get update
DEBIAN_FRONTEND=noninteractive "${sudo_cmd[@]}" apt-get install -y --no-install-recommends "${missing[@]}"
