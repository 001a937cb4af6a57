#!/usr/bin/env bash
# The opening book's share of the Master's strength: the Master with its book against the Master
# without it, at the same processor time a move, from each of white's seven first moves (each
# twice, colours swapped, repeated until GAMES games: the book's draws among equal moves make the
# repeats differ). Prints the match's report; the games go to book-match.pdn when --pdn is given.
# Usage: bench/book-match.sh [path/to/korvex-cli] [GAMES] [SECONDS] [extra match options...]
set -euo pipefail
here="$(cd "$(dirname "$0")" && pwd)"
cli="${1:-$here/../build/bin/korvex-cli}"
games="${2:-140}"
seconds="${3:-0.1}"
shift $(($# < 3 ? $# : 3))
work="$(mktemp -d)"
trap 'rm -rf "$work"' EXIT
printf '%s\n' a3-b4 c3-d4 c3-b4 e3-f4 e3-d4 g3-h4 g3-f4 >"$work/first-moves.txt"
"$cli" match --a "level=8 time=$seconds" --b "level=8 time=$seconds book=0" \
    --openings "$work/first-moves.txt" --games "$games" "$@"
