#!/usr/bin/env bash
# Every translation is complete and current: each .ts file, brought up to date with the code
# in a copy (the checked-in file is left alone), holds no unfinished entry, so no text a player
# sees falls back to English, and it holds as many texts as the code.
# Usage: translations.sh SOURCE-DIR LUPDATE LRELEASE
set -u
src=$1 lupdate=$2 lrelease=$3
tmp=$(mktemp -d); trap 'rm -rf "$tmp"' EXIT
failures=0 passes=0
fail() { echo "FAIL: $*"; failures=$((failures + 1)); }
pass() { echo "ok: $*"; passes=$((passes + 1)); }

dirs=()
for d in app rules presentation platform core controls side appearance; do
    [ -d "$src/$d" ] && dirs+=("$src/$d")
done
for ts in "$src"/translations/*.ts; do
    name=$(basename "$ts")
    cp "$ts" "$tmp/$name"
    if ! "$lupdate" -silent -no-obsolete -locations none "${dirs[@]}" -ts "$tmp/$name" >"$tmp/lupdate.log" 2>&1; then
        fail "$name: lupdate: $(cat "$tmp/lupdate.log")"
        continue
    fi
    # The code's texts and the file's, counted: a text the code has dropped leaves the count.
    if [ "$(grep -c '<message' "$ts")" -eq "$(grep -c '<message' "$tmp/$name")" ]; then
        pass "$name holds the texts of the code"
    else
        fail "$name is not current with the code (cmake --build BUILD --target update_translations)"
    fi
    out=$("$lrelease" "$tmp/$name" -qm "$tmp/${name%.ts}.qm" 2>&1)
    echo "$out"
    if echo "$out" | grep -q ' 0 unfinished' && ! echo "$out" | grep -qi 'untranslated'; then
        pass "$name: no unfinished entry"
    else
        fail "$name has unfinished entries"
    fi
done
echo "$passes passed, $failures failed"
[ "$failures" -eq 0 ]
