#!/usr/bin/env bash
# Redoes the fit of the Master's evaluation weights (engine/master/MasterWeights.cpp). The Master plays
# itself from six-ply openings drawn from every line it scores within 0.3 of a man at depth 6,
# each opening twice with colours swapped, one side given a little more time so that the two
# games differ; the quiet positions of those games are kept with each game's result, and
# korvex-cli tune fits the weights by logistic regression, printing them in the source's layout.
# Usage: scripts/tune-master.sh [SECONDS_A_MOVE] [OPENINGS] [JOBS]   (defaults 0.025, 1400 and 2)
# Takes about 30 minutes with two jobs on an idle machine at the defaults (2,800 games, some
# 140,000 positions).
set -euo pipefail
here="$(cd "$(dirname "$0")/.." && pwd)"
cli="${KORVEX_CLI:-$here/build/bin/korvex-cli}"
seconds="${1:-0.025}"
count="${2:-1400}"
jobs="${3:-2}"
out="$(mktemp -d)"
# The same openings every run: shuf draws from a fixed stream of bytes.
"$cli" openings 6 6 30 | shuf -n "$count" --random-source=<(yes 7) >"$out/openings.txt"
other="$(awk -v s="$seconds" 'BEGIN { print s * 0.8 }')"
"$cli" match --a "level=8 time=$seconds" --b "level=8 time=$other" --jobs "$jobs" \
    --openings "$out/openings.txt" --positions "$out/positions.txt" --pdn "$out/games.pdn" |
    tail -1
"$cli" tune "$out/positions.txt" 1500 1e-7
echo "games and positions in $out"
