#!/usr/bin/env bash
# Builds the Debian package as scripts/package does, in a Release build of its own, and looks
# into it: the layout, the changelog and the manual page, one version everywhere, a stripped
# program linked with the hardening a Debian build gives, a manual page that renders without
# a warning, and lintian --pedantic without an error or a warning (when lintian is installed;
# scripts/package installs it).
# Usage: package.sh SOURCE-DIR BUILD-DIR VERSION
set -u
src=$1 build=$2 version=$3
tmp=$(mktemp -d); trap 'rm -rf "$tmp"' EXIT
failures=0
fail() { echo "FAIL: $*"; failures=$((failures + 1)); }
pass() { echo "ok: $*"; }

deb=$(LUCKWELL_BUILD_DIR="$build" "$src/scripts/package" --no-deps 2>"$tmp/build.log") \
    || { tail -n 40 "$tmp/build.log"; echo "0 passed, 1 failed"; exit 1; }
pass "built $(basename "$deb")"
[ "$(dpkg-deb -f "$deb" Version)" = "$version" ] && pass "the package's version is $version" \
    || fail "package version: $(dpkg-deb -f "$deb" Version)"

dpkg-deb -x "$deb" "$tmp/root"
root=$tmp/root
doc=usr/share/doc/orvanta-luckwell
program=usr/lib/games/orvanta-luckwell/orvanta-luckwell
for f in usr/games/orvanta-luckwell $program usr/share/games/orvanta-luckwell/Rullat.txt \
         usr/share/man/man6/orvanta-luckwell.6.gz $doc/changelog.gz $doc/copyright \
         usr/share/lintian/overrides/orvanta-luckwell; do
    [ -f "$root/$f" ] || fail "not in the package: $f"
done

# One version: the changelog, the metainfo, the manual page and the program's own answer.
head -n 1 <(zcat "$root/$doc/changelog.gz") | grep -q "^orvanta-luckwell ($version) " \
    && pass "the changelog opens with $version" || fail "changelog: $(zcat "$root/$doc/changelog.gz" | head -n 1)"
grep -q "<release version=\"$version\"" "$root"/usr/share/metainfo/*.metainfo.xml \
    && pass "the metainfo's release is $version" || fail "metainfo release"
zcat "$root/usr/share/man/man6/orvanta-luckwell.6.gz" | grep -q "^\.TH ORVANTA-LUCKWELL 6 .*\"Orvanta Luckwell $version\"" \
    && pass "the manual page names $version" || fail "manual page .TH"
out=$(env -u DISPLAY -u WAYLAND_DISPLAY "$root/$program" --version 2>&1)
[ "$out" = "Orvanta Luckwell $version" ] && pass "--version says $version" || fail "--version: $out"

# The manual page renders, and groff has nothing to say about it.
page=$(MANWIDTH=80 man -l "$root/usr/share/man/man6/orvanta-luckwell.6.gz" 2>"$tmp/man.err")
[ ! -s "$tmp/man.err" ] && grep -q "^NAME" <<<"$page" && grep -q -- "--version" <<<"$page" \
    && pass "the manual page renders" || fail "man: $(cat "$tmp/man.err")"
# Every file the page lists under FILES is one the package or the game has.
grep -q "Rullat.txt" <<<"$page" && grep -q "Orvanta.ini" <<<"$page" && grep -q "orvanta-luckwell/skins" <<<"$page" \
    && pass "the page names the strips, the settings and the skins" || fail "FILES section"

# Stripped, with nothing left that only names the compiler; full RELRO, the stack
# protector and the fortified calls.
file -b "$root/$program" | grep -q ", stripped" && pass "the program is stripped" || fail "not stripped"
sections=$(readelf -SW "$root/$program")
grep -qE ' \.(comment|note) ' <<<"$sections" && fail "a .comment or .note section is left" \
    || pass "no .comment or .note section"
readelf -lW "$root/$program" | grep -q GNU_RELRO && readelf -dW "$root/$program" | grep -qE 'BIND_NOW|FLAGS_1.* NOW' \
    && pass "linked with -z relro -z now" || fail "no full RELRO"
symbols=$(readelf --dyn-syms -W "$root/$program")
grep -q __stack_chk_fail <<<"$symbols" && pass "the stack protector is in" || fail "no stack protector"
# Where the compiler can prove a call safe it leaves it unfortified, so the flags are read
# off every compile line instead.
if [ "$(grep -c '"command":' "$build/compile_commands.json")" = \
     "$(grep -c '"command":.*-D_FORTIFY_SOURCE=2 -fstack-protector-strong' "$build/compile_commands.json")" ]; then
    pass "every file is compiled with -D_FORTIFY_SOURCE=2 -fstack-protector-strong"
else
    fail "a file is compiled without the hardening flags"
fi

if command -v lintian >/dev/null; then
    lintian --display-info --pedantic --display-experimental --show-overrides "$deb" >"$tmp/lintian" 2>&1
    echo "lintian --display-info --pedantic --display-experimental --show-overrides:"
    sed 's/^/    /' "$tmp/lintian"
    if grep -qE '^[EW]: ' "$tmp/lintian"; then
        fail "lintian has errors or warnings"
    else
        pass "lintian --pedantic: no error, no warning"
    fi
    # The one note that stands: every file is compiled fortified (checked above), but the
    # calls the compiler cannot size are left plain, and it finds none it must check.
    known='hardening-no-fortify-functions'
    if grep -E '^[IP]: ' "$tmp/lintian" | grep -vqE ": ($known) "; then
        fail "lintian has a note or a pedantic tag not looked at yet"
    else
        pass "no note or pedantic tag but the known ones"
    fi
else
    echo "lintian is not installed (scripts/package installs it): not run"
fi

if [ "$failures" -eq 0 ]; then echo "1 passed, 0 failed"; exit 0; fi
echo "0 passed, 1 failed"; exit 1
