#!/usr/bin/env bash
# The window's own controls in the real program under Xvfb: the title drags the window by the
# pointer's travel and stops at the screen's edge, a right click on the title opens the menu,
# whose entries open the paytable and the keyboard help from the keyboard, the game rolls with
# the help open, and "X" ends the program with the settings written.
# Usage: window.sh PROGRAM SEND-WM-CLOSE DATA-DIR
here=$(cd "$(dirname "$0")" && pwd)
source "$here/lib.sh"
program=$1 data=$3

place() { read -r WX WY _ _ < <(geometry "$id"); }
# at X Y: succeeds when the main window stands at X,Y.
at() { place; [ "$WX $WY" = "$1 $2" ]; }
# drag DX DY STEPS: a left-button drag on the title from 100 pixels in, in equal steps. The steps
# are paced as a hand moves, so that the game sees each of them as a motion of its own.
drag() {
    xdotool mousemove $((WX + 100)) $((WY + 8)) mousedown 1
    for _ in $(seq "$3"); do xdotool mousemove_relative -- "$1" "$2"; sleep 0.03; done
    xdotool mouseup 1
}
reels() { area_hash 182 194 8 24; }
# The reels' top row, clear of the blink of a win over the middle row: steady for a second
# when the spin is over (a busy machine can stop the game for a while in the middle of one).
top_row() { area_hash 182 60 8 24; }

start_xvfb
play="$E2E_TMP/play"; mkdir -p "$play"; cp "$data"/Rullat.txt "$data"/*.wav "$play"/
start_app "$play" "$program"
id=$(wait_window "Orvanta Luckwell") || { fail "main window never appeared"; cat "$E2E_TMP/app.log"; finish; }
wait_drawn "$id" || { fail "the main window was never drawn"; finish; }
place
x0=$WX y0=$WY

drag 6 4 10
wait_until 10 at $((x0 + 60)) $((y0 + 40))
[ "$WX $WY" = "$((x0 + 60)) $((y0 + 40))" ] && pass "the title drags the window by the pointer's travel" \
    || fail "dragged by 60,40 from $x0,$y0 to $WX,$WY"
drag 25 0 40
wait_until 10 at $((1024 - 305)) $((y0 + 40))
[ "$WX" = $((1024 - 305)) ] && [ "$WY" = $((y0 + 40)) ] && pass "the drag stops flush with the right edge" \
    || fail "dragged past the right edge to $WX,$WY"

xdotool mousemove $((WX + 150)) $((WY + 8)) click 3
wait_menu || fail "a right click on the title opened no menu"
screenshot menu
xdotool key w
if table=$(wait_window "Winning combinations" 5); then
    pass "the menu opens the paytable from the keyboard"
    screenshot paytable
    focus "$table"
    xdotool key Return
    wait_gone "Winning combinations" && pass "Enter closes the paytable" || fail "the paytable stayed open after Enter"
else
    fail "the paytable did not open from the menu"
fi

xdotool mousemove $((WX + 150)) $((WY + 8)) click 3
wait_menu || fail "a right click on the title opened no menu the second time"
xdotool key k
if wait_window "Keys" 5 >/dev/null; then
    pass "the menu opens the keyboard help"
    before=$(reels)
    xdotool mousemove $((WX + 275)) $((WY + 240)) click 1
    wait_changed 20 "$before" reels && pass "the game rolls with the keyboard help open" \
        || fail "Roll did nothing with the keyboard help open"
    wait_steady 30 1 top_row >/dev/null || fail "the reels did not stop"
    hidden "Keys" && fail "the keyboard help closed when the game rolled" || pass "the keyboard help stays open"
    screenshot keys
else
    fail "the keyboard help did not open from the menu"
fi

xdotool mousemove $((WX + 296)) $((WY + 8)) click 1
wait_exit 10
[ "$EXIT_CODE" = 0 ] && pass "X ends the program" || fail "after X: $EXIT_CODE"
ini="$XDG_CONFIG_HOME/Orvanta.ini"
grep -q '^Header=' "$ini" 2>/dev/null && pass "the settings are written" || fail "no settings in $ini"
finish
