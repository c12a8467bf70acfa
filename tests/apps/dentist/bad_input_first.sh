#!/usr/bin/env bash
# A bad --input script stops the game before anything starts: one line naming the file (and the line),
# exit code 1, no window, no saved progress or trace file created. Runs headless and windowed (without a
# display, where the game would otherwise fall back to the bot).
# Usage: bad_input_first.sh DENTIST OUT_DIR
set -euo pipefail
dentist=$1 out=$2
rm -rf "$out"
mkdir -p "$out/folder"
printf '1 down 5 5\n\n3 jump\n' >"$out/bad.txt"
printf '1 drag 0 0 1 1 1000000000001\n' >"$out/long.txt"

expect() {  # script, message, extra options...
  local script=$1 message=$2
  shift 2
  local code=0
  env -u DISPLAY -u WAYLAND_DISPLAY "$dentist" --input "$script" --prefs "$out/prefs.sqlite3" \
    --trace "$out/trace.jsonl" "$@" >"$out/stdout" 2>"$out/stderr" || code=$?
  if [[ $code != 1 || -s "$out/stdout" || "$(cat "$out/stderr")" != "$message" ]]; then
    echo "dentist --input $script $*: exit code $code, expected 1 and only: $message"
    echo "stdout:"; cat "$out/stdout"; echo "stderr:"; cat "$out/stderr"
    exit 1
  fi
  if compgen -G "$out/prefs.sqlite3*" >/dev/null || [[ -e "$out/trace.jsonl" ]]; then
    echo "dentist --input $script $*: the store or the trace was opened before the script was checked"
    exit 1
  fi
}

for mode in --headless --autoplay; do
  expect "$out/bad.txt" "dentist: $out/bad.txt: line 3: unknown command 'jump'" "$mode"
  expect "$out/long.txt" "dentist: $out/long.txt: line 1: a drag lasts at most 1000000000000 frames, got 1000000000001" "$mode"
  expect "$out/folder" "dentist: cannot read input script $out/folder: not a regular file" "$mode"
done
echo "every bad script was refused before the game started"
