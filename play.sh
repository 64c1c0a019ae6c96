#!/usr/bin/env bash
# Builds Zarvok (installing what is missing) and starts the game in the current directory;
# with --web it builds the web edition and serves it on http://127.0.0.1:8000/; with --server it
# builds the web edition and the online server and starts the server (parameters after
# --server go to it, e.g. --listen 0.0.0.0:8080).
set -euo pipefail
here="$(cd "$(dirname "${BASH_SOURCE[0]}")" && pwd)"
if [ "${1:-}" = "--web" ]; then  # the web edition, served on this machine
  "$here/scripts/web.sh"
  echo "Zarvok in the browser: http://127.0.0.1:8000/ (Ctrl+C stops it)"
  exec python3 -m http.server 8000 --bind 127.0.0.1 --directory "$here/build/web"
fi
if [ "${1:-}" = "--server" ]; then  # online rooms: the web edition and zarvok-server
  shift
  "$here/scripts/web.sh"
  "$here/scripts/setup.sh" "$here/build/release" -DZARVOK_TESTS=OFF
  cmake --build "$here/build/release" --target zarvok-server zarvok-room
  echo "Online rooms: open the address below in a browser, \"Play online\" makes a room (Ctrl+C stops it)"
  exec "$here/build/release/zarvok-server" --site "$here/build/web" "$@"
fi
"$here/scripts/setup.sh" "$here/build/release" -DZARVOK_TESTS=OFF
if [ ! -x "$here/build/release/zarvok" ]; then
  echo "zarvok was not built (the SDL2 game is not there yet)." >&2
  exit 1
fi
exec "$here/build/release/zarvok" "$@"
