#!/usr/bin/env bash
# The window build's smoke test: starts the game once per moment, lets it run that many frames, writes
# a screenshot of the last one, then fails when a picture is blank or two pictures are alike.
# Usage: smoke.sh DENTIST PNG_CHECK OUT_DIR MOMENT...   with MOMENT = name:frames[:how], where `how` is an
# input script to replay, options for the game when it starts with "--" (e.g. --autoplay), or "@other"
# to start from the store an earlier moment `other` left (a returning player), optionally followed by
# options for the game (e.g. "@result --input taps.txt").
set -euo pipefail
dentist=$1 check=$2 out=$3
shift 3
mkdir -p "$out"
pictures=()
for moment in "$@"; do
  IFS=: read -r name frames how <<<"$moment"
  picture="$out/$name.png"
  rm -f "$picture" "$out/$name.prefs.sqlite3"
  args=(--frames "$frames" --screenshot "$picture" --prefs "$out/$name.prefs.sqlite3")
  if [[ "${how:-}" == @* ]]; then
    read -r -a extra <<<"${how#@}"
    cp "$out/${extra[0]}.prefs.sqlite3" "$out/$name.prefs.sqlite3"
    args+=("${extra[@]:1}")
  elif [[ "${how:-}" == --* ]]; then
    read -r -a extra <<<"$how"
    args+=("${extra[@]}")
  elif [[ -n "${how:-}" ]]; then
    args+=(--input "$how")
  fi
  echo "== $name: ${args[*]}"
  if ! "$dentist" "${args[@]}" >"$out/$name.log" 2>&1; then
    echo "the game failed at moment '$name':"
    cat "$out/$name.log"
    exit 1
  fi
  grep -m1 "Window::" "$out/$name.log" || true
  pictures+=("$picture")
done
"$check" "${pictures[@]}"
