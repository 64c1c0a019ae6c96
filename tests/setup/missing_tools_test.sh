#!/usr/bin/env bash
# No test disappears without a word: a test build configured where the test tools are missing
# (lintian, openbox, xdotool, xvfb-run, xmessage, Chromium, node, npm, and no web edition
# built) still registers every test of a full build, and each that cannot run fails with a
# message that names what is missing and how to get it.
# usage: missing_tools_test.sh SOURCE_DIR FULL_BUILD_DIR
set -u
source=$1 full=$2
work=$(mktemp -d)
trap 'rm -rf "$work"' EXIT
failures=0
fail() { echo "FAIL: $*"; failures=$((failures + 1)); }

# The tests of a build, GoogleTest's cases (Suite.Case) left out.
names() { ctest --test-dir "$1" -N 2>/dev/null | sed -n 's/^ *Test *#[0-9]*: \([^.]*\)$/\1/p' | sort -u; }
names "$full" >"$work/full"
[ -s "$work/full" ] || { echo "FAIL: no tests registered in $full"; exit 1; }

gone=()
for tool in LINTIAN OPENBOX XDOTOOL XVFB_RUN XMESSAGE CHROMIUM NODE NPM; do
  gone+=("-D$tool=$work/gone/$(echo "$tool" | tr 'A-Z_' 'a-z-')")
done
if ! cmake -S "$source" -B "$work/build" -G Ninja -DZARVOK_WEB_SITE= "${gone[@]}" \
     >"$work/configure.log" 2>&1; then
  cat "$work/configure.log"
  echo "FAIL: a test build without the test tools does not configure"
  exit 1
fi
names "$work/build" >"$work/without"
left_out=$(comm -23 "$work/full" "$work/without" | tr '\n' ' ')
[ -z "$left_out" ] || fail "left out without the tools: $left_out"

for name in package_lintian sdl_window sdl_display_window_manager sdl_busy_input web_page; do
  grep -qx "$name" "$work/without" || continue
  if ctest --test-dir "$work/build" -R "^$name\$" --output-on-failure >"$work/$name.log" 2>&1; then
    fail "$name passes without its tools"
  elif ! grep -q "$name cannot run: .*missing" "$work/$name.log" ||
       ! grep -q "./test.sh installs" "$work/$name.log"; then
    cat "$work/$name.log"
    fail "$name fails without saying what is missing and how to get it"
  else
    echo "ok: $name: $(grep -o "$name cannot run: [^.]*" "$work/$name.log" | head -1)"
  fi
done
[ "$failures" = 0 ] && echo "every test of the full build is registered without the tools"
exit $((failures > 0))
