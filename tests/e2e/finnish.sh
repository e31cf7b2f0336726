#!/usr/bin/env bash
# The real program in Finnish (LANGUAGE=fi) under Xvfb: the help speaks Finnish, and English
# elsewhere; a roll moves the reels; the menu opens, and its Finnish access keys open the
# settings window and About, whose titles are Finnish; the Top 10 opens from its key.
# Usage: finnish.sh PROGRAM SEND-WM-CLOSE DATA-DIR
here=$(cd "$(dirname "$0")" && pwd)
source "$here/lib.sh"
program=$1 closer=$2 data=$3

key() { xdotool key --clearmodifiers "$@"; }
reels() { area_hash 182 194 8 24; }
# The reels' top row, clear of the blink of a win over the middle row: still means stopped.
top_row() { area_hash 182 60 8 24; }
open_menu() {
    focus "$id"
    xdotool mousemove $((WX + 150)) $((WY + 8)) click 3
    wait_menu
}
# help_starts WORDS ENV...: the first line of --help under the environment ENV... begins so.
help_starts() {
    local want=$1
    shift
    case "$(env "$@" "$program" --help 2>/dev/null | head -n 1)" in "$want"*) return 0 ;; esac
    return 1
}

help_starts "Käyttö: orvanta-luckwell" LANGUAGE=fi && pass "--help is Finnish under LANGUAGE=fi" \
    || fail "--help is not Finnish under LANGUAGE=fi"
help_starts "Käyttö:" -u LANGUAGE -u LC_ALL -u LC_MESSAGES LANG=fi_FI.UTF-8 \
    && pass "--help is Finnish in a Finnish locale" || fail "--help is not Finnish with LANG=fi_FI.UTF-8"
for lang in en de en:fi; do
    help_starts "Usage: orvanta-luckwell" LANGUAGE=$lang && pass "--help is English under LANGUAGE=$lang" \
        || fail "--help is not English under LANGUAGE=$lang"
done
help_starts "Usage: orvanta-luckwell" -u LANGUAGE -u LC_MESSAGES -u LANG LC_ALL=C \
    && pass "--help is English in the C locale" || fail "--help is not English in the C locale"

start_xvfb
play="$E2E_TMP/play"; mkdir -p "$play"; cp "$data"/Rullat.txt "$data"/*.wav "$play"/
LANGUAGE=fi start_app "$play" "$program"
id=$(wait_window "Orvanta Luckwell") || { fail "main window never appeared"; cat "$E2E_TMP/app.log"; finish; }
wait_drawn "$id" || { fail "the main window was never drawn"; finish; }
read -r WX WY _ _ < <(geometry "$id")
focus "$id"
screenshot main

before=$(reels)
key r
wait_changed 20 "$before" reels && pass "r rolls the reels" || fail "the reels did not move after r"
wait_steady 30 1 top_row >/dev/null || fail "the reels did not stop"
screenshot rolled

if open_menu; then
    pass "the title opens the menu"
    screenshot menu
    key a # "&Asetukset..."
    if settings=$(wait_window "Asetukset"); then
        pass "the menu's A opens the settings window, titled in Finnish"
        wait_drawn "$settings"
        screenshot settings
        focus "$settings"
        key alt+s # "&Sulje"
        wait_gone "Asetukset" && pass "Alt+S (Sulje) closes the settings window" \
            || fail "the settings window stayed open after Alt+S"
    else
        fail "the menu's A did not open the settings window"
    fi
else
    fail "a right click on the title opened no menu"
fi

if open_menu; then
    key t # "&Tietoja..."
    if about=$(wait_window "Tietoja"); then
        pass "the menu's T opens About, titled in Finnish"
        wait_drawn "$about"
        screenshot about
        focus "$about"
        key Return
        wait_gone "Tietoja" && pass "Enter closes About" || fail "About stayed open"
    else
        fail "the menu's T did not open About"
    fi
fi

focus "$id"
key section
if list=$(wait_window "Orvanta Luckwellin TOP 10" 20); then
    pass "§ opens the Top 10, titled in Finnish"
    wait_drawn "$list"
    screenshot top10
    focus "$list"
    key Escape
    wait_gone "Orvanta Luckwellin TOP 10" || fail "Escape did not close the Top 10"
else
    fail "§ did not open the Top 10"
fi

"$closer" "$id"
wait_exit 10
[ "$EXIT_CODE" = 0 ] && pass "the game ends on a close" || fail "the game did not end: $EXIT_CODE"
finish
