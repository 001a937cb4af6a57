#!/usr/bin/env bash
# The computer's choices, compared with a recorded run: korvex-cli think at all seven levels, in
# the ordinary and the reverse game, with and without Conserve Memory, over the bench suite, the
# initial position and some king endings, each with a fixed seed. The iteration scores, the node
# counts and the move must stay byte for byte what think-regression.expected holds (times are
# left out); only a think that reached its memory cap may differ, and it is listed as such.
#
# Usage: bench/think-regression.sh [--quick] [--record] [-j JOBS] [path/to/korvex-cli]
#   --quick   a subset that takes a few seconds (the test suite runs it)
#   --record  rewrite the expected file from this build instead of comparing
set -euo pipefail
here="$(cd "$(dirname "$0")" && pwd)"
expected="$here/think-regression.expected"
quick=0 record=0 jobs=2 cli="$here/../build/bin/korvex-cli"
while (($#)); do
    case "$1" in
    --quick) quick=1 ;;
    --record) record=1 ;;
    -j) jobs="$2"; shift ;;
    *) cli="$1" ;;
    esac
    shift
done

# The bench suite (the computer to move), then king endings with either side to move.
mapfile -t suite < <(grep -v '^#' "$here/engine_positions.txt")
light_kings=(
    'B:WKa1,Kh2,c3,e3:BKb8,d6,f6'
    'B:WKe1,a3,c3,g3:BKd8,b6,f6,h6'
    'B:WKa1:BKh8,Kb8'
    'W:WKc1,e3,g3:BKd8,b6,d6'
)
# Too slow at the top levels: these run up to level 5.
heavy_kings=(
    'B:WKa1,Kc1,Ke1,Kg1,c3:BKb8,Kd8,Kf8,Kh8,f6'
    'B:WKa1,Kc1,Ke1,Kg1:BKb8,Kd8,Kf8,Kh8'
    'B:WKc1,Ke1,a3,g3:BKd8,Kf8,b6,h6'
    'W:WKa1,Kc1,e3,g3:BKb8,Kd8,d6'
)

# One case a line: the think's arguments, tab-separated; "-" stands for the initial position.
cases() {
    local seed=0 p level game memory
    for p in - "${suite[@]}" "${light_kings[@]}"; do
        for level in 1 2 3 4 5 6 7; do
            for game in normal reverse; do
                for memory in level flipped; do
                    seed=$((seed + 1))
                    ((quick)) && ((seed % 23 != 0)) && continue
                    line="$p"$'\t'--level$'\t'$level$'\t'--seed$'\t'$seed
                    [[ $game == reverse ]] && line+=$'\t'--reverse
                    if [[ $memory == flipped ]]; then
                        ((level >= 6)) && line+=$'\t'--no-conserve-memory || line+=$'\t'--conserve-memory
                    fi
                    printf '%s\n' "$line"
                done
            done
        done
    done
    for p in "${heavy_kings[@]}"; do
        for level in 1 2 3 4 5; do
            for game in normal reverse; do
                seed=$((seed + 1))
                ((quick)) && ((seed % 7 != 0)) && continue
                line="$p"$'\t'--level$'\t'$level$'\t'--seed$'\t'$seed
                [[ $game == reverse ]] && line+=$'\t'--reverse
                printf '%s\n' "$line"
            done
        done
    done
    # A time limit far beyond the think changes nothing.
    for p in "${suite[5]}" "${heavy_kings[0]}"; do
        seed=$((seed + 1))
        ((quick)) && continue
        printf '%s\n' "$p"$'\t'--level$'\t'5$'\t'--seed$'\t'$seed$'\t'--time$'\t'600
    done
}

# Asks the tool for its memory figures when it knows the option (a build before the cap did not).
memory_flag=()
if "$cli" think 'B:WKa1:BKh8,Kb8' --level 1 --memory >/dev/null 2>&1; then memory_flag=(--memory); fi

work="$(mktemp -d)"
trap 'rm -rf "$work"' EXIT
cases >"$work/cases"
count=$(wc -l <"$work/cases")
# Case n writes its output to its own numbered file; xargs runs them side by side.
run_case() {
    local n="$1" line args
    line="$(sed -n "${n}p" "$work/cases")"
    IFS=$'\t' read -r -a args <<<"$line"
    [[ ${args[0]} == - ]] && args=("${args[@]:1}")
    {
        printf '## %s\n' "${line//$'\t'/ }"
        "$cli" think "${args[@]}" $memory_option | sed -E 's/ ms [0-9]+$//'
    } >"$work/$n.out" 2>&1
}
export -f run_case
memory_option="${memory_flag[*]:-}"
export cli work memory_option
seq "$count" | xargs -P "$jobs" -I{} bash -c 'run_case {}'
for ((i = 1; i <= count; ++i)); do cat "$work/$i.out"; done >"$work/all"

if ((record)); then
    grep -v '^memory ' "$work/all" >"$expected"
    echo "recorded $count thinks in $expected"
    exit 0
fi

# Compare case by case: a think that reached its cap may differ, anything else may not.
split() {  # file, prefix: one file per think, and an index of "header<TAB>file"
    awk -v out="$2" '/^## /{ f = sprintf("%s%05d", out, ++k); print substr($0, 4) "\t" f > (out "index") }
                     { print > f }' "$1"
}
split "$work/all" "$work/got."
split "$expected" "$work/want."
declare -A want
while IFS=$'\t' read -r header file; do want[$header]="$file"; done <"$work/want.index"
differ=0 capped=0 checked=0
while IFS=$'\t' read -r header got; do
    if [[ -z ${want[$header]:-} ]]; then
        echo "no recorded output for: $header" >&2
        differ=$((differ + 1))
        continue
    fi
    checked=$((checked + 1))
    if grep -q '^memory .*cap reached' "$got"; then
        capped=$((capped + 1))
        cmp -s <(grep -v '^memory ' "$got") "${want[$header]}" ||
            echo "differs after reaching its memory cap (allowed): $header"
        continue
    fi
    if ! cmp -s <(grep -v '^memory ' "$got") "${want[$header]}"; then
        echo "DIFFERS: $header" >&2
        diff <(grep -v '^memory ' "$got") "${want[$header]}" >&2 || true
        differ=$((differ + 1))
    fi
done <"$work/got.index"
echo "$checked thinks compared, $capped reached their memory cap, $differ differ"
((differ == 0))
