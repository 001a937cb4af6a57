#!/usr/bin/env bash
# Remakes the piece pictures, the grab cursor and the icons under res/ from MakeArt.cpp.
set -euo pipefail
here="$(cd "$(dirname "$0")" && pwd)"
build="${TMPDIR:-/tmp}/korvex-make-art"
cmake -S "$here" -B "$build" -G Ninja -DCMAKE_BUILD_TYPE=Release >/dev/null
cmake --build "$build" -j2 >/dev/null
QT_QPA_PLATFORM=offscreen "$build/make-art" "$here/.."
echo "pictures written under $(cd "$here/.." && pwd)"
