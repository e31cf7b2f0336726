#!/usr/bin/env bash
# Plays the real program under Xvfb by keyboard alone: rolls move the reels, the header
# cycles, the Top 10 opens from its key, and a game is played at the highest bet until the
# money runs out and the Top 10 list takes a name. Then the window is closed.
# Usage: play.sh PROGRAM SEND-WM-CLOSE DATA-DIR
here=$(cd "$(dirname "$0")" && pwd)
source "$here/lib.sh"
program=$1 closer=$2 data=$3

key() { xdotool key --clearmodifiers "$@"; }
# The window's parts, as "W H X Y" relative to its corner: the reels, their top row (clear of
# the blink of a win over the middle row), the money counter, the header line.
reels() { area_hash 182 194 8 24; }
top_row() { area_hash 182 60 8 24; }
money() { area_hash 26 16 276 22; }
header() { area_hash 200 16 30 0; }
# still: waits until the reels have stood still for a second: the spin is over. A spin moves
# them every few milliseconds; the second is for a busy machine that stops the game a while.
still() { wait_steady 30 1 top_row >/dev/null; }

start_xvfb
# What the player would hear goes to a file: 44.1 kHz, 16-bit stereo.
export SDL_AUDIODRIVER=disk SDL_DISKAUDIOFILE="$E2E_TMP/heard.raw"
play="$E2E_TMP/play"; mkdir -p "$play"; cp "$data"/Rullat.txt "$data"/*.wav "$play"/
start_app "$play" "$program"
id=$(wait_window "Orvanta Luckwell") || { fail "main window never appeared"; cat "$E2E_TMP/app.log"; finish; }
wait_drawn "$id" || { fail "the main window was never drawn"; finish; }
read -r WX WY _ _ < <(geometry "$id")
focus "$id"

# Each roll is seen in the reels that move and in the bet taken from the money; the next key
# waits for the spin to end, as a roll asked for during a spin is ignored.
before=$(reels) cash=$(money)
key r
wait_changed 20 "$before" reels && wait_changed 5 "$cash" money && pass "r rolls the reels" \
    || fail "the reels did not move after r"
still || fail "the reels did not stop after r"
before=$(reels) cash=$(money)
key Return
wait_changed 20 "$before" reels && wait_changed 5 "$cash" money && pass "Enter rolls the reels" \
    || fail "the reels did not move after Enter"
still || fail "the reels did not stop after Enter"

title=$(header)
key h
wait_changed 10 "$title" header && pass "h changes the header" || fail "the header did not change after h"
key c c # h and c step the header on, through all three modes: back to the game's title

key section
if list=$(wait_window "TOP 10 of Orvanta Luckwell" 20); then
    pass "§ opens the Top 10"
    screenshot top10
    focus "$list"
    key Escape
    wait_gone "TOP 10 of Orvanta Luckwell" && pass "Escape closes the Top 10" || fail "Escape did not close the Top 10"
else
    fail "§ did not open the Top 10"
fi

# A whole game at the highest bet, until the money runs out and the list opens. r is pressed
# at the pace of the wait's look for the list, ten times a second: the program ignores it while
# the reels spin, so the game goes on as fast as they do.
focus "$id"
key b b b b
over=""
game_over() { list=$(visible "TOP 10 of Orvanta Luckwell") || { key r; false; }; }
wait_until 240 game_over && over=yes
if [ -n "$over" ]; then
    pass "the game ends in the Top 10"
    screenshot game-over
    focus "$list"
    # Enter adds the name when the score is good enough, and then closes the list; a score too
    # small for the list keeps Add disabled and Enter does nothing, and Escape closes, asking
    # nothing. The keys arrive in order: an Escape after a closed list goes to the main window,
    # which has no command on it.
    key ctrl+a; xdotool type --delay 20 "Keyboard Player"
    key Return Return Escape
    wait_gone "TOP 10 of Orvanta Luckwell" && pass "the Top 10 closes and a new game starts" \
        || fail "the Top 10 stayed open"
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
