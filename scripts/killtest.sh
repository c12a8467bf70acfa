#!/usr/bin/env bash
# The kill test: workers play with the autoplayer, each on its own saved-progress file, and are killed
# with SIGKILL at random moments. After every round each file must pass SQLite's integrity check, its
# stored stage must not have gone back, and every stage a worker reported as won must be in it.
#   scripts/killtest.sh [ROUNDS] [WORKERS]     (defaults: 50 rounds, 4 workers)
# Builds the game first when it is not built. Leaves nothing behind unless a round fails, when the
# files and the worker's output are kept and named.
set -euo pipefail
cd "$(dirname "$0")/.."
rounds="${1:-50}"
workers="${2:-4}"
game=build/default/apps/dentist/dentist
if [[ ! -x "$game" ]]; then
  scripts/deps.sh test
  cmake --preset default >/dev/null
  cmake --build --preset default --target dentist
fi
command -v sqlite3 >/dev/null || scripts/deps.sh test

dir="$(mktemp -d /tmp/killtest.XXXXXX)"
keep=0
trap '[[ $keep == 1 ]] || rm -rf "$dir"' EXIT
declare -a stage
for ((w = 0; w < workers; ++w)); do stage[w]=0; done

stored_stage() {  # file -> the stored next stage (0 when absent)
  sqlite3 "$1" "SELECT value FROM prefs WHERE key = 'Stage'" 2>/dev/null || echo "unreadable"
}

fail() {
  keep=1
  echo "killtest: round $1, worker $2: $3 (files in $dir)" >&2
  exit 1
}

kills=0
for ((r = 1; r <= rounds; ++r)); do
  declare -a pids=()
  for ((w = 0; w < workers; ++w)); do
    # stdbuf: each reported stage reaches the file the moment it is printed, before any kill.
    stdbuf -oL "$game" --headless --autoplay --stages 100000 --frames 100000000 --seed $((r * 1000 + w)) \
      --prefs "$dir/$w.sqlite3" >"$dir/$w.out" 2>&1 &
    pids[w]=$!
  done
  # Each worker dies at its own moment, from just after start-up to a few stages in. (Quietly: the
  # shell would report each kill.)
  {
    for ((w = 0; w < workers; ++w)); do
      (sleep "$(awk -v s=$((RANDOM)) 'BEGIN { srand(s); printf "%.2f", 0.05 + rand() * 1.5 }')"
       kill -KILL "${pids[w]}") &
    done
    for ((w = 0; w < workers; ++w)); do wait "${pids[w]}" || true; done
    wait
  } 2>/dev/null
  kills=$((kills + workers))

  for ((w = 0; w < workers; ++w)); do
    file="$dir/$w.sqlite3"
    [[ -e "$file" ]] || { grep -q "^Stage .* won" "$dir/$w.out" && fail "$r" "$w" "won a stage but has no file"; continue; }
    check="$(sqlite3 "$file" "PRAGMA integrity_check" 2>&1 || true)"
    [[ "$check" == "ok" ]] || fail "$r" "$w" "integrity check: $check"
    now="$(stored_stage "$file")"
    [[ "$now" =~ ^[0-9]*$ ]] || fail "$r" "$w" "stored stage unreadable: $now"
    now="${now:-0}"
    ((now >= stage[w])) || fail "$r" "$w" "stored stage went back from ${stage[w]} to $now"
    # "Stage N won ..." means stage N is behind the player: the next one to play is at least N + 1.
    won="$({ grep -oE "^Stage [0-9]+ won" "$dir/$w.out" || true; } | awk '{ n = $2 + 1 } END { print n + 0 }')"
    ((now >= won)) || fail "$r" "$w" "reported stage $((won - 1)) won, but the file's next stage is $now"
    stage[w]=$now
  done
done
total=0
for ((w = 0; w < workers; ++w)); do total=$((total + stage[w])); done
# A game that cannot start would pass every check above with nothing stored.
((total > 0)) || { keep=1; echo "killtest: no worker got past the first stage (output in $dir)" >&2; exit 1; }
echo "killtest: $rounds rounds of $workers workers, $kills kills: every file intact, no progress lost" \
  "(stages reached: ${stage[*]})"
