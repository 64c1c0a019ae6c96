#!/usr/bin/env bash
# Installs the pinned playwright-core (package-lock.json) into WORK/node_modules with npm ci,
# once per lock file; no browser is downloaded (the tests drive /usr/bin/chromium).
# usage: npm_ci.sh WORK
set -euo pipefail
here="$(cd "$(dirname "${BASH_SOURCE[0]}")" && pwd)"
work=$1
mkdir -p "$work"
if ! cmp -s "$here/package-lock.json" "$work/package-lock.json" || [ ! -d "$work/node_modules" ]; then
  cp "$here/package.json" "$here/package-lock.json" "$work/"
  (cd "$work" && PLAYWRIGHT_SKIP_BROWSER_DOWNLOAD=1 npm ci --ignore-scripts --no-audit --no-fund)
fi
