#!/usr/bin/env bash
# The window's own controls in the real program under Xvfb: the title drags the window by the
# pointer's travel and stops at the screen's edge, a right click on the title opens the menu,
# whose entries open the paytable and the keyboard help from the keyboard, the game rolls with
# the help open, and "X" ends the program with the settings written.
# Usage: window.sh PROGRAM SEND-WM-CLOSE DATA-DIR
here=$(cd "$(dirname "$0")" && pwd)
source "$here/lib.sh"
program=$1 data=$3

# md5 of a part of the screen: "W H X Y" of the window-relative area.
area_hash() {
    import -window root -crop "$1x$2+$((WX + $3))+$((WY + $4))" rgb:- 2>/dev/null | md5sum | cut -d' ' -f1
}
place() { read -r WX WY _ _ < <(geometry "$id"); }
# drag DX DY STEPS: a left-button drag on the title from 100 pixels in, in equal steps.
drag() {
    xdotool mousemove $((WX + 100)) $((WY + 8)) mousedown 1
    for _ in $(seq "$3"); do xdotool mousemove_relative -- "$1" "$2"; sleep 0.03; done
    xdotool mouseup 1; sleep 0.3
}
gone() { ! xdotool search --onlyvisible --name "^$1\$" >/dev/null 2>&1; }

start_xvfb
play="$E2E_TMP/play"; mkdir -p "$play"; cp "$data"/Rullat.txt "$data"/*.wav "$play"/
start_app "$play" "$program"
id=$(wait_window "Orvanta Luckwell") || { fail "main window never appeared"; cat "$E2E_TMP/app.log"; finish; }
sleep 0.5
place
x0=$WX y0=$WY

drag 6 4 10
place
[ "$WX $WY" = "$((x0 + 60)) $((y0 + 40))" ] && pass "the title drags the window by the pointer's travel" \
    || fail "dragged by 60,40 from $x0,$y0 to $WX,$WY"
drag 25 0 40
place
[ "$WX" = $((1024 - 305)) ] && [ "$WY" = $((y0 + 40)) ] && pass "the drag stops flush with the right edge" \
    || fail "dragged past the right edge to $WX,$WY"

xdotool mousemove $((WX + 150)) $((WY + 8)) click 3; sleep 0.5
screenshot menu
xdotool key w
if table=$(wait_window "Winning combinations" 5); then
    pass "the menu opens the paytable from the keyboard"
    screenshot paytable
    xdotool windowfocus --sync "$table" 2>/dev/null
    xdotool key Return; sleep 0.5
    gone "Winning combinations" && pass "Enter closes the paytable" || fail "the paytable stayed open after Enter"
else
    fail "the paytable did not open from the menu"
fi

xdotool mousemove $((WX + 150)) $((WY + 8)) click 3; sleep 0.5
xdotool key k
if wait_window "Keys" 5 >/dev/null; then
    pass "the menu opens the keyboard help"
    reels=$(area_hash 182 194 8 24)
    xdotool mousemove $((WX + 275)) $((WY + 240)) click 1; sleep 2.5
    [ "$(area_hash 182 194 8 24)" != "$reels" ] && pass "the game rolls with the keyboard help open" \
        || fail "Roll did nothing with the keyboard help open"
    gone "Keys" && fail "the keyboard help closed when the game rolled" || pass "the keyboard help stays open"
    screenshot keys
else
    fail "the keyboard help did not open from the menu"
fi

xdotool mousemove $((WX + 296)) $((WY + 8)); sleep 0.2
xdotool click 1
wait_exit 10
[ "$EXIT_CODE" = 0 ] && pass "X ends the program" || fail "after X: $EXIT_CODE"
ini="$XDG_CONFIG_HOME/Orvanta.ini"
grep -q '^Header=' "$ini" 2>/dev/null && pass "the settings are written" || fail "no settings in $ini"
finish
