#!/usr/bin/env bash
# Runs the online rooms' browser tests: Playwright (playwright-core from the lock file, installed
# with npm ci into WORK) drives the system's Chromium against zarvok-server serving SITE.
# usage: online.sh SITE ZARVOK_SCRIPT ZARVOK_SERVER WORK
set -euo pipefail
site=$1 runner=$2 server=$3 work=$4
here="$(cd "$(dirname "${BASH_SOURCE[0]}")" && pwd)"
if [ ! -f "$site/zarvok.wasm" ]; then
  echo "no web edition in $site: build it with scripts/web.sh" >&2
  exit 1
fi
if [ ! -x "$server" ]; then
  echo "no room server at $server: build the target zarvok-server" >&2
  exit 1
fi
"$here/npm_ci.sh" "$work"
export NODE_PATH="$work/node_modules"
cd "$work"
exec node --test-reporter=tap "$here/online_test.js" "$site" "$runner" "$here/../sdl/player_file.py" "$server"
