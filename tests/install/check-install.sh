#!/usr/bin/env bash
# Installs the build into a scratch prefix and checks that everything lands in its standard
# place, that the installed program links its installed library and starts.
#   check-install.sh BUILD_DIR
set -euo pipefail
build=$1
prefix=$(mktemp -d)
trap 'rm -rf "$prefix"' EXIT
cmake --install "$build" --prefix "$prefix" >/dev/null

lib=$(grep -E '^CMAKE_INSTALL_LIBDIR:' "$build/CMakeCache.txt" | cut -d= -f2)
expect=(
    bin/ordano
    "$lib/libqortmidi.so.1"
    include/qortmidi/MidiControl.h
    include/qortmidi/qortmidi_export.h
    share/ordano/right.wav
    share/ordano/wrong.wav
    share/applications/org.tonveld.Ordano.desktop
    share/metainfo/org.tonveld.Ordano.metainfo.xml
    share/icons/hicolor/scalable/apps/org.tonveld.Ordano.svg
)
for f in "${expect[@]}"; do
    [ -e "$prefix/$f" ] || { echo "missing after install: $f"; exit 1; }
done
# The installed program uses the installed library, not the build tree's.
loaded=$(ldd "$prefix/bin/ordano" | awk '/libqortmidi/ {print $3}')
[ -n "$loaded" ] && [ "$(realpath "$loaded")" = "$(realpath "$prefix/$lib/libqortmidi.so.1")" ] ||
    { echo "bin/ordano does not load the installed libqortmidi"; ldd "$prefix/bin/ordano"; exit 1; }
grep -q '^Exec=ordano$' "$prefix/share/applications/org.tonveld.Ordano.desktop"
# It starts and waits at its splash; two seconds of that is enough.
set +e
QT_QPA_PLATFORM=offscreen ORDANO_MIDI_OUT=none timeout 2 "$prefix/bin/ordano"
rc=$?
set -e
[ "$rc" -eq 124 ] || { echo "the installed ordano ended with $rc instead of waiting"; exit 1; }
echo "install ok"
