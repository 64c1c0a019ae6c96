#!/usr/bin/env bash
# A screenshot that cannot be saved (run under xvfb-run, screen 1280x1024): with the game's
# files limited to no growth at all, as on a full disk, Ctrl+F5 leaves no file, says so in the
# window's title for a few seconds and on standard error, and the game goes on; once files may
# grow again the next Ctrl+F5 saves the next free number.
# usage: screenshot_test.sh ZARVOK_BINARY
set -u
ZARVOK=$1
source "$(dirname "$0")/common.sh"
command -v prlimit >/dev/null || give_up "prlimit (util-linux) is needed to limit the game's files"
title() { xdotool getwindowname "$WID" 2>/dev/null; }
title_is() { [ "$(title)" = "$1" ]; }

python3 "$HERE/player_file.py" zarvok.usr
# A write past the limit fails (instead of ending the game); standard error goes through a
# pipe, which no file-size limit holds back.
( trap '' XFSZ; SDL_AUDIODRIVER=dummy exec "$ZARVOK" ) >stdout.txt 2> >(cat >stderr.txt) &
PID=$!
WID=$(timeout "$WAIT_LIMIT" xdotool search --sync --onlyvisible --name '^Zarvok$' | head -1)
[ -n "$WID" ] || give_up "no window"
wait_until eval 'xdotool windowfocus "$WID" 2>/dev/null; focused' || give_up "the window never got the focus"
wait_pointer 563 290 || give_up "no start-up choice with the pointer on CONTINUE"

# The shots taken to find the pointer used the numbers before this one.
FAILED=$(printf 'zarvok%03d.png' "$SHOTS")
prlimit --pid "$PID" --fsize=0:unlimited || give_up "cannot limit the game's files"
xdotool key ctrl+F5
if wait_until title_is "Zarvok - the screenshot could not be saved"; then
  echo "ok: the title says the screenshot could not be saved"
else
  fail "the title says '$(title)' after a failed screenshot"
fi
check "no file of the failed screenshot" "" "$(ls "$FAILED" 2>/dev/null)"
check "standard error says it" 1 "$(grep -c 'screenshot could not be saved' stderr.txt)"
if wait_until title_is "Zarvok"; then echo "ok: the title is the game's own again"
else fail "the title stays '$(title)'"; fi

prlimit --pid "$PID" --fsize=unlimited:unlimited || give_up "cannot lift the limit"
look
check "the game goes on; the next screenshot takes the free number" "563 290 $FAILED" \
  "$(pointer_of) $SHOT"
finish
