#!/usr/bin/env bash
# Builds the network fuzzers (the "fuzz" preset, clang libFuzzer) and runs each for a bounded
# time. Usage: scripts/fuzz-net.sh [SECONDS-EACH]   (default 60)
# FUZZ_BUILD_DIR chooses another build folder (default build-fuzz, the preset's).
set -euo pipefail
cd "$(dirname "$0")/.."
seconds="${1:-60}"
build="${FUZZ_BUILD_DIR:-build-fuzz}"
cmake --preset fuzz -B "$build" >/dev/null
cmake --build "$build" --target fuzz_net_record fuzz_net_session -j2
# Seeds: real records and a short game's worth of them, so the fuzzers start next to the format.
python3 - "$build/corpus" <<'PY'
import os, sys
def rec(t, text=b"", bit=0, game=0):
    return bytes([t, len(text)]) + text + bytes([bit, game])
hello = rec(1, b"Bztc Yhqhxu", 1, 1)
seeds = {
    "hello": hello, "refuse": rec(2), "nomove": rec(4), "bye": rec(5),
    "ties": rec(6) + rec(7) + rec(8),
    "move": rec(4, bytes([20, 16])), "capture": rec(4, bytes([29, 20, 13])),
    "long16": bytes([4, 0xFF, 0x02, 0x00, 20, 16, 0, 0]),
    "long32": bytes([4, 0xFF, 0xFF, 0xFF, 2, 0, 0, 0, 20, 16, 0, 0]),
    "game": rec(4, bytes([21, 17])) + rec(4, bytes([22, 18])) + rec(6) + rec(4),
}
for target in ("net_record", "net_session"):
    folder = os.path.join(sys.argv[1], target)
    os.makedirs(folder, exist_ok=True)
    for name, data in seeds.items():
        # The first byte chooses how the bytes are cut up (and, for a session, who begins).
        with open(os.path.join(folder, name), "wb") as f:
            f.write(bytes([3]) + data)
PY
status=0
for target in net_record net_session; do
    log="$build/fuzz-$target.log"
    set +e
    "$build/bin/fuzz_$target" -max_total_time="$seconds" -max_len=512 \
        -artifact_prefix="$build/$target-" -print_final_stats=1 "$build/corpus/$target" \
        >"$log" 2>&1
    rc=$?
    set -e
    runs="$(grep -o 'stat::number_of_executed_units: *[0-9]*' "$log" | grep -o '[0-9]*$' || true)"
    cov="$(grep -o 'cov: [0-9]*' "$log" | tail -1 || true)"
    echo "fuzz_$target: ${runs:-?} runs in ${seconds} s, ${cov:-cov: ?}, exit status $rc"
    if [ "$rc" -ne 0 ]; then tail -30 "$log"; status=$rc; fi
done
exit "$status"
