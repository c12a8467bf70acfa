#!/usr/bin/env bash
# The campaign report: every shipped stage played headless by the autoplayer on N seeds (default 10),
# side by side, and an HTML page with plots and a table (build/campaign/report.html). Stages lost on
# more than one seed in ten or won only after 90 s are listed at its top and on the terminal, and make
# the script fail.
#   scripts/campaign.sh [SEEDS] [more options of scripts/campaign_report.py, e.g. --jobs 4]
set -euo pipefail
cd "$(dirname "$0")/.."
seeds="${1:-10}"
shift || true
scripts/deps.sh report
scripts/deps.sh build
cmake --preset default >/dev/null
cmake --build --preset default --target dentist
# Debian's Python, which has the matplotlib just installed (not a python3 found earlier on the PATH).
exec /usr/bin/python3 scripts/campaign_report.py --game build/default/apps/dentist/dentist \
  --stages-file content/assets/stages_control.json --seeds "$seeds" "$@"
