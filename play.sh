#!/usr/bin/env bash
# Builds Zarvok (installing what is missing) and starts the game in the current directory;
# with --web it builds the web edition and serves it on http://127.0.0.1:8000/.
set -euo pipefail
here="$(cd "$(dirname "${BASH_SOURCE[0]}")" && pwd)"
if [ "${1:-}" = "--web" ]; then  # the web edition, served on this machine
  "$here/scripts/web.sh"
  echo "Zarvok in the browser: http://127.0.0.1:8000/ (Ctrl+C stops it)"
  exec python3 -m http.server 8000 --bind 127.0.0.1 --directory "$here/build/web"
fi
"$here/scripts/setup.sh" "$here/build/release" -DZARVOK_TESTS=OFF
if [ ! -x "$here/build/release/zarvok" ]; then
  echo "zarvok was not built (the SDL2 game is not there yet)." >&2
  exit 1
fi
exec "$here/build/release/zarvok" "$@"
