#!/usr/bin/env bash
# Every include of the program's sources points down the layers:
#   common < exercise < melody, scales, chords, intervals < shell
# and the four exercises never include one another.
set -euo pipefail
app=${1:?the app folder}
rank() {
    case "$1" in
    common) echo 1 ;;
    exercise) echo 2 ;;
    melody | scales | chords | intervals) echo 3 ;;
    shell) echo 4 ;;
    *) echo 0 ;;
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
