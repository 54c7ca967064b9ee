#!/usr/bin/env bash
# Checks the English catalogue translations/lorvan_en.ts against the texts
# marked in src (LV_TEXT, and tr() in the Qt code). lupdate reads src into a
# temporary copy of the catalogue; the check fails when an entry has no
# finished translation, when an entry's text is gone from the code (vanished
# or obsolete), or when the copy differs from the catalogue at all (it is not
# up to date). The program's Dutch texts are the source language.
#
#   bash scripts/check-translations.sh            check
#   bash scripts/check-translations.sh --update   bring the catalogue up to date
#                                                 (new entries then await
#                                                 their translation)
#
# lupdate is taken from $LUPDATE, else from Qt's tool folder or the PATH.
set -euo pipefail
cd "$(dirname "$0")/.."

catalogue=translations/lorvan_en.ts
lupdate="${LUPDATE:-}"
if [ -z "$lupdate" ]; then
    for candidate in /usr/lib/qt6/bin/lupdate /usr/lib/qt6/libexec/lupdate "$(command -v lupdate || true)"; do
        if [ -n "$candidate" ] && [ -x "$candidate" ]; then
            lupdate="$candidate"
            break
        fi
    done
fi
if [ -z "$lupdate" ]; then
    echo "check-translations: lupdate not found (Debian: qt6-l10n-tools)" >&2
    exit 2
fi

# Locations are left out, so that moving code does not change the catalogue.
run_lupdate() {
    local log
    log=$(mktemp)
    if ! "$lupdate" -recursive src -tr-function-alias QT_TR_NOOP+=LV_TEXT -locations none \
        -source-language nl -target-language en "$@" >"$log" 2>&1; then
        cat "$log" >&2
        rm -f "$log"
        return 1
    fi
    rm -f "$log"
}

if [ "${1:-}" = "--update" ]; then
    run_lupdate -no-obsolete -ts "$catalogue"
    echo "check-translations: $catalogue updated"
    exit 0
fi

work=$(mktemp -d)
trap 'rm -rf "$work"' EXIT
copy="$work/$(basename "$catalogue")"
cp "$catalogue" "$copy"
run_lupdate -ts "$copy"

status=0
report() {
    local what="$1" pattern="$2"
    local found
    found=$(grep -c -E "$pattern" "$copy" || true)
    if [ "$found" -gt 0 ]; then
        echo "check-translations: $found $what entr(y/ies):" >&2
        grep -B2 -E "$pattern" "$copy" | grep '<source>' | sed 's/^ */    /' >&2
        status=1
    fi
}
report "unfinished" '<translation type="unfinished"|<translation></translation>|<translation/>'
report "vanished" '<translation type="vanished"'
report "obsolete" '<translation type="obsolete"'
if [ "$status" -eq 0 ] && ! diff -u "$catalogue" "$copy" >"$work/diff"; then
    echo "check-translations: $catalogue is not up to date with src:" >&2
    cat "$work/diff" >&2
    status=1
fi
if [ "$status" -ne 0 ]; then
    echo "check-translations: run 'bash scripts/check-translations.sh --update', then translate" >&2
    exit "$status"
fi
echo "check-translations: $(grep -c '<message>' "$catalogue") texts, all translated"
