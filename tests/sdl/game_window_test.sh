#!/usr/bin/env bash
# Plays the real game in an X server (run under xvfb-run, screen 1280x1024) as a user would,
# with keypad strokes and real mouse events: the start-up choice, a few turns against the
# computer with their drag races, the Hall of Fame, the help pages and the confirmed quit;
# checks the screens' panels in screenshots (Ctrl+F5), then the saved file and the exit.
# usage: game_window_test.sh ZARVOK_BINARY
set -u
ZARVOK=$1
source "$(dirname "$0")/common.sh"
# Keypad 7 (the left button) and a real click of the left mouse button, each held as long as
# a hand holds it.
press() {
  xdotool keydown KP_Home
  sleep 0.05
  xdotool keyup KP_Home
}
mouse_click() {
  xdotool mousedown 1
  sleep 0.1
  xdotool mouseup 1
}

# Seat 1 is the human player, the others are played by the computer; delay factor 1 keeps
# every pause short. The fixed seed makes the run the same every time.
python3 "$HERE/player_file.py" zarvok.usr --types 1,2,2,2 --delay 1 --drag-race 1
# The display libraries leave allocations behind at exit; a sanitizer build is checked for
# leaks by the unit tests, not here.
ZARVOK_SEED=7 start_game

# Start-up: the credits window with the two choices, the pointer on CONTINUE.
CREDITS_PANEL=200,200 UPPER_PANEL=310,60 RESET=176,283 CONTINUE=392,283
wait_pointer 563 290 $CREDITS_PANEL $UPPER_PANEL $RESET $CONTINUE ||
  give_up "no start-up choice with the pointer on CONTINUE"
check "start-up choice: credits panel, upper panel, the two buttons" "3 11 9 9" "$(colours_of)"
keypad_to "563 290" 478 286
look
check "keypad strokes bring the pointer to CONTINUE's middle" "479 286" "$(pointer_of)"
press

# The main screen: the pointer waits on the die; no game yet, so no turn label.
LEFT_COLUMN=20,200 TURN_LABEL=20,262 SEAT1_PANEL=495,350
wait_pointer 82 334 $LEFT_COLUMN $TURN_LABEL $SEAT1_PANEL || give_up "no main screen after CONTINUE"
check "main screen: left column, empty turn label, seat 1's panel" "7 8 12" "$(colours_of)"

# A few turns: the die starts the game with the opening drag race, then three rolls of the
# human player; every other stroke answers where the game put the pointer (a race's OK, a
# car to move, a choice window, a free ride).
SEAT_COUNTERS="401,310 401,335 401,360 401,385"
STARTED=0 ROLLS=0 RACES=0 RACE_COLOURS=
# After a stroke: the screen changed, so the game has answered it.
BEFORE=
answered() { look $SEAT_COUNTERS && ! cmp -s "$BEFORE" "$SHOT"; }
DEADLINE=$((SECONDS + 4 * WAIT_LIMIT))
while [ "$SECONDS" -lt "$DEADLINE" ]; do
  look $SEAT_COUNTERS
  BEFORE=$SHOT
  case "$(pointer_of)" in
    "82 334")
      [ "$STARTED" = 1 ] && [ "$ROLLS" -ge 3 ] && break
      if [ "$STARTED" = 0 ]; then STARTED=1; else ROLLS=$((ROLLS + 1)); fi
      press ;;
    "435 425")
      RACES=$((RACES + 1))
      [ -z "$RACE_COLOURS" ] && RACE_COLOURS=$(colours_of)
      press ;;
    "none none") continue ;;  # busy: the pointer is hidden
    *) press ;;
  esac
  # A stroke that found nothing to press is given again after a while.
  WAIT_LIMIT=10 wait_until answered

done
check "three rolls of the human player" 3 "$ROLLS"
if [ "$RACES" -ge 1 ]; then echo "ok: drag race OK pressed $RACES time(s)"; else fail "no drag race"; fi
check "drag race: the counters in the seats' colours" "12 14 9 2" "$RACE_COLOURS"
look $TURN_LABEL
TURN=$(colours_of)
case "$TURN" in 12 | 14 | 9 | 2) echo "ok: the turn label in a seat's colour ($TURN)" ;;
  *) fail "turn label colour '$TURN'" ;; esac

# The Hall of Fame with the real mouse: the click into the window only captures it, relative
# motion then takes the pointer towards the button, the keypad puts it right, and a real
# click opens it.
xdotool mousemove --window "$WID" 900 100 click 1
moved_down_left() {
  xdotool mousemove_relative -- -10 20
  look || return 1
  read -r MX MY <<<"$(pointer_of)"
  [ "$MX" != none ] && [ "$MX" -lt 82 ] && [ "$MY" -gt 334 ]
}
wait_until moved_down_left
MOUSED=$(pointer_of)
read -r MX MY <<<"$MOUSED"
if [ "$MX" != none ] && [ "$MX" -lt 82 ] && [ "$MY" -gt 334 ]; then echo "ok: the mouse moved the pointer ($MOUSED)"
else fail "relative mouse motion left the pointer at '$MOUSED'"; fi
[ "$MX" != none ] && keypad_to "$MOUSED" 30 451
mouse_click
HOF_CONTINUE=395,160 HOF_LOWER=371,330 HOF_HEADING=310,60
wait_pointer 431 169 $HOF_CONTINUE $HOF_LOWER $HOF_HEADING || give_up "no Hall of Fame"
check "Hall of Fame: continue box, lower and heading windows" "7 7 7" "$(colours_of)"
mouse_click  # the pointer waits on "Click here to Continue"
wait_pointer 43 462 $HOF_LOWER || give_up "the Hall of Fame did not close"
check "the board is back under the Hall of Fame" 0 "$(colours_of)"
xdotool key ctrl+F10  # the mouse goes back to the desktop; the keypad goes on

# The help window: page 1, then the next page button under the pointer, then close.
PAGE_BODY=155,340 TITLE_BAR=265,110 PAGE_LABEL=320,367
keypad_to "43 462" 69 402
press
wait_pointer 298 375 $PAGE_BODY $TITLE_BAR $PAGE_LABEL || give_up "no help window"
check "help page 1: body, title bar, page label" "3 7 11" "$(colours_of)"
PAGE1=$SHOT
press
other_page() { pointer_at 298 375 $PAGE_BODY $TITLE_BAR $PAGE_LABEL && ! cmp -s "$PAGE1" "$SHOT"; }
wait_until other_page || give_up "the help window closed or stayed on page 1"
check "help page 2: body, title bar, page label" "3 7 11" "$(colours_of)"
if cmp -s "$PAGE1" "$SHOT"; then fail "the next page button left page 1 as it was"
else echo "ok: the next page button shows another page"; fi
keypad_to "298 375" 578 370
press
wait_pointer 82 418 $PAGE_BODY || give_up "the help window did not close"
check "the help window closed" 7 "$(colours_of)"

# Quit: the door button, then OK of the quit window (the pointer waits on it).
keypad_to "82 418" 69 446
press
wait_pointer 579 289 $CREDITS_PANEL || give_up "no quit window"
check "quit window: the credits panel" 3 "$(colours_of)"
press
wait_exit || fail "OK of the quit window did not end the program"
check "exit code after the quit" 1 "$EXIT"
check "the quit message" "Zarvok V2.0" "$(tail -1 stdout.txt)"
check "the player file is saved whole" 792 "$(stat -c %s zarvok.usr 2>/dev/null)"
byte() { od -An -tu1 -j "$1" -N 1 zarvok.usr | tr -d ' '; }
CURRENT=$(byte 94)
case "$CURRENT" in 1 | 2 | 3 | 4) echo "ok: the game in progress is saved (seat $CURRENT to play)" ;;
  *) fail "current player '$CURRENT' in the saved file" ;; esac
DICE=$(od -An -td2 -j 65 -N 12 zarvok.usr | tr -s ' ' | sed 's/^ //')
case "$DICE" in
  "1 2 3 4 5 6") fail "seat 1's dice history is still the new file's" ;;
  [1-6]" "[1-6]" "[1-6]" "[1-6]" "[1-6]" "[1-6]) echo "ok: seat 1's last rolls are saved ($DICE)" ;;
  *) fail "seat 1's dice history '$DICE'" ;;
esac

echo "stdout: $(tr '\n' '|' <stdout.txt)"
finish
