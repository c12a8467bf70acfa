#!/usr/bin/env bash
# Builds the libFuzzer targets (the fuzz preset) and runs each for a while on its corpus: the kept
# entries under tests/fuzz/corpus/<target>/ and seeds made afresh from the shipped files.
#   scripts/fuzz.sh            every target, FUZZ_SECONDS (20) each
#   scripts/fuzz.sh fuzz_assets FUZZ_SECONDS=600 for a longer hunt at one reader
# A crash stops the run with the target's report; the input that caused it is left in build/fuzz/found/.
# Once the fault is fixed, copy that input into the target's corpus folder so it stays covered.
set -euo pipefail
cd "$(dirname "$0")/.."
scripts/deps.sh fuzz
cmake --preset fuzz >/dev/null
cmake --build --preset fuzz

seconds="${FUZZ_SECONDS:-20}"
targets=("$@")
[[ ${#targets[@]} -eq 0 ]] && targets=(fuzz_assets fuzz_sdk_settings fuzz_input_script fuzz_stored_values fuzz_analytics_log)

work=build/fuzz/run
found=build/fuzz/found
rm -rf "$work"
mkdir -p "$work" "$found"

# Seeds from the shipped files, in each reader's input form.
seed() {  # target name file
  mkdir -p "$work/$1"
  cp "$3" "$work/$1/$2"
}
mkdir -p "$work/fuzz_assets"
while IFS= read -r -d '' file; do
  name="${file#content/assets/}"
  name="${name%.json}"
  { printf '%s\n' "$name"; cat "$file"; } >"$work/fuzz_assets/${name//\//_}"
done < <(find content/assets -name '*.json' -print0)
seed fuzz_sdk_settings sdk_default content/sdk_default.json
for script in tests/desktop/scripts/*.txt; do seed fuzz_input_script "$(basename "$script")" "$script"; done
# A stored skin list (nine skins) and a decision point's answer.
mkdir -p "$work/fuzz_stored_values"
printf '\x00\x09%s' "0;3;5;x;;8" >"$work/fuzz_stored_values/skins"
printf '\x01\x00{"unlocking_clients":false,"bling_reflections":"true","x":[1]}' >"$work/fuzz_stored_values/answer"
mkdir -p "$work/fuzz_analytics_log"
printf 'skinPurchased\x01skinType\x01Tooth\x01price\x01i150' >"$work/fuzz_analytics_log/skin"

# ASan's leak check reports the run's static caches (templates, sounds) as leaks at exit: off.
export ASAN_OPTIONS="detect_leaks=0:abort_on_error=1"
export UBSAN_OPTIONS="print_stacktrace=1:halt_on_error=1"
export ASAN_SYMBOLIZER_PATH=/usr/lib/llvm-16/bin/llvm-symbolizer PATH="/usr/lib/llvm-16/bin:$PATH"
for target in "${targets[@]}"; do
  kept="tests/fuzz/corpus/$target"
  mkdir -p "$work/$target"
  echo "== $target: ${seconds} s"
  # The game's own log lines (stdout) would drown the fuzzer's: closed. Crash reports go to stderr.
  "build/fuzz/tests/fuzz/$target" -max_total_time="$seconds" -close_fd_mask=1 -print_final_stats=1 \
    -artifact_prefix="$found/$target-" -timeout=10 -rss_limit_mb=2048 "$work/$target" "$kept" 2>"$work/$target.log" ||
    { tail -60 "$work/$target.log"; echo "fuzz: $target failed; the input is in $found/" >&2; exit 1; }
  grep -E "stat::number_of_executed_units|stat::peak_rss_mb" "$work/$target.log" | sed "s/^/   /"
done
echo "fuzz: every target ran ${seconds} s without a finding"
