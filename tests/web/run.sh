#!/usr/bin/env bash
# Runs the browser tests: Playwright (playwright-core from the lock file, installed with npm ci
# into WORK) drives the system's Chromium against the built web edition in SITE. Every
# *_test.js here runs, one after the other; the run fails when any of them fails.
# usage: run.sh SITE ZARVOK_SCRIPT WORK
set -euo pipefail
site=$1 runner=$2 work=$3
here="$(cd "$(dirname "${BASH_SOURCE[0]}")" && pwd)"
if [ ! -f "$site/zarvok.wasm" ]; then
  echo "no web edition in $site: build it with scripts/web.sh" >&2
  exit 1
fi
"$here/npm_ci.sh" "$work"
export NODE_PATH="$work/node_modules"
cd "$work"
status=0
for tests in "$here"/*_test.js; do
  echo "# $(basename "$tests")"
  node --test-reporter=tap "$tests" "$site" "$runner" "$here/../sdl/player_file.py" || status=1
done
exit "$status"
