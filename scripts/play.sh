#!/usr/bin/env bash
# From a clone to playing: installs what is missing, builds the game and starts it. Arguments go to the
# game (e.g. scripts/play.sh --headless --frames 600 --trace t.jsonl).
set -euo pipefail
cd "$(dirname "$0")/.."
scripts/deps.sh build
cmake --preset default -DDENTIST_BUILD_TESTS=OFF -DDENTIST_BUILD_BENCH=OFF >/dev/null
cmake --build --preset default --target dentist
exec build/default/apps/dentist/dentist "$@"
