#!/usr/bin/env bash
# Warnings are errors when the build is configured with -DLUCKWELL_WERROR=ON, whatever the
# environment holds, and whenever CI is set, as before; otherwise they are only warnings.
# Usage: warnings_as_errors.sh SOURCE-DIR
set -u
src=$1
tmp=$(mktemp -d)
trap 'rm -rf "$tmp"' EXIT
failures=0

# expect NAME yes|no [VAR=value ...] -- [cmake arguments ...]
expect() {
    local name=$1 want=$2
    shift 2
    local vars=()
    while [ "$1" != "--" ]; do vars+=("$1"); shift; done
    shift
    local dir="$tmp/$name"
    if ! env -u CI "${vars[@]}" cmake -S "$src" -B "$dir" -G Ninja -DLUCKWELL_TESTS=OFF "$@" >"$dir.log" 2>&1; then
        echo "FAIL: $name: configure failed"; cat "$dir.log"; failures=$((failures + 1)); return
    fi
    local got=no
    # -Werror itself; the hardening's -Werror=format-security is one warning, always an error.
    grep -qE -- '-Werror( |")' "$dir/compile_commands.json" && got=yes
    if [ "$got" = "$want" ]; then echo "ok: $name"; else echo "FAIL: $name: -Werror $got, wanted $want"; failures=$((failures + 1)); fi
}

expect plain no --
expect asked yes -- -DLUCKWELL_WERROR=ON
expect ci yes CI=true --
expect ci-not-asked yes CI=true -- -DLUCKWELL_WERROR=OFF
[ "$failures" -eq 0 ]
