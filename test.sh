#!/usr/bin/env bash
# Installs what is missing, builds a release into build/ and runs the whole test suite.
set -euo pipefail
cd "$(dirname "$0")"
bash scripts/deps.sh
cmake --preset release -DKORVEX_BUILD_TESTS=ON -DKORVEX_BUILD_BENCH=ON >/dev/null
cmake --build --preset release
export QT_QPA_PLATFORM=offscreen
ctest --preset release -j "$(nproc)"
