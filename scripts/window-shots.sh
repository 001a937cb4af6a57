#!/usr/bin/env bash
# Pictures of the game window for docs/, drawn offscreen: opened at 700x600, maximized and full
# screen on a 1600x1000 screen, and at QT_SCALE_FACTOR=2 on the same screen (the window fitted to
# it). Each run plays c3-d4, waits for the computer's answer and lifts the man on e3; then View >
# Analysis with its line drawn, and a game reviewed (docs/window-analysis.png, window-review.png).
#   scripts/window-shots.sh [BUILD_DIR]     (default build-dev; writes docs/window-*.png)
set -euo pipefail
cd "$(dirname "$0")/.."
build=${1:-build-dev}
cmake --build "$build" --target korvex_shots -j2 >/dev/null
shots=$(find "$build" -name korvex_shots -type f -perm -u+x | head -n 1)
work=$(mktemp -d)
trap 'rm -rf "$work"' EXIT
export HOME=$work XDG_CONFIG_HOME=$work/config XDG_RUNTIME_DIR=$work/run
mkdir -p "$XDG_CONFIG_HOME/Korvex" "$XDG_RUNTIME_DIR"
chmod 700 "$XDG_RUNTIME_DIR"
# Level 1 answers at once; no sounds.
printf '[Options]\nLevel=1\nPlaySounds=false\n' >"$XDG_CONFIG_HOME/Korvex/Korvex.conf"
cat >"$work/screen.json" <<'JSON'
{ "screens": [ { "name": "shots", "x": 0, "y": 0, "width": 1600, "height": 1000,
                 "logicalDpi": 96, "logicalBaseDpi": 96, "dpr": 1 } ] }
JSON
export QT_QPA_PLATFORM="offscreen:configfile=$work/screen.json"
shot() {
  KORVEX_SHOT="docs/window-$1.png" KORVEX_SHOT_MODE=$2 "$shots"
  echo "docs/window-$1.png"
}
shot 700x600 700x600
shot maximized maximized
shot fullscreen fullscreen
QT_SCALE_FACTOR=2 shot scale2 opened
shot analysis analysis
shot review review
