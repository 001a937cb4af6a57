#!/usr/bin/env bash
# Plays the real game window under Xvfb and a window manager (openbox), driven with xdotool:
# a move with the mouse, the standard shortcuts (Ctrl+Z, Ctrl+Y, F2, F1, Ctrl+Q), the help
# window, and an option kept for the next start. The board is read from screenshots.
# Not part of ./test.sh: it needs a display server and takes a little while.
set -euo pipefail
cd "$(dirname "$0")/.."
bash scripts/deps.sh window
if [ ! -x build/bin/korvex ]; then
  cmake --preset release >/dev/null
  cmake --build --preset release
fi
korvex=$PWD/build/bin/korvex

work=$(mktemp -d)
pids=()
cleanup() {
  for p in "${pids[@]}"; do kill "$p" 2>/dev/null || true; done
  rm -rf "$work"
}
trap cleanup EXIT
export HOME=$work XDG_CONFIG_HOME=$work/config XDG_RUNTIME_DIR=$work/run TMPDIR=$work/tmp
mkdir -p "$XDG_CONFIG_HOME/Korvex" "$XDG_RUNTIME_DIR" "$TMPDIR"
chmod 700 "$XDG_RUNTIME_DIR"
# Level 1 answers at once; the sounds are kept off and turned on through the menu below.
printf '[Options]\nLevel=1\nPlaySounds=false\n' >"$XDG_CONFIG_HOME/Korvex/Korvex.conf"

fail() {
  echo "window-check: FAILED: $*" >&2
  exit 1
}
# Polls a command until it succeeds, for up to $1 seconds.
until_ok() {
  local seconds=$1
  shift
  local end=$((SECONDS + seconds))
  until "$@" >/dev/null 2>&1; do
    [ $SECONDS -lt $end ] || return 1
    sleep 0.2
  done
}

display=90
while [ -e "/tmp/.X11-unix/X$display" ] || [ -e "/tmp/.X$display-lock" ]; do display=$((display + 1)); done
export DISPLAY=:$display
Xvfb "$DISPLAY" -screen 0 1024x768x24 -nolisten tcp >"$work/xvfb.log" 2>&1 &
pids+=($!)
until_ok 20 xdotool getdisplaygeometry || fail "Xvfb did not start"
openbox >"$work/openbox.log" 2>&1 &
pids+=($!)
until_ok 20 sh -c 'xprop -root _NET_SUPPORTING_WM_CHECK | grep -q "window id"' ||
  fail "openbox did not start"

# Reads a screenshot of the window: "top" prints the board's top line, SQUARES... print what each
# square shows (red, green, empty or other).
cat >"$work/probe.py" <<'PY'
import struct, sys
data = sys.stdin.buffer.read()
h = struct.unpack(">25I", data[:100])
height, bpl, little = h[5], h[12], h[7] == 0
pixels = data[h[0] + 12 * h[19]:]
def rgb(x, y):
    v = struct.unpack("<I" if little else ">I", pixels[y * bpl + 4 * x:y * bpl + 4 * x + 4])[0]
    return (v >> 16) & 255, (v >> 8) & 255, v & 255
dark = (100, 100, 100)
# The first line on which the dark cell of row 0, column 1 runs unbroken.
top = next(y for y in range(height) if all(rgb(x, y) == dark for x in range(66, 132)))
if sys.argv[1] == "top":
    print(top)
    sys.exit()
out = []
for s in map(int, sys.argv[1:]):
    row = s // 4
    col = 2 * (s % 4) + (1 if row % 2 == 0 else 0)
    r, g, b = rgb(col * 66 + 33, top + row * 66 + 33)
    out.append("empty" if (r, g, b) == dark else "red" if r > 150 and g < 110
               else "green" if g > 120 and r < 110 else "other")
print(" ".join(out))
PY
probe() { xwd -silent -id "$win" | python3 "$work/probe.py" "$@"; }
shows() {  # shows "WORDS" SQUARES...
  local want=$1
  shift
  [ "$(probe "$@")" = "$want" ]
}
square_at() {  # the window coordinates of a square's centre
  local s=$1 row col top
  row=$((s / 4))
  col=$((2 * (s % 4) + (row % 2 == 0 ? 1 : 0)))
  top=$(probe top)
  echo "$((col * 66 + 33)) $((top + row * 66 + 33))"
}
key() {
  xdotool windowactivate --sync "$win" key --clearmodifiers "$@"
}

start() {
  "$korvex" >"$work/korvex.log" 2>&1 &
  korvex_pid=$!
  pids+=("$korvex_pid")
  win=$(timeout 30 xdotool search --sync --onlyvisible --name '^Korvex:    your turn$' | head -1) ||
    fail "the game window did not appear"
  xdotool windowactivate --sync "$win"
  until_ok 20 shows "red empty" 21 17 || fail "the start position is not on the screen"
}

start
echo "window-check: the window is up under openbox"

# A move with the mouse: c3-d4 (21-17); the computer answers.
read -r x y < <(square_at 21)
read -r x2 y2 < <(square_at 17)
xdotool mousemove --window "$win" "$x" "$y" mousedown 1 mousemove --window "$win" "$x2" "$y2" \
  mouseup 1
until_ok 20 shows "empty red" 21 17 || fail "the dragged man did not land"
until_ok 30 sh -c "xdotool getwindowname $win | grep -q 'your turn'" || fail "no answer came"
echo "window-check: a move with the mouse, and the computer's answer"

key ctrl+z
until_ok 20 shows "red empty" 21 17 || fail "Ctrl+Z did not take the move back"
key ctrl+y
until_ok 20 shows "empty red" 21 17 || fail "Ctrl+Y did not replay the move"
key F2
until_ok 20 shows "red empty" 21 17 || fail "F2 did not start a new game"
echo "window-check: Ctrl+Z, Ctrl+Y and F2"

key F1
help=$(timeout 20 xdotool search --sync --onlyvisible --name '^Korvex Help$' | head -1) ||
  fail "F1 did not open the help window"
[ -s "$TMPDIR/KorvexReadme.txt" ] || fail "the help file was not written"
xdotool windowactivate --sync "$help" key Escape
until_ok 20 sh -c "! xdotool search --onlyvisible --name '^Korvex Help$'" ||
  fail "Escape did not close the help window"
echo "window-check: F1 shows the help window"

# Play Sounds through the menu with the keyboard, then Ctrl+Q; the next start keeps the choice.
key alt+g
sleep 0.5  # the menu opens on the next frame
xdotool key p
key ctrl+q
timeout 20 tail --pid="$korvex_pid" -f /dev/null || fail "Ctrl+Q did not close the window"
wait "$korvex_pid" || fail "korvex ended with status $?"
grep -q '^PlaySounds=true$' "$XDG_CONFIG_HOME/Korvex/Korvex.conf" ||
  fail "Play Sounds was not kept: $(cat "$XDG_CONFIG_HOME/Korvex/Korvex.conf")"
grep -q '^Level=1$' "$XDG_CONFIG_HOME/Korvex/Korvex.conf" || fail "the level was not kept"
echo "window-check: Ctrl+Q, and the options kept for the next start"
echo "window-check: all passed"
