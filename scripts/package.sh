#!/usr/bin/env bash
# Builds the Debian package dist/zarvok_2.0.0-1_amd64.deb from the release build (installing
# what is missing): scripts/package.sh [BUILD_DIR], BUILD_DIR build/release by default.
set -euo pipefail
here="$(cd "$(dirname "${BASH_SOURCE[0]}")/.." && pwd)"
build="${1:-$here/build/release}"
"$here/scripts/setup.sh" --package "$build" -DZARVOK_TESTS=OFF
cpack --config "$build/CPackConfig.cmake" >"$build/cpack.log" 2>&1 || { cat "$build/cpack.log" >&2; exit 1; }
sed -n 's/^CPack: - package: \(.*\) generated\.$/\1/p' "$build/cpack.log"
