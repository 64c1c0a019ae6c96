#!/usr/bin/env bash
# Clicks whose press and release come at the same instant (xdotool click and key send them
# 0 ms apart, as remote desktops and touchpad taps do) work every time (run under xvfb-run,
# screen 1280x1024): CONTINUE at the start-up choice, then the help window opened, paged and
# closed again and again, with the mouse button and with keypad 7 and Enter.
# usage: quick_input_test.sh ZARVOK_BINARY
set -u
ZARVOK=$1
source "$(dirname "$0")/common.sh"

python3 "$HERE/player_file.py" zarvok.usr
start_game
wait_pointer 563 290 || give_up "no start-up choice with the pointer on CONTINUE"
# The first click into the window only captures the mouse; the pointer stays on CONTINUE.
xdotool click 1
xdotool click 1
wait_pointer 82 334 || give_up "a quick click on CONTINUE did not reach the main screen"
echo "ok: a quick click on CONTINUE"

# Help (the pointer waits on its button after it closes), its next page button under the
# pointer, and its close button: every one pressed with a quick click.
PAGE_BODY=155,340 TITLE_BAR=265,110
PAGE1=
other_page() { pointer_at 298 375 && ! cmp -s "$PAGE1" "$SHOT"; }
keypad_to "82 334" 82 418
for CLICK in "click 1" "key KP_Home" "key Return" "click 1" "key KP_Home" "click 1"; do
  xdotool $CLICK
  if ! wait_pointer 298 375 $PAGE_BODY $TITLE_BAR; then fail "$CLICK did not open the help window"; break; fi
  PAGE1=$SHOT
  xdotool $CLICK
  if ! wait_until other_page; then fail "$CLICK did not turn the help page"; break; fi
  keypad_to "298 375" 578 370
  xdotool $CLICK
  if ! wait_pointer 82 418; then fail "$CLICK did not close the help window"; break; fi
  echo "ok: $CLICK: help opened, paged and closed"
done

kill -TERM "$PID"
wait_exit || fail "SIGTERM did not end the program"
check "exit code after SIGTERM" 1 "$EXIT"
finish
