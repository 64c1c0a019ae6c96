#!/usr/bin/env bash
# Input that piles up while the game is held up (a busy machine: the process stopped with
# SIGSTOP, then let go on) reaches it in the order it happened (run under xvfb-run, screen
# 1280x1024): a quick click on CONTINUE followed at once by a motion away still counts; the
# help button clicked and at once a motion and a click on the help's next page button turn the
# page; a key press queued behind another key when the window loses the focus, and let go in
# the other window, is not held down in the game afterwards.
# usage: busy_input_test.sh ZARVOK_BINARY
set -u
ZARVOK=$1
source "$(dirname "$0")/common.sh"
OTHER=
trap 'kill -KILL "$PID" $OTHER 2>/dev/null; rm -rf "$WORK"' EXIT

# stalled COMMAND...: runs it while the game is stopped, then lets the game go on.
stalled() {
  kill -STOP "$PID"
  sleep 0.3
  "$@"
  sleep 0.3
  kill -CONT "$PID"
}

python3 "$HERE/player_file.py" zarvok.usr
start_game
wait_pointer 563 290 || give_up "no start-up choice with the pointer on CONTINUE"
xdotool click 1  # only captures the mouse
sleep 0.5
look
check "the capturing click leaves the pointer on CONTINUE" "563 290" "$(pointer_of)"

# The press, the release and the motion arrive together: the release happened on CONTINUE.
stalled xdotool click 1 mousemove_relative -- 0 150
# The main screen: the left column and the empty turn label where the credits panel was.
LEFT_COLUMN=20,200 TURN_LABEL=20,262 CREDITS_PANEL=200,200
main_screen() { look $LEFT_COLUMN $TURN_LABEL $CREDITS_PANEL && [ "$(colours_of | cut -d' ' -f1-2)" = "7 8" ] && [ "$(colours_of | cut -d' ' -f3)" != 3 ]; }
wait_until main_screen || give_up "a quick click on CONTINUE followed by a motion was lost (pointer at $(pointer_of))"
echo "ok: a quick click followed by a motion at once reaches the main screen"
look
read -r X Y <<<"$(pointer_of)"

# The help button clicked, and at once a motion and a click where the help window puts the
# pointer, its next page button: the motion is taken by a poll of its own, so the second click
# is not mistaken for the end of the first; it turns the page.
keypad_to "$X $Y" 82 418
wait_pointer 82 418 || give_up "the keypad did not bring the pointer to the help button"
stalled xdotool click 1 mousemove_relative -- 0 1 click 1
PAGE2_TITLE=326,110
page_two() { pointer_at 298 375 $PAGE2_TITLE && [ "$(colours_of)" = 11 ]; }
if wait_until page_two; then echo "ok: a click at once after the help button turns its page"
else fail "a click at once after the help button did not turn its page (pointer $(pointer_of), colour $(colours_of))"; fi
keypad_to "298 375" 578 370
xdotool click 1
wait_pointer 82 418 || give_up "the help window did not close"
X=82 Y=418

# Another X client's window to take the focus.
xmessage -geometry 200x100+900+700 other >/dev/null 2>&1 &
OTHER=$!
OTHER_WID=$(timeout "$WAIT_LIMIT" xdotool search --sync --onlyvisible --name '^xmessage$' | head -1)
[ -n "$OTHER_WID" ] || give_up "no second window (xmessage) to take the focus"

# While the game stands still: keypad 6 (the pointer 12 pixels right), Shift pressed behind
# it, the focus to the other window, Shift let go there.
stalled eval 'xdotool key KP_Right keydown Shift_L; xdotool windowfocus "$OTHER_WID"; sleep 0.2; xdotool keyup Shift_L'
wait_until eval '[ "$(xdotool getwindowfocus)" = "$OTHER_WID" ]' || fail "the other window never got the focus"
wait_until eval 'xdotool windowfocus "$WID" 2>/dev/null; focused' || give_up "the game's window never got the focus back"
sleep 0.5
look
read -r X1 Y1 <<<"$(pointer_of)"
check "keypad 6 before the focus loss moved the pointer 12 pixels" "$((X + 12)) $Y" "$X1 $Y1"
# Without Shift held in the game, keypad 6 moves 12 pixels again (2 with Shift).
xdotool key KP_Right
wait_until eval '! pointer_at $X1 $Y1' || fail "keypad 6 after the focus came back did nothing"
check "no Shift held after the focus loss: keypad 6 moves 12 pixels" "$((X1 + 12)) $Y1" "$(pointer_of)"

kill -TERM "$PID"
wait_exit || fail "SIGTERM did not end the program"
finish
