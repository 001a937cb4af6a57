#!/usr/bin/env bash
# Remakes bench/openings.txt: the four-ply lines the Master scores as level at depth 12, every
# fifth of them, each played twice with colours swapped between two Masters of unequal time; a
# line that one colour wins both times is one-sided whoever plays it, and is dropped. The kept
# lines are printed with the first moves taking turns, so that any first N of them vary.
# Takes about 15 minutes with two jobs. Usage: bench/make-openings.sh [path/to/korvex-cli] > FILE
set -euo pipefail
here="$(cd "$(dirname "$0")" && pwd)"
cli="${1:-$here/../build/bin/korvex-cli}"
work="$(mktemp -d)"
trap 'rm -rf "$work"' EXIT

"$cli" openings 4 12 12 | awk 'NR % 5 == 1' >"$work/candidates.txt"
"$cli" match --a "level=8 time=0.06" --b "level=8 time=0.03" --jobs 2 \
    --openings "$work/candidates.txt" >"$work/match.log"

cat <<'HEADER'
# Balanced openings for korvex-cli match: the first two moves of each side from the start.
# Made by bench/make-openings.sh: 'korvex-cli openings 4 12 12' (every four-ply line the Master
# scores within 0.12 of a man at depth 12), every fifth line kept; each then played twice, colours
# swapped, Master at 0.06 s a move against Master at 0.03 s, and the lines that one colour won
# both times dropped. The first moves take turns, so that any first N lines vary.
HEADER
# Game N (from 1) plays line (N-1)/2; A has white in the odd-numbered games.
awk '
    FNR == NR { line[FNR - 1] = $0; lines = FNR; next }
    $1 == "game" {
        n = $2 + 0 - 1; o = int(n / 2); aWhite = n % 2 == 0
        if ($3 == "draw") c = "D"
        else c = (($3 == "A") == aWhite) ? "W" : "B"
        won[o] = won[o] c
    }
    END {
        # Each kept line behind its rank among the lines of its first move and the order of that move.
        for (o = 0; o < lines; ++o) {
            if (won[o] == "WW" || won[o] == "BB") continue
            split(line[o], f, " ")
            if (!(f[1] in first)) first[f[1]] = ++firsts
            print rank[f[1]]++, first[f[1]], line[o]
        }
    }' "$work/candidates.txt" "$work/match.log" | sort -s -n -k1,1 -k2,2 | cut -d' ' -f3-
