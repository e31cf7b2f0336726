#!/usr/bin/env bash
# The real program in Finnish (LANGUAGE=fi) under Xvfb: the help speaks Finnish and English
# elsewhere; one roll moves the reels; the menu opens and its Finnish access keys open the
# settings window and About, whose titles are Finnish; the Top 10 opens from its key.
# Usage: finnish.sh PROGRAM SEND-WM-CLOSE DATA-DIR
here=$(cd "$(dirname "$0")" && pwd)
source "$here/lib.sh"
program=$1 closer=$2 data=$3

area_hash() {
    import -window root -crop "$1x$2+$((WX + $3))+$((WY + $4))" rgb:- 2>/dev/null | md5sum | cut -d' ' -f1
}
key() { xdotool key --clearmodifiers "$@"; }
wait_menu() {
    local end=$((SECONDS + ${1:-10}))
    until [ "$(xdotool search --onlyvisible --classname . 2>/dev/null | wc -l)" -ge 2 ]; do
        [ $SECONDS -ge $end ] && return 1
        sleep 0.1
    done
}
# wait_gone NAME SECONDS: waits until no visible window has that name.
wait_gone() {
    local end=$((SECONDS + $2))
    while xdotool search --onlyvisible --name "^$1\$" >/dev/null 2>&1; do
        [ $SECONDS -ge $end ] && return 1
        sleep 0.1
    done
}
open_menu() {
    xdotool windowfocus --sync "$id" 2>/dev/null
    xdotool mousemove $((WX + 150)) $((WY + 8)) click 3
    wait_menu 10
}

help=$(LANGUAGE=fi "$program" --help)
case "$help" in "Käyttö: orvanta-luckwell"*) pass "--help is Finnish under LANGUAGE=fi" ;;
    *) fail "--help under LANGUAGE=fi: $(echo "$help" | head -n 1)" ;; esac
help=$(env -u LANGUAGE -u LC_ALL -u LC_MESSAGES LANG=fi_FI.UTF-8 "$program" --help 2>/dev/null)
case "$help" in "Käyttö:"*) pass "--help is Finnish in a Finnish locale" ;;
    *) fail "--help in fi_FI: $(echo "$help" | head -n 1)" ;; esac
for lang in en de en:fi; do
    help=$(LANGUAGE=$lang "$program" --help)
    case "$help" in "Usage: orvanta-luckwell"*) pass "--help is English under LANGUAGE=$lang" ;;
        *) fail "--help under LANGUAGE=$lang: $(echo "$help" | head -n 1)" ;; esac
done
help=$(env -u LANGUAGE -u LC_MESSAGES -u LANG LC_ALL=C "$program" --help)
case "$help" in "Usage: orvanta-luckwell"*) pass "--help is English in the C locale" ;;
    *) fail "--help in the C locale: $(echo "$help" | head -n 1)" ;; esac

start_xvfb
export LANGUAGE=fi
play="$E2E_TMP/play"; mkdir -p "$play"; cp "$data"/Rullat.txt "$data"/*.wav "$play"/
start_app "$play" "$program"
id=$(wait_window "Orvanta Luckwell") || { fail "main window never appeared"; cat "$E2E_TMP/app.log"; finish; }
sleep 0.5
read -r WX WY _ _ < <(geometry "$id")
xdotool windowfocus --sync "$id" 2>/dev/null
screenshot main

reels=$(area_hash 182 194 8 24)
key r; sleep 2.5
[ "$(area_hash 182 194 8 24)" != "$reels" ] && pass "r rolls the reels" || fail "the reels did not move after r"
screenshot rolled

if open_menu; then
    pass "the title opens the menu"
    screenshot menu
    key a # "&Asetukset..."
    if settings=$(wait_window "Asetukset" 10); then
        pass "the menu's A opens the settings window, titled in Finnish"
        sleep 0.5
        screenshot settings
        xdotool windowfocus --sync "$settings" 2>/dev/null
        key alt+s # "&Sulje"
        wait_gone "Asetukset" 10 && pass "Alt+S (Sulje) closes the settings window" \
            || fail "the settings window stayed open after Alt+S"
    else
        fail "the menu's A did not open the settings window"
    fi
else
    fail "a right click on the title opened no menu"
fi

if open_menu; then
    key t # "&Tietoja..."
    if about=$(wait_window "Tietoja" 10); then
        pass "the menu's T opens About, titled in Finnish"
        sleep 0.5
        screenshot about
        xdotool windowfocus --sync "$about" 2>/dev/null
        key Return
        wait_gone "Tietoja" 10 && pass "Enter closes About" || fail "About stayed open"
    else
        fail "the menu's T did not open About"
    fi
fi

list=""
for _ in 1 2 3; do
    xdotool windowfocus --sync "$id" 2>/dev/null
    key section
    list=$(wait_window "Orvanta Luckwellin TOP 10" 4) && break
done
if [ -n "$list" ]; then
    pass "§ opens the Top 10, titled in Finnish"
    screenshot top10
    timeout 5 xdotool windowfocus --sync "$list" 2>/dev/null
    key Escape
    wait_gone "Orvanta Luckwellin TOP 10" 5 || fail "Escape did not close the Top 10"
else
    fail "§ did not open the Top 10"
fi

"$closer" "$id"
wait_exit 10
[ "$EXIT_CODE" = 0 ] && pass "the game ends on a close" || fail "the game did not end: $EXIT_CODE"
finish
