#!/usr/bin/env bash
# SPDX-License-Identifier: GPL-3.0-or-later
# Every shipped language is whole: lupdate finds no text in the sources that its .ts file
# lacks (a tr() added without a translation), no entry is unfinished, vanished or empty,
# and lrelease compiles every entry without a warning.
#   check-translations.sh SOURCE_DIR LUPDATE LRELEASE
set -euo pipefail
source_dir=${1:?the source folder}
lupdate=${2:?lupdate}
lrelease=${3:?lrelease}
work=$(mktemp -d)
trap 'rm -rf "$work"' EXIT
status=0
for ts in "$source_dir"/translations/ordano_*.ts; do
    name=$(basename "$ts")
    cp "$ts" "$work/$name"
    report=$("$lupdate" -no-obsolete -locations none "$source_dir/app" -ts "$work/$name" 2>&1)
    if ! grep -q "Found [0-9]* source text(s) (0 new and" <<<"$report"; then
        echo "$name: texts in the sources that it does not translate:"
        echo "$report"
        diff "$ts" "$work/$name" | head -40 || true
        status=1
    fi
    if grep -qiE "warning|cannot|qualifying|discarding" <<<"$report"; then
        echo "$name: lupdate warns:"
        echo "$report"
        status=1
    fi
    if grep -qE 'type="(unfinished|vanished|obsolete)"|<translation></translation>|<translation/>' "$ts"; then
        echo "$name: unfinished, vanished or empty entries:"
        grep -nE -B3 'type="(unfinished|vanished|obsolete)"|<translation></translation>|<translation/>' "$ts" | head -40
        status=1
    fi
    release=$("$lrelease" "$ts" -qm "$work/${name%.ts}.qm" 2>&1)
    if ! grep -qE "Generated [0-9]+ translation\(s\) \([0-9]+ finished and 0 unfinished\)" <<<"$release" ||
        grep -qiE "warning|ignored|untranslated" <<<"$release"; then
        echo "$name: lrelease says:"
        echo "$release"
        status=1
    fi
done
exit $status
