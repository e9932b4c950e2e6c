#!/usr/bin/env bash
# SPDX-License-Identifier: GPL-3.0-or-later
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
    "$lib/ordano/ordano-microphone.so"
    "$lib/ordano/ordano-sound.so"
    "$lib/ordano/ordano-chart.so"
    "$lib/qortmidi/synth.so"
    share/ordano/right.wav
    share/ordano/wrong.wav
    share/ordano/translations/ordano_de.qm
    share/ordano/translations/ordano_fr.qm
    share/ordano/translations/ordano_it.qm
    share/ordano/translations/ordano_es.qm
    share/applications/org.tonveld.ordano.desktop
    share/metainfo/org.tonveld.ordano.metainfo.xml
    share/icons/hicolor/scalable/apps/org.tonveld.ordano.svg
    share/man/man1/ordano.1.gz
    "$lib/cmake/qortmidi/qortmidiConfig.cmake"
)
for f in "${expect[@]}"; do
    [ -e "$prefix/$f" ] || { echo "missing after install: $f"; exit 1; }
done
# The installed program uses the installed library, not the build tree's.
loaded=$(ldd "$prefix/bin/ordano" | awk '/libqortmidi/ {print $3}')
[ -n "$loaded" ] && [ "$(realpath "$loaded")" = "$(realpath "$prefix/$lib/libqortmidi.so.1")" ] ||
    { echo "bin/ordano does not load the installed libqortmidi"; ldd "$prefix/bin/ordano"; exit 1; }
grep -q '^Exec=ordano$' "$prefix/share/applications/org.tonveld.ordano.desktop"
# It starts and waits at its splash; two seconds of that is enough.
set +e
QT_QPA_PLATFORM=offscreen ORDANO_MIDI_OUT=none timeout 2 "$prefix/bin/ordano"
rc=$?
set -e
[ "$rc" -eq 124 ] || { echo "the installed ordano ended with $rc instead of waiting"; exit 1; }
# With a microphone chosen it loads its microphone module from where the package put it.
home=$(mktemp -d)
mkdir -p "$home/Ordano"
printf '[sound]\nmicrophone=ordano-install-check\n' >"$home/Ordano/Ordano.conf"
set +e
HOME=$home XDG_CONFIG_HOME=$home QT_QPA_PLATFORM=offscreen ORDANO_MIDI_OUT=none LD_DEBUG=files \
    timeout 2 "$prefix/bin/ordano" 2>"$home/loader.txt" >/dev/null
set -e
grep -q "file=$prefix/$lib/ordano/ordano-microphone.so .*generating link map" "$home/loader.txt" ||
    { echo "the installed ordano did not load its microphone module"; grep -i microphone "$home/loader.txt"; rm -rf "$home"; exit 1; }
# And the library its synthesizer, from beside itself.
set +e
HOME=$home XDG_CONFIG_HOME=$home QT_QPA_PLATFORM=offscreen ORDANO_MIDI_OUT=synth LD_DEBUG=files \
    timeout 2 "$prefix/bin/ordano" 2>"$home/loader.txt" >/dev/null
set -e
grep -Eq "file=$prefix/(bin/\.\./)?$lib/qortmidi/synth.so .*generating link map" "$home/loader.txt" ||
    { echo "the installed library did not load its synthesizer"; grep -i synth "$home/loader.txt"; rm -rf "$home"; exit 1; }
rm -rf "$home"
# Other programs find the library with find_package(qortmidi).
consumer=$(mktemp -d)
cat >"$consumer/CMakeLists.txt" <<'CMAKE'
cmake_minimum_required(VERSION 3.25)
project(consumer LANGUAGES CXX)
find_package(qortmidi 1 REQUIRED)
add_executable(consumer main.cpp)
target_link_libraries(consumer PRIVATE qortmidi::qortmidi)
target_compile_features(consumer PRIVATE cxx_std_17)
CMAKE
cat >"$consumer/main.cpp" <<'CPP'
#include <qortmidi/MidiControl.h>
#include <qortmidi/OutputDriver.h>
#include <qortmidi/Outputs.h>
#include <cstdio>
int main(int argc, char**)
{
    if (argc > 1) { // the built-in synthesizer, with its module or without
        qortmidi::setOutputDriver(qortmidi::makeOutputDriver("synth"));
        qortmidi::MidiControl midi;
        midi.OpenHandle();
        std::puts(qortmidi::outputStatus().text.c_str());
        return 0;
    }
    qortmidi::setOutputDriver(qortmidi::makeOutputDriver("none"));
    qortmidi::MidiControl midi;
    midi.OpenHandle();
    return midi.MidiError() == " 68" ? 0 : 1;
}
CPP
flags=
grep -q '^ORDANO_SANITIZE:BOOL=ON' "$build/CMakeCache.txt" && flags=-fsanitize=address,undefined
cmake -S "$consumer" -B "$consumer/build" -DCMAKE_PREFIX_PATH="$prefix" \
    -DCMAKE_CXX_FLAGS="$flags" >/dev/null &&
    cmake --build "$consumer/build" >/dev/null && "$consumer/build/consumer" ||
    { echo "find_package(qortmidi) does not give a working library"; rm -rf "$consumer"; exit 1; }
# Without its synthesizer's module the library says so, and goes on silently.
mv "$prefix/$lib/qortmidi/synth.so" "$consumer/"
said=$("$consumer/build/consumer" synth)
mv "$consumer/synth.so" "$prefix/$lib/qortmidi/"
case "$said" in
"the built-in synthesizer cannot be loaded ($prefix/$lib/qortmidi/synth.so: cannot open shared object file: No such file or directory)") ;;
*) echo "without its module the synthesizer said: $said"; rm -rf "$consumer"; exit 1 ;;
esac
rm -rf "$consumer"

desktop-file-validate "$prefix/share/applications/org.tonveld.ordano.desktop"
# The menu entry and the software centre's text speak every language the windows do.
for lang in de es fr it; do
    for key in GenericName Comment Keywords; do
        grep -q "^$key\[$lang\]=." "$prefix/share/applications/org.tonveld.ordano.desktop" ||
            { echo "the menu entry has no $key[$lang]"; exit 1; }
    done
    grep -q "<summary xml:lang=\"$lang\">" "$prefix/share/metainfo/org.tonveld.ordano.metainfo.xml" &&
        grep -q "<p xml:lang=\"$lang\">" "$prefix/share/metainfo/org.tonveld.ordano.metainfo.xml" ||
        { echo "the metainfo has no $lang text"; exit 1; }
done
grep -q '^StartupWMClass=ordano$' "$prefix/share/applications/org.tonveld.ordano.desktop"
# Valid but for the screenshots' addresses: they are files of the package, as no public
# address holds them; each named file is installed.
metainfo="$prefix/share/metainfo/org.tonveld.ordano.metainfo.xml"
report=$(appstreamcli validate --pedantic --no-net "$metainfo" 2>&1 || true)
if echo "$report" | grep -E '^[EW]:' | grep -v 'web-url-expected file://' | grep -q .; then
    echo "$report"; exit 1
fi
images=$(sed -n 's|.*<image>file://.*/ordano/screenshots/\(.*\)</image>.*|\1|p' "$metainfo")
[ -n "$images" ] || { echo "the metainfo lists no screenshot"; exit 1; }
for image in $images; do
    [ -f "$prefix/share/ordano/screenshots/$image" ] ||
        { echo "the metainfo's screenshot $image is not installed"; exit 1; }
done

# The command line answers without a display, before any window or output is made.
out=$(env -u DISPLAY -u WAYLAND_DISPLAY QT_QPA_PLATFORM= "$prefix/bin/ordano" --version)
[ "$out" = "ordano $(sed -n 's/^CMAKE_PROJECT_VERSION:STATIC=//p' "$build/CMakeCache.txt")" ] ||
    { echo "--version said: $out"; exit 1; }
out=$(env -u DISPLAY -u WAYLAND_DISPLAY QT_QPA_PLATFORM= "$prefix/bin/ordano" --help)
# An answer that cannot be written is a failure, not a success.
for option in --help --version; do
    if env -u DISPLAY -u WAYLAND_DISPLAY QT_QPA_PLATFORM= "$prefix/bin/ordano" $option >/dev/full 2>/dev/null; then
        echo "ordano $option >/dev/full exits 0"; exit 1
    fi
done
for want in "Usage: ordano" "--version" "ORDANO_MIDI_OUT" "ORDANO_SOUNDFONT"; do
    grep -qF -- "$want" <<<"$out" || { echo "--help does not say $want"; exit 1; }
done
set +e
err=$(env -u DISPLAY "$prefix/bin/ordano" --no-such-option 2>&1 >/dev/null)
rc=$?
set -e
[ "$rc" -eq 2 ] || { echo "an unknown option ended with $rc, not 2"; exit 1; }
grep -q "Unknown option 'no-such-option'" <<<"$err" && grep -q "Usage: ordano" <<<"$err" ||
    { echo "an unknown option said: $err"; exit 1; }

# The Debian packages, made as README says (a build for /usr of its own), beside this build:
# what they hold, what they depend on, and what lintian says of them. Not in a sanitizer
# build: the packages are made without it.
if grep -q '^ORDANO_SANITIZE:BOOL=ON' "$build/CMakeCache.txt"; then
    echo "install ok (packages not checked in a sanitizer build)"
    exit 0
fi
debs=$(mktemp -d)
trap 'rm -rf "$prefix" "$debs"' EXIT
"$(dirname "$0")/../../tools/make-deb.sh" "$build/deb" "$debs" >/dev/null 2>&1 ||
    { echo "tools/make-deb.sh failed"; "$(dirname "$0")/../../tools/make-deb.sh" "$build/deb" "$debs"; exit 1; }
deb=$(ls "$debs"/ordano_*.deb)
lib=$(ls "$debs"/libqortmidi1_*.deb)
dev=$(ls "$debs"/libqortmidi-dev_*.deb)
has() { # PACKAGE FILE...
    local contents
    contents=$(dpkg-deb -c "$1" | awk '{print $6}')
    shift
    for f in "$@"; do
        grep -qxF "$f" <<<"$contents" || { echo "the package lacks $f"; exit 1; }
    done
}
has "$deb" ./usr/bin/ordano ./usr/share/ordano/right.wav ./usr/share/ordano/wrong.wav \
    ./usr/share/ordano/translations/ordano_de.qm ./usr/share/ordano/translations/ordano_es.qm \
    ./usr/share/applications/org.tonveld.ordano.desktop \
    ./usr/share/metainfo/org.tonveld.ordano.metainfo.xml ./usr/share/ordano/screenshots/melody.png \
    ./usr/share/icons/hicolor/scalable/apps/org.tonveld.ordano.svg ./usr/share/man/man1/ordano.1.gz \
    ./usr/share/doc/ordano/copyright ./usr/share/doc/ordano/changelog.gz
multiarch=$(dpkg-architecture -qDEB_HOST_MULTIARCH)
has "$deb" "./usr/lib/$multiarch/ordano/ordano-microphone.so" \
    "./usr/lib/$multiarch/ordano/ordano-sound.so" "./usr/lib/$multiarch/ordano/ordano-chart.so"
has "$lib" "./usr/lib/$multiarch/libqortmidi.so.1" "./usr/lib/$multiarch/qortmidi/synth.so" \
    ./usr/share/doc/libqortmidi1/copyright \
    ./usr/share/doc/libqortmidi1/changelog.gz
has "$dev" "./usr/lib/$multiarch/cmake/qortmidi/qortmidiConfig.cmake" \
    ./usr/include/qortmidi/MidiControl.h ./usr/share/doc/libqortmidi-dev/copyright
depends=$(dpkg-deb -f "$deb" Depends)
for want in "libqortmidi1 (= " "timgm6mb-soundfont | fluid-soundfont-gm" libqt6widgets6 \
    libqt6sql6-sqlite libqt6charts6 libqt6multimedia6; do
    grep -qF "$want" <<<"$depends" || { echo "Depends lacks $want: $depends"; exit 1; }
done
# The microphone module's aubio is recommended only; the libraries may be multi-arch.
grep -qF libaubio5 <<<"$depends" && { echo "Depends holds libaubio5: $depends"; exit 1; }
grep -qF libaubio5 <<<"$(dpkg-deb -f "$deb" Recommends)" || { echo "libaubio5 is not recommended"; exit 1; }
for p in "$lib" "$dev"; do
    [ "$(dpkg-deb -f "$p" Multi-Arch)" = same ] || { echo "$p is not Multi-Arch: same"; exit 1; }
done
for want in libfluidsynth3 librtmidi6 libpulse0; do
    grep -qF "$want" <<<"$(dpkg-deb -f "$lib" Depends)" || { echo "libqortmidi1 does not depend on $want"; exit 1; }
done
grep -qF qt6-wayland <<<"$(dpkg-deb -f "$deb" Recommends)" || { echo "qt6-wayland is not recommended"; exit 1; }
grep -qF rtkit <<<"$(dpkg-deb -f "$lib" Recommends)" || { echo "libqortmidi1 does not recommend rtkit"; exit 1; }
# The library: an ldconfig trigger, no maintainer scripts.
control=$(dpkg-deb -I "$lib")
grep -qE ' triggers *$' <<<"$control" && ! grep -qE ' (postinst|postrm) *$' <<<"$control" ||
    { echo "libqortmidi1's control area: $control"; exit 1; }
# The program carries the data folder of the package, not the build's prefix.
dpkg-deb -x "$deb" "$debs/root"
dpkg-deb -x "$lib" "$debs/root"
grep -qa /usr/local/ "$debs/root/usr/bin/ordano" && { echo "the packaged ordano looks in /usr/local"; exit 1; }
# No RUNPATH in what the packages install: the system's library path finds the library.
while IFS= read -r -d '' elf; do
    if readelf -d "$elf" 2>/dev/null | grep -qE '\((RUNPATH|RPATH)\)'; then
        echo "$elf has a RUNPATH"; exit 1
    fi
done < <(find "$debs/root" -type f \( -name '*.so*' -o -path '*/bin/*' \) -print0)
LD_LIBRARY_PATH="$debs/root/usr/lib/$multiarch" "$debs/root/usr/bin/ordano" --version | grep -q '^ordano ' ||
    { echo "the packaged ordano does not run"; exit 1; }
# It finds its modules in the package's own folder for them.
home=$debs/home
mkdir -p "$home/Ordano"
printf '[sound]\nmicrophone=ordano-install-check\n' >"$home/Ordano/Ordano.conf"
set +e
HOME=$home XDG_CONFIG_HOME=$home QT_QPA_PLATFORM=offscreen ORDANO_MIDI_OUT=none LD_DEBUG=files \
    LD_LIBRARY_PATH="$debs/root/usr/lib/$multiarch" timeout 2 "$debs/root/usr/bin/ordano" \
    2>"$home/loader.txt" >/dev/null
set -e
grep -Eq "file=$debs/root/usr/(bin/\.\./)?lib/$multiarch/ordano/ordano-microphone.so .*generating link map" \
    "$home/loader.txt" ||
    { echo "the packaged ordano did not load its microphone module"; grep -i microphone "$home/loader.txt"; exit 1; }
# No error and no warning from lintian (the info tags it prints are left as they are).
findings=$(lintian --tag-display-limit 0 "$deb" "$lib" "$dev" 2>&1 | grep -E '^[EW]: ' || true)
[ -z "$findings" ] || { echo "lintian: $findings"; exit 1; }
echo "install ok"
