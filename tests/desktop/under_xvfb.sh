#!/usr/bin/env bash
# Runs a command on a virtual X display (Xvfb) with Mesa's software GL, for the window tests in CI.
# Exits 77 (ctest's "skipped") when xvfb-run is not installed.
set -euo pipefail
if ! command -v xvfb-run >/dev/null; then
  echo "xvfb-run is not installed (Debian: xvfb xauth); skipping"
  exit 77
fi
export SDL_AUDIODRIVER="${SDL_AUDIODRIVER:-dummy}"
export LIBGL_ALWAYS_SOFTWARE=1
exec xvfb-run -a -s "-screen 0 720x1280x24" "$@"
