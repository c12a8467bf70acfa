#!/usr/bin/env bash
# Runs a command on a virtual X display (Xvfb) with Mesa's software GL, for the window tests in CI.
# Exits 77 (ctest's "skipped") when xvfb-run is not installed.
set -euo pipefail
if ! command -v xvfb-run >/dev/null; then
  echo "xvfb-run is not installed (Debian: xvfb xauth); skipping"
  exit 77
fi
export SDL_AUDIODRIVER="${SDL_AUDIODRIVER:-dummy}"
# In sanitizer builds: D-Bus and Mesa keep allocations of their own until the program exits, so the leak
# check stays with the windowless suites (test_desktop covers the same code without a window).
export ASAN_OPTIONS="${ASAN_OPTIONS:+$ASAN_OPTIONS:}detect_leaks=0"
export LIBGL_ALWAYS_SOFTWARE=1
exec xvfb-run -a -s "-screen 0 720x1280x24" "$@"
