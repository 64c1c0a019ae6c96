#!/usr/bin/env bash
# Without a display the game says "Init EGA/VGA" on standard output and ends with exit code 1;
# standard error says once that no display was found.
# usage: no_display_test.sh ZARVOK_BINARY
set -u
WORK=$(mktemp -d)
trap 'rm -rf "$WORK"' EXIT
cd "$WORK" || exit 1
env -u DISPLAY -u WAYLAND_DISPLAY SDL_AUDIODRIVER=dummy timeout 20 "$1" >stdout.txt 2>stderr.txt
CODE=$?
STATUS=0
if [ "$CODE" != 1 ]; then echo "FAIL: exit code $CODE, expected 1"; STATUS=1; fi
if [ "$(cat stdout.txt)" != "Init EGA/VGA" ]; then
  echo "FAIL: standard output was '$(cat stdout.txt)', expected 'Init EGA/VGA'"
  STATUS=1
fi
if [ "$(grep -c '^zarvok: no display found' stderr.txt)" != 1 ]; then
  echo "FAIL: standard error was '$(tr '\n' '|' <stderr.txt)', expected one line saying no display was found"
  STATUS=1
fi
if ls ./*.png zarvok.usr >/dev/null 2>&1; then echo "FAIL: files written without a display"; STATUS=1; fi
[ "$STATUS" = 0 ] && echo "ok: no display: Init EGA/VGA, exit code 1"
exit "$STATUS"
