#!/usr/bin/env bash
# Installs the build into a staging folder (DESTDIR) under a prefix of its own, checks the
# layout and the desktop metadata, then moves the installed tree and links to its launcher:
# wherever it lies, the launcher starts the program of its own tree in that tree's data
# folder, passing the arguments on untouched.
# Usage: staged.sh BUILD-DIR
set -u
build=$1
tmp=$(mktemp -d); trap 'rm -rf "$tmp"' EXIT
failures=0
fail() { echo "FAIL: $*"; failures=$((failures + 1)); }
pass() { echo "ok: $*"; }

prefix=/opt/luckwell-staged
DESTDIR="$tmp/stage" cmake --install "$build" --prefix "$prefix" >"$tmp/install.log" 2>&1 \
    || { cat "$tmp/install.log"; echo "0 passed, 1 failed"; exit 1; }
root="$tmp/stage$prefix"
id=org.example.orvanta.luckwell
for f in bin/orvanta-luckwell libexec/orvanta-luckwell/orvanta-luckwell \
         share/games/orvanta-luckwell/Rullat.txt share/games/orvanta-luckwell/KeyDown.wav \
         share/applications/$id.desktop share/metainfo/$id.metainfo.xml \
         share/icons/hicolor/scalable/apps/$id.svg share/icons/hicolor/48x48/apps/$id.png \
         share/icons/hicolor/256x256/apps/$id.png share/doc/orvanta-luckwell/copyright \
         share/doc/orvanta-luckwell/changelog.gz share/man/man6/orvanta-luckwell.6.gz; do
    [ -e "$root/$f" ] || fail "not installed: $f"
done
[ -x "$root/bin/orvanta-luckwell" ] && pass "the layout is complete" || fail "the launcher is not executable"
grep -rq "$prefix" "$root/bin" "$root/share/applications" && fail "the install names its prefix" \
    || pass "nothing names the prefix"

# The manual page is found by man from the prefix, and renders without a warning.
page=$(MANPATH="$root/share/man" MANWIDTH=80 man 6 orvanta-luckwell 2>"$tmp/man.err")
[ ! -s "$tmp/man.err" ] && grep -q "^NAME" <<<"$page" && grep -q -- "--odds" <<<"$page" \
    && pass "the manual page is in place and renders" || fail "man 6 orvanta-luckwell: $(cat "$tmp/man.err")"
zcat "$root/share/doc/orvanta-luckwell/changelog.gz" | head -n 1 | grep -q '^orvanta-luckwell (' \
    && pass "the changelog is in place" || fail "changelog.gz does not open with an entry"

out=$(desktop-file-validate "$root/share/applications/$id.desktop" 2>&1)
[ -z "$out" ] && pass "desktop entry is valid" || fail "desktop-file-validate: $out"
# The example domain of the links never resolves, so the validator stays off the network.
out=$(appstreamcli validate --no-net --pedantic "$root/share/metainfo/$id.metainfo.xml" 2>&1)
[ "$out" = "✔ Validation was successful." ] && pass "metainfo is valid" || fail "appstreamcli: $out"

# The real program needs a display; a stand-in tells where and how it was started.
stub() {
    printf '#!/bin/sh\necho "$(pwd)"\nfor a in "$@"; do echo "[$a]"; done\n' >"$1/libexec/orvanta-luckwell/orvanta-luckwell"
}
# started ROOT LAUNCHER: runs LAUNCHER and checks it ran ROOT's program in ROOT's data folder.
started() {
    local want got
    want=$(printf '%s\n[one]\n[two words]\n[]' "$(cd "$1/share/games/orvanta-luckwell" && pwd -P)")
    got=$("$2" one "two words" "" 2>&1)
    [ "$got" = "$want" ] && pass "$3" || fail "$3: got '$got'"
}
stub "$root"
started "$root" "$root/bin/orvanta-luckwell" "the staged launcher starts in the staged data folder"
moved="$tmp/moved here/luckwell"
mkdir -p "$(dirname "$moved")" && mv "$root" "$moved"
started "$moved" "$moved/bin/orvanta-luckwell" "a moved install still finds its data (a blank in the path)"
ln -s "$moved/bin/orvanta-luckwell" "$tmp/link"
started "$moved" "$tmp/link" "a link to the launcher finds the data of the tree it points into"
(cd "$tmp" && PATH="$moved/bin:$PATH" orvanta-luckwell one "two words" "" >"$tmp/by-path" 2>&1)
[ "$(head -n 1 "$tmp/by-path")" = "$(cd "$moved/share/games/orvanta-luckwell" && pwd -P)" ] \
    && pass "found through PATH" || fail "through PATH: $(cat "$tmp/by-path")"

if [ "$failures" -eq 0 ]; then echo "1 passed, 0 failed"; exit 0; fi
echo "0 passed, 1 failed"; exit 1
