#!/usr/bin/env bash
# Builds Zarvok twice (warnings as errors; AddressSanitizer + UndefinedBehaviorSanitizer) and
# runs every test in both builds, the web edition's browser tests with the first; between them
# each fuzz target runs for a minute. The layout of every C++ file is checked first.
set -euo pipefail
here="$(cd "$(dirname "${BASH_SOURCE[0]}")" && pwd)"
jobs="$(nproc)"
"$here/scripts/setup.sh" --test --web "$here/build/test" -DZARVOK_WERROR=ON
# The layout .clang-format gives, kept.
"$here/scripts/format_check.sh"
# The web edition (its icon from this build), then its browser tests with all the others.
NATIVE_BUILD="$here/build/test" "$here/scripts/web.sh"
cmake "$here/build/test" -DZARVOK_WEB_SITE="$here/build/web" >/dev/null
ctest --test-dir "$here/build/test" -j "$jobs" --output-on-failure
"$here/scripts/fuzz.sh" 60s
"$here/scripts/setup.sh" --test "$here/build/asan" -DZARVOK_WERROR=ON -DZARVOK_SANITIZE=ON \
  -DCMAKE_BUILD_TYPE=Debug
ASAN_OPTIONS=detect_leaks=1 UBSAN_OPTIONS=print_stacktrace=1 \
  ctest --test-dir "$here/build/asan" -j "$jobs" --output-on-failure
