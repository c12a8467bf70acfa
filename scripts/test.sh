#!/usr/bin/env bash
# From a clone to a green test run: installs what is missing, builds, and runs every test through ctest.
# Extra arguments go to ctest (e.g. scripts/test.sh -R Prefs). PRESET=asan uses the sanitizer build.
set -euo pipefail
cd "$(dirname "$0")/.."
scripts/deps.sh test
preset="${PRESET:-default}"
bench=ON; [[ "$preset" == asan ]] && bench=OFF
cmake --preset "$preset" -DDENTIST_BUILD_TESTS=ON -DDENTIST_BUILD_BENCH=$bench >/dev/null
cmake --build --preset "$preset"
ctest --preset "$preset" -j "$(nproc)" "$@"
