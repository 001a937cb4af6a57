#!/usr/bin/env bash
# The Master's figures over the benchmark suite: for each position one think under a time limit
# (wall clock, as in the game), its nodes per second, how far it ran past the limit, and the
# process's peak resident memory (the table is fixed; everything above it is the rest). Run it on
# an otherwise idle machine: a preempted think overruns by what the scheduler took.
# Usage: bench/master_figures.sh [--time SECONDS] [path/to/korvex-cli]
set -euo pipefail
here="$(cd "$(dirname "$0")" && pwd)"
limit=0.1
cli="$here/../build/bin/korvex-cli"
while (($#)); do
    case "$1" in
    --time) limit="$2"; shift ;;
    *) cli="$1" ;;
    esac
    shift
done
kings=('B:WKa1,Kc1,Ke1:BKh2' 'B:WKa1,Kc1,e3,g3:BKb8,Kd8,d6,f6' 'W:WKc1,Ke1,a3,g3:BKd8,Kf8,b6,h6')

printf '%-4s %10s %9s %10s %9s %12s   %s\n' pos nodes ms nps over_ms "peak KiB" position
{
    grep -v '^#' "$here/engine_positions.txt"
    printf '%s\n' "${kings[@]}"
} | awk -v limit="$limit" -v cli="$cli" '
    NF == 0 { next }
    {
        cmd = cli " think \"" $0 "\" --level 8 --no-book --time " limit " --memory"
        line = ""
        while ((cmd | getline out) > 0) if (out ~ /^master /) line = out
        close(cmd)
        split(line, f, " ")  # master nodes N ms M nps X table T KiB process peak P KiB
        over = f[5] - 1000 * limit
        printf "%-4d %10d %9.1f %10d %9.1f %12d   %s\n", NR, f[3], f[5], f[7], over, f[13], $0
        nodes += f[3]; ms += f[5]; if (over > worst) worst = over; if (f[13] > peak) peak = f[13]
        table = f[9]
    }
    END {
        printf "\nnps %.0f over the suite; worst overrun %.1f ms past %s s; peak %d KiB (table %d KiB, rest %d KiB)\n",
            nodes / (ms / 1000), worst, limit, peak, table, peak - table
    }'
