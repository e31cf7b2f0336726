#!/usr/bin/env bash
# The command line of the real program, with no display, no window system and no sound
# device at all: the odds command prints the figures of the shipped strips, as text and as
# JSON, and a bad file ends it with the game's message and status 1; --help and --version
# print and end with status 0, and an option it does not know ends it with status 2 and the
# usage on standard error. None of them writes any settings.
# Usage: odds.sh PROGRAM DATA-DIR [VERSION]
here=$(cd "$(dirname "$0")" && pwd)
source "$here/lib.sh"
program=$1 data=$2 version=${3:-}
unset DISPLAY
export SDL_AUDIODRIVER=none

work="$E2E_TMP/work"; mkdir -p "$work"; cp "$data"/Rullat.txt "$work"/

out=$(cd "$work" && "$program" --odds 2>"$E2E_TMP/err"); code=$?
[ "$code" = 0 ] && pass "--odds ends with status 0" || { fail "--odds: status $code"; cat "$E2E_TMP/err"; }
[ ! -s "$E2E_TMP/err" ] && pass "nothing on standard error" || { fail "standard error:"; cat "$E2E_TMP/err"; }
grep -q '^Odds of "Rullat.txt": reels of 15, 12 and 10 fruits, 1800 stop combinations.$' <<<"$out" \
    && pass "heading names the file" || fail "no heading in: $(head -n 3 <<<"$out")"
grep -qE '^Return to player: [0-9]+/[0-9]+ = [0-9.]+% of the stake' <<<"$out" \
    && pass "plain return shown" || fail "no plain return"
grep -qE 'makes the best use of the holds +return [0-9.]+%' <<<"$out" \
    && pass "best-hold return shown" || fail "no best-hold return"
grep -qE '^Can this machine be beaten\? Yes\. The best play, holding on [0-9.]+% of the rolls' <<<"$out" \
    && pass "the headline says whether the machine can be beaten" || fail "no headline: $(sed -n 2,3p <<<"$out")"

json=$("$program" --odds "$work/Rullat.txt" --json 2>&1); code=$?
[ "$code" = 0 ] && pass "--odds FILE --json ends with status 0" || fail "--json: status $code"
case "$json" in
    '{'*'"combinations":1800'*'"bestBetting":{'*'}') pass "JSON carries the figures" ;;
    *) fail "JSON: ${json:0:200}" ;;
esac

help=$("$program" --help); code=$?
[ "$code" = 0 ] && grep -q -- '--odds \[FILE\]' <<<"$help" && pass "--help lists --odds" || fail "--help: $code"

out=$("$program" --version 2>"$E2E_TMP/err"); code=$?
[ "$code" = 0 ] && [ "$out" = "Orvanta Luckwell ${version:-$(sed -n 's/^Orvanta Luckwell //p' <<<"$out")}" ] \
    && [ ! -s "$E2E_TMP/err" ] && pass "--version prints the version: $out" || fail "--version: $code '$out'"
for bad in --bogus -x stray; do
    "$program" "$bad" >"$E2E_TMP/out" 2>"$E2E_TMP/err"; code=$?
    [ "$code" = 2 ] && [ ! -s "$E2E_TMP/out" ] && grep -q -- "$bad" "$E2E_TMP/err" \
        && grep -q -- "--help" "$E2E_TMP/err" && pass "'$bad' is refused with status 2" \
        || { fail "'$bad': status $code"; cat "$E2E_TMP/err"; }
done
grep -q "could not connect to display" "$E2E_TMP/err" && fail "the display was opened" || true

printf '0,1,2\n' >"$work/short.txt"
"$program" --odds "$work/short.txt" >"$E2E_TMP/out" 2>"$E2E_TMP/err"; code=$?
[ "$code" = 1 ] && pass "a bad file ends with status 1" || fail "bad file: status $code"
grep -q "^'short.txt' at directory '$work' is damaged: entry 4 (line 1) is missing" "$E2E_TMP/err" \
    && pass "a bad file gets the game's message" || { fail "message:"; cat "$E2E_TMP/err"; }
[ ! -s "$E2E_TMP/out" ] && pass "nothing on standard output" || fail "standard output not empty"

(cd "$E2E_TMP" && "$program" --odds >/dev/null 2>"$E2E_TMP/err"); code=$?
[ "$code" = 1 ] && grep -q "^'Rullat.txt' missing! It should be found at directory '$E2E_TMP'." "$E2E_TMP/err" \
    && pass "a missing file gets the game's message" || { fail "missing file: status $code"; cat "$E2E_TMP/err"; }
[ ! -e "$XDG_CONFIG_HOME/Orvanta.ini" ] && pass "no settings written" || fail "settings written"

[ "$failures" = 0 ]
