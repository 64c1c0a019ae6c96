#!/usr/bin/env bash
# Runs browser tests: Playwright (playwright-core from the lock file, installed with npm ci
# into WORK) drives the system's Chromium against the built web edition in SITE; the tests of
# TEST_FILE get the ARGUMENTS after their own (the online tests: the room server).
# usage: run.sh SITE ZARVOK_SCRIPT WORK TEST_FILE [ARGUMENTS...]
set -euo pipefail
site=$1 runner=$2 work=$3 file=$4
shift 4
here="$(cd "$(dirname "${BASH_SOURCE[0]}")" && pwd)"
if [ ! -f "$site/zarvok.wasm" ]; then
  echo "no web edition in $site: build it with scripts/web.sh" >&2
  exit 1
fi
"$here/npm_ci.sh" "$work"
export NODE_PATH="$work/node_modules"
cd "$work"
exec node --test-reporter=tap "$here/$file" "$site" "$runner" "$here/../sdl/player_file.py" "$@"
