#!/usr/bin/env bash
# What a crowd of strangers costs a listening game: korvex_scripted (offscreen) creates a game,
# N broken clients connect in waves of 50 (garbage, an early close, silence then a close, another
# protocol), and the program logs its resident memory before and after. Prints the two figures,
# how many were turned away and how many boxes were opened (0 expected).
# Usage: bench/net_strangers.sh [--clients N] [path/to/korvex_scripted]
set -euo pipefail
here="$(cd "$(dirname "$0")" && pwd)"
clients=2000
bin="$here/../build/bin/korvex_scripted"
while (($#)); do
    case "$1" in
    --clients) clients="$2"; shift ;;
    *) bin="$1" ;;
    esac
    shift
done
work=$(mktemp -d)
trap 'kill "$pid" 2>/dev/null || true; rm -rf "$work"' EXIT
mkdir -m 700 "$work/run"
port=$(python3 -c 'import socket; s=socket.socket(); s.bind(("127.0.0.1",0)); print(s.getsockname()[1])')
log="$work/korvex.log"
HOME="$work" XDG_CONFIG_HOME="$work/config" XDG_RUNTIME_DIR="$work/run" QT_QPA_PLATFORM=offscreen \
    LC_ALL=C.UTF-8 KORVEX_TEST_LOG="$log" KORVEX_TEST_TIMEOUT=600 \
    KORVEX_TEST_SCRIPT="create $port; memory; wait-turned-away $clients; memory; quit" \
    "$bin" >"$work/out" 2>&1 &
pid=$!
for _ in $(seq 200); do grep -q '^memory ' "$log" 2>/dev/null && break; sleep 0.1; done
grep -q '^memory ' "$log" || { echo "korvex_scripted did not start listening" >&2; exit 1; }
start=$(date +%s.%N)
python3 - "$port" "$clients" <<'PY'
import socket, sys, time
port, total = int(sys.argv[1]), int(sys.argv[2])
kinds = [b"\xee" * 64, None, b"\x01\x0bBztc", b"GET / HTTP/1.1\r\nHost: x\r\n\r\n"]
sent = 0
while sent < total:
    wave = []
    for i in range(min(50, total - sent)):
        s = socket.create_connection(("127.0.0.1", port))
        kind = kinds[(sent + i) % 4]
        if kind:
            s.sendall(kind)
        wave.append(s)
    time.sleep(0.05)  # the silent ones say nothing for a moment, then leave
    for s in wave:
        s.close()
    sent += len(wave)
PY
wait "$pid" || { echo "korvex_scripted failed:"; cat "$log"; exit 1; }
end=$(date +%s.%N)
mapfile -t rss < <(sed -n 's/^memory //p' "$log")
echo "clients:        $clients (in $(printf '%.1f' "$(echo "$end - $start" | bc)") s)"
echo "resident before: ${rss[0]} kB"
echo "resident after:  ${rss[1]} kB"
echo "boxes opened:    $(grep -c '^box ' "$log" || true)"
