#!/usr/bin/env bash
# The real program under Xvfb: it opens borderless, 305 x 273, centred; a close request
# writes all thirteen settings; without the reel file it explains and ends, writing nothing.
# Usage: startup.sh PROGRAM SEND-WM-CLOSE DATA-DIR
here=$(cd "$(dirname "$0")" && pwd)
source "$here/lib.sh"
program=$1 closer=$2 data=$3

start_xvfb
play="$E2E_TMP/play"; mkdir -p "$play"; cp "$data"/Rullat.txt "$data"/*.wav "$play"/

start_app "$play" "$program"
if id=$(wait_window "Orvanta Luckwell"); then
    wait_drawn "$id" || fail "the main window was never drawn"
    read -r x y w h < <(geometry "$id")
    [ "$w x $h" = "305 x 273" ] && pass "window is 305 x 273" || fail "window is $w x $h"
    [ "$x,$y" = "359,247" ] && pass "window is centred" || fail "window at $x,$y, not 359,247"
    screenshot startup
    "$closer" "$id"
    wait_exit 10
    [ "$EXIT_CODE" = 0 ] && pass "close request ends the program" || fail "after close: $EXIT_CODE"
    ini="$XDG_CONFIG_HOME/Orvanta.ini"
    keys=$(grep -cE '^(SkinName|SkinFile|SkinDir|FontName|FontSize|FontBold|FontItalic|Header|Color|TextColor|Quit|Sound|Pad)=' "$ini" 2>/dev/null)
    [ "$keys" = 13 ] && pass "thirteen settings written" || fail "settings written: ${keys:-none}"
    grep -q '^\[Luckwell\]' "$ini" 2>/dev/null && pass "settings in their section" || fail "no [Luckwell] section"
else
    fail "main window never appeared"; cat "$E2E_TMP/app.log"
fi

rm -f "$XDG_CONFIG_HOME/Orvanta.ini"
empty="$E2E_TMP/empty"; mkdir -p "$empty"
start_app "$empty" "$program"
if id=$(wait_window "Orvanta Luckwell"); then
    wait_drawn "$id" || fail "the message was never drawn"
    read -r x y w h < <(geometry "$id")
    [ "$w x $h" != "305 x 273" ] && pass "a message, not the machine, appears" || fail "the machine opened without its reel file"
    # Nothing of the machine behind it, not even a window that is made and never painted.
    machine=$(xwininfo -root -tree | grep -c ' 305x273+')
    [ "$machine" = 0 ] && pass "no machine window behind the message" || fail "a machine window was made behind the message"
    # (within a frame's height or so: where the dialog sits is the toolkit's placement)
    cx=$(( x + w / 2 - 512 )) cy=$(( y + h / 2 - 384 ))
    [ "${cx#-}" -le 32 ] && [ "${cy#-}" -le 64 ] \
        && pass "the message stands in the middle of the screen" || fail "the message stands at $x,$y ($w x $h)"
    screenshot missing-reels
    focus "$id"; xdotool key --clearmodifiers Return
    wait_exit 10
    [ "$EXIT_CODE" != running ] && pass "program ends after the message (exit $EXIT_CODE)" || fail "program still running after OK"
    [ ! -e "$XDG_CONFIG_HOME/Orvanta.ini" ] && pass "nothing written" || fail "settings were written"
else
    fail "no message without the reel file"; cat "$E2E_TMP/app.log"
fi
finish
