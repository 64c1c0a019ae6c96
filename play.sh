#!/usr/bin/env bash
# Builds Zarvok (installing what is missing) and starts the game in the current directory.
set -euo pipefail
here="$(cd "$(dirname "${BASH_SOURCE[0]}")" && pwd)"
"$here/scripts/setup.sh" "$here/build/release" -DZARVOK_TESTS=OFF
if [ ! -x "$here/build/release/zarvok" ]; then
  echo "zarvok was not built (the SDL2 game is not there yet)." >&2
  exit 1
fi
exec "$here/build/release/zarvok" "$@"
