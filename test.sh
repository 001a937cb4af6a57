#!/usr/bin/env bash
# Installs what is missing, builds the release programs and benchmarks into build/, then runs the
# whole test suite under ASan+UBSan and its threaded tests under TSan (scripts/sanitize.sh): one
# run of each test where it finds the most, rather than a third full build of the tests.
set -euo pipefail
cd "$(dirname "$0")"
bash scripts/deps.sh
cmake --preset release -DKORVEX_BUILD_TESTS=OFF -DKORVEX_BUILD_BENCH=ON >/dev/null
cmake --build --preset release
bash scripts/sanitize.sh
