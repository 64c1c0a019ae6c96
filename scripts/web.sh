#!/usr/bin/env bash
# Builds the web edition into build/web/ (index.html, zarvok.js, zarvok.wasm, zarvok.png),
# installing what is missing. The icon comes from a native build (NATIVE_BUILD, default
# build/release, built when missing); the Emscripten build itself lives in build/web-build.
set -euo pipefail
here="$(cd "$(dirname "${BASH_SOURCE[0]}")/.." && pwd)"
native="${NATIVE_BUILD:-$here/build/release}"
cross="$here/build/web-build"
site="$here/build/web"
"$here/scripts/setup.sh" --web
if [ ! -f "$native/build.ninja" ]; then
  "$here/scripts/setup.sh" "$native" -DZARVOK_TESTS=OFF
fi
cmake --build "$native" --target zarvok_icons
# Emscripten's JavaScript optimiser finds Debian's acorn there.
export NODE_PATH=/usr/share/nodejs
if [ ! -f "$cross/build.ninja" ]; then
  emcmake cmake -S "$here" -B "$cross" -G Ninja -DCMAKE_BUILD_TYPE=MinSizeRel -DZARVOK_TESTS=OFF \
    -DZARVOK_WERROR=ON -DZARVOK_WEB_DIR="$site" -DZARVOK_WEB_ICON="$native/icons/64x64/zarvok.png"
fi
cmake --build "$cross"
echo "The web edition is in $site ($(du -cb "$site"/* | tail -1 | cut -f1) bytes)."
