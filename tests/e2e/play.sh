#!/usr/bin/env bash
# Plays the real program under Xvfb by keyboard alone: rolls move the reels, the header
# cycles, the Top 10 opens from its key, and a game is played at the highest bet until the
# money runs out and the Top 10 list takes a name. Then the window is closed.
# Usage: play.sh PROGRAM SEND-WM-CLOSE DATA-DIR
here=$(cd "$(dirname "$0")" && pwd)
source "$here/lib.sh"
program=$1 closer=$2 data=$3

# md5 of a part of the screen: "W H X Y" of the window-relative area.
area_hash() {
    import -window root -crop "$1x$2+$((WX + $3))+$((WY + $4))" rgb:- 2>/dev/null | md5sum | cut -d' ' -f1
}
key() { xdotool key --clearmodifiers "$@"; }

start_xvfb
# What the player would hear goes to a file: 44.1 kHz, 16-bit stereo.
export SDL_AUDIODRIVER=disk SDL_DISKAUDIOFILE="$E2E_TMP/heard.raw"
play="$E2E_TMP/play"; mkdir -p "$play"; cp "$data"/Rullat.txt "$data"/*.wav "$play"/
start_app "$play" "$program"
id=$(wait_window "Orvanta Luckwell") || { fail "main window never appeared"; cat "$E2E_TMP/app.log"; finish; }
sleep 0.5
read -r WX WY _ _ < <(geometry "$id")
xdotool windowfocus --sync "$id" 2>/dev/null

reels=$(area_hash 182 194 8 24)
key r; sleep 2.5
[ "$(area_hash 182 194 8 24)" != "$reels" ] && pass "r rolls the reels" || fail "the reels did not move after r"
reels=$(area_hash 182 194 8 24)
key Return; sleep 2.5
[ "$(area_hash 182 194 8 24)" != "$reels" ] && pass "Enter rolls the reels" || fail "the reels did not move after Enter"

title=$(area_hash 200 16 30 0)
key h; sleep 0.3
[ "$(area_hash 200 16 30 0)" != "$title" ] && pass "h changes the header" || fail "the header did not change after h"
key c c; sleep 0.3

# "§" is not on the test display's keymap: xdotool maps it onto a spare key for the moment
# of the press, and a busy program can read the key after the mapping is gone. So the key
# is tried again, a few times, until the list is there.
list=""
for _ in 1 2 3; do
    xdotool windowfocus --sync "$id" 2>/dev/null
    key section
    list=$(wait_window "TOP 10 of Orvanta Luckwell" 4) && break
done
if [ -n "$list" ]; then
    pass "§ opens the Top 10"
    screenshot top10
    # Without a window manager the new window may not have the keyboard yet on a busy machine.
    timeout 5 xdotool windowfocus --sync "$list" 2>/dev/null
    key Escape
    gone=no
    for _ in $(seq 50); do
        xdotool search --onlyvisible --name "^TOP 10 of Orvanta Luckwell\$" >/dev/null 2>&1 || { gone=yes; break; }
        sleep 0.1
    done
    [ "$gone" = yes ] && pass "Escape closes the Top 10" || fail "Escape did not close the Top 10"
else
    fail "§ did not open the Top 10"
fi

# A whole game at the highest bet, until the money runs out and the list opens.
xdotool windowfocus --sync "$id" 2>/dev/null
key b b b b
over=""
for _ in $(seq 120); do
    key r; sleep 1.4
    if list=$(wait_window "TOP 10 of Orvanta Luckwell" 0.2); then over=yes; break; fi
done
if [ -n "$over" ]; then
    pass "the game ends in the Top 10"
    screenshot game-over
    xdotool windowfocus --sync "$list" 2>/dev/null
    key ctrl+a; xdotool type --delay 20 "Keyboard Player"
    key Return; sleep 0.3; key Return; sleep 0.5
    # A score too small for the list keeps Add disabled: Escape closes, asking nothing.
    xdotool search --onlyvisible --name "^TOP 10 of Orvanta Luckwell\$" >/dev/null 2>&1 && { key Escape; sleep 0.5; }
    xdotool search --onlyvisible --name "^TOP 10 of Orvanta Luckwell\$" >/dev/null 2>&1 \
        && fail "the Top 10 stayed open" || pass "the Top 10 closes and a new game starts"
    screenshot new-game
else
    fail "the money never ran out"
fi

"$closer" "$id"
wait_exit 10
[ "$EXIT_CODE" = 0 ] && pass "close request ends the program" || fail "after close: $EXIT_CODE"
peak=$(sox -t raw -r 44100 -e signed -b 16 -c 2 "$SDL_DISKAUDIOFILE" -n stat 2>&1 | awk '/Maximum amplitude/ {print $3}')
awk -v p="${peak:-0}" 'BEGIN { exit !(p > 0.2 && p < 1.0) }' && pass "the game was heard (peak $peak)" || fail "no sound heard (peak ${peak:-none})"
ini="$XDG_CONFIG_HOME/Orvanta.ini"
n=$(grep -cE '^TOP10[0-9](Result)?=' "$ini" 2>/dev/null)
[ "$n" = 20 ] && pass "the Top 10 is stored" || fail "Top 10 keys stored: ${n:-none}"
finish
