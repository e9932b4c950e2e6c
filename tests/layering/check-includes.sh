#!/usr/bin/env bash
# SPDX-License-Identifier: GPL-3.0-or-later
# Every include of the program's sources points down the layers:
#   common < exercise < each exercise's own folder < shell
# and the exercises never include one another. Any folder that is not one of the named
# layers is an exercise's.
set -euo pipefail
app=${1:?the app folder}
rank() {
    case "$1" in
    common) echo 1 ;;
    exercise) echo 2 ;;
    shell) echo 4 ;;
    *) echo 3 ;;
    esac
}
status=0
for file in "$app"/*/*.h "$app"/*/*.cpp; do
    from=$(basename "$(dirname "$file")")
    while IFS= read -r target; do
        to=${target%%/*}
        [ "$to" = "$from" ] && continue
        if [ "$(rank "$to")" -ge "$(rank "$from")" ]; then
            echo "${file#"$app"/} includes $target, which is not below it"
            status=1
        fi
    done < <(sed -n 's/^#include "\([a-z]*\/[^"]*\)".*/\1/p' "$file")
done
exit $status
