#!/usr/bin/env bash
# The sanitizer soak: the asan build (address and undefined-behaviour sanitizers) runs the test suite,
# then the autoplayer for 100 stages headless (four seeds side by side) and 5 stages in a window under
# Xvfb. Any sanitizer report, and any event still subscribed when the game has shut down, fails it.
#   scripts/soak.sh [STAGES_HEADLESS] [STAGES_WINDOW]     (defaults: 100 and 5)
set -euo pipefail
cd "$(dirname "$0")/.."
headless="${1:-100}"
window="${2:-5}"
scripts/deps.sh test
# The window smoke test is the debug build's job: under the sanitizers its frames outlast its time limit. The
# window session below stands in for it, as the stages played below stand in for the test that plays the
# whole stage list (five minutes under the sanitizers).
PRESET=asan scripts/test.sh -E 'desktop.smoke|HelloStage.EveryShippedStageCanBeWon'

game=build/asan/apps/dentist/dentist
dir="$(mktemp -d /tmp/soak.XXXXXX)"
trap 'rm -rf "$dir"' EXIT
export ASAN_OPTIONS="abort_on_error=1:detect_leaks=1"
export UBSAN_OPTIONS="print_stacktrace=1:halt_on_error=1"

seeds=4
pids=()
for ((s = 1; s <= seeds; ++s)); do
  stages=$((headless / seeds + (s <= headless % seeds ? 1 : 0)))
  "$game" --headless --autoplay --stages "$stages" --seed "$s" --prefs "$dir/$s.sqlite3" >"$dir/headless_$s.log" 2>&1 &
  pids+=($!)
done
status=0
for pid in "${pids[@]}"; do wait "$pid" || status=1; done
tests/desktop/under_xvfb.sh "$game" --autoplay --stages "$window" --prefs "$dir/window.sqlite3" >"$dir/window.log" 2>&1 ||
  status=1

reports='ERROR: AddressSanitizer|ERROR: LeakSanitizer|runtime error:|events still subscribed at exit'
if grep -lE "$reports" "$dir"/*.log >/dev/null || ((status != 0)); then
  for log in "$dir"/*.log; do
    if grep -qE "$reports" "$log" || ! grep -q "^dentist: ran" "$log"; then
      echo "== $(basename "$log")"
      grep -E -A30 "$reports" "$log" | head -60 || tail -20 "$log"
    fi
  done
  echo "soak: failed" >&2
  exit 1
fi
won="$(cat "$dir"/headless_*.log | grep -cE '^Stage [0-9]+ won')"
echo "soak: the suite, $headless stages headless ($won won) and $window in a window, without a sanitizer report"
