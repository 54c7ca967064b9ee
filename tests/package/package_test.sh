#!/usr/bin/env bash
# Builds the Debian package from the build folder into a temporary folder and
# checks it as a distribution would: lintian without errors, the files in
# their places, the control fields, the desktop entry, the AppStream
# metadata, and the file types as the desktop's MIME database sees them.
#
# package_test.sh BUILD_DIR MIME_PROBE VERSION PROGRAM...
set -euo pipefail
build=$1
probe=$2
version=$3
# cpack packages what the build made: the programs must be there.
for program in "${@:4}"; do
    [ -x "$program" ] || {
        echo "not built: $program"
        exit 1
    }
done

work=$(mktemp -d)
trap 'rm -rf "$work"' EXIT
failures=0
fail() {
    echo "FAIL: $*"
    failures=$((failures + 1))
}

echo "== cpack"
cpack -G DEB --config "$build/CPackConfig.cmake" -B "$work/out" >"$work/cpack.log" 2>&1 || {
    cat "$work/cpack.log"
    exit 1
}
deb=$(ls "$work"/out/*.deb)
[ "$(basename "$deb")" = "lorvan-se_${version}_$(dpkg --print-architecture).deb" ] || fail "package file name $(basename "$deb")"

echo "== control fields"
field() { dpkg-deb -f "$deb" "$1"; }
[ "$(field Package)" = lorvan-se ] || fail "Package: $(field Package)"
[ "$(field Version)" = "$version" ] || fail "Version: $(field Version)"
[ "$(field Section)" = graphics ] || fail "Section: $(field Section)"
for lib in libqt6widgets6 libqt6gui6 libqt6serialport6 libqt6printsupport6 libc6; do
    field Depends | grep -q "\b$lib\b" || fail "Depends lacks $lib: $(field Depends)"
done
field Recommends | grep -q qt6-translations-l10n || fail "Recommends: $(field Recommends)"
[ "$(field Description | wc -l)" -ge 5 ] || fail "no long description"
# The interface is Dutch, and English can be chosen: the description says both.
field Description | tr '\n' ' ' | grep -q "Dutch; English can be chosen" ||
    fail "the description does not say that English can be chosen"

echo "== contents"
dpkg-deb -c "$deb" >"$work/listing"
# The path is the last field of each line (the manual's start page, whose
# name has a blank, is looked for on its own below).
awk '{print $NF}' "$work/listing" | sed 's|^\./|/|' >"$work/contents"
id=nl.kelmordata.LorvanSE
expected=(
    /usr/bin/lorvan-se
    /usr/bin/lorvan-cli
    /usr/share/lorvan-se/help/lorvan.css
    /usr/share/applications/$id.desktop
    /usr/share/icons/hicolor/scalable/apps/$id.svg
    /usr/share/mime/packages/$id.xml
    /usr/share/metainfo/$id.metainfo.xml
    /usr/share/doc/lorvan-se/copyright
    /usr/share/doc/lorvan-se/changelog.gz
    /usr/share/man/man1/lorvan-se.1.gz
    /usr/share/man/man1/lorvan-cli.1.gz
)
for size in 16 24 32 48 64 128 256; do
    expected+=("/usr/share/icons/hicolor/${size}x${size}/apps/$id.png")
done
for path in "${expected[@]}"; do
    grep -qxF "$path" "$work/contents" || fail "not in the package: $path"
done
grep -qF "./usr/share/lorvan-se/help/Lorvan Documentatie.html" "$work/listing" ||
    fail "not in the package: the manual's start page"
grep -qF "./usr/share/lorvan-se/help/Lorvan Documentation.html" "$work/listing" ||
    fail "not in the package: the English manual's start page"

echo "== unpacked files"
dpkg-deb -x "$deb" "$work/root"
share=$work/root/usr/share
# The programs start (the package's own, stripped ones), and answer --version
# without a display.
mkdir -m 700 "$work/runtime"
env -u DISPLAY -u WAYLAND_DISPLAY -u QT_QPA_PLATFORM XDG_RUNTIME_DIR="$work/runtime" \
    "$work/root/usr/bin/lorvan-se" --version | grep -qx "Lorvan-SE $version" ||
    fail "lorvan-se --version"
"$work/root/usr/bin/lorvan-cli" --help >/dev/null || fail "lorvan-cli --help"
for bin in lorvan-se lorvan-cli; do
    if readelf -S "$work/root/usr/bin/$bin" | grep -q '\.symtab'; then fail "$bin is not stripped"; fi
done
# Every command that lorvan-cli --help lists has its entry in the manual page,
# and the desktop program's page says that English can be chosen.
commands=$("$work/root/usr/bin/lorvan-cli" --help | sed -n 's/^  lorvan-cli \([a-z]*\) .*/\1/p')
[ -n "$commands" ] || fail "lorvan-cli --help lists no commands"
for command in $commands; do
    zcat "$share/man/man1/lorvan-cli.1.gz" | grep -q "^\.BI \"$command " || fail "lorvan-cli.1 lacks $command"
done
zcat "$share/man/man1/lorvan-se.1.gz" | tr '\n' ' ' | grep -q "English can be chosen" ||
    fail "lorvan-se.1 does not say that English can be chosen"
zcat "$share/doc/lorvan-se/changelog.gz" | head -1 | grep -q "^lorvan-se ($version)" || fail "changelog version"
grep -q "version=\"$version\"" "$share/metainfo/$id.metainfo.xml" || fail "metainfo release version"

echo "== desktop-file-validate"
desktop-file-validate "$share/applications/$id.desktop" || fail "desktop-file-validate"

echo "== appstreamcli validate"
appstreamcli validate --no-net "$share/metainfo/$id.metainfo.xml" || fail "appstreamcli validate"

echo "== file types"
xdg=$work/xdg
mkdir -p "$xdg/mime/packages" "$work/files" "$work/home"
# One database of the system's types and the package's, as an installed
# package makes it: the generic disk image's ".img" and the disk file's are
# then weighed against each other (Qt takes a user's database of its own
# before the system's, which hides the system's ".img").
cp /usr/share/mime/packages/*.xml "$xdg/mime/packages/"
cp "$share/mime/packages/$id.xml" "$xdg/mime/packages/"
export XDG_DATA_HOME=$work/home XDG_DATA_DIRS=$xdg
update-mime-database "$xdg/mime"
# A pattern file is a bitmap: a 1 x 1 one, 24 bits.
printf 'BM\x3a\x00\x00\x00\x00\x00\x00\x00\x36\x00\x00\x00\x28\x00\x00\x00\x01\x00\x00\x00\x01\x00\x00\x00\x01\x00\x18\x00\x00\x00\x00\x00\x04\x00\x00\x00\x13\x0b\x00\x00\x13\x0b\x00\x00\x00\x00\x00\x00\x00\x00\x00\x00\xff\xff\xff\x00' >"$work/files/GOLF.BPT"
cp "$work/files/GOLF.BPT" "$work/files/golf.bpt"
cp "$work/files/GOLF.BPT" "$work/files/Golf.Bpt"
cp "$work/files/GOLF.BPT" "$work/files/plaatje.bmp"
head -c 32768 /dev/zero >"$work/files/TRUI.BVB"
cp "$work/files/TRUI.BVB" "$work/files/trui.bvb"
# Disk files: a .pdd1 by its name; an .img by its content, as a knitting disk
# only where its first bytes show one (track 1 of a machine), else the
# generic disk image it is by its name.
put() { printf "$2" | dd of="$1" bs=1 seek="$3" conv=notrunc status=none; }
head -c 103440 /dev/zero >"$work/files/schijf.pdd1"
head -c 82880 /dev/zero >"$work/files/leeg.img"
cp "$work/files/leeg.img" "$work/files/patroon.img"
put "$work/files/patroon.img" '\x01\x20\x01\x00\x10\x09\x01' 0
cp "$work/files/leeg.img" "$work/files/LEGE930.IMG"
put "$work/files/LEGE930.IMG" '\x00\x00\x00\x00\x00\x09\x01' 0
cp "$work/files/leeg.img" "$work/files/om-en-om.img"
put "$work/files/om-en-om.img" '\x01' 0
put "$work/files/om-en-om.img" '\x01' 1036
head -c 1048576 /dev/zero >"$work/files/geheugenkaart.img"
put "$work/files/geheugenkaart.img" '\xeb\x3c\x90MSDOS5.0' 0
put "$work/files/geheugenkaart.img" '\x55\xaa' 510
declare -A want=(
    [GOLF.BPT]=image/x-lorvan-se-pattern
    [golf.bpt]=image/x-lorvan-se-pattern
    [Golf.Bpt]=image/x-lorvan-se-pattern
    [TRUI.BVB]=application/x-lorvan-se-sendfile
    [trui.bvb]=application/x-lorvan-se-sendfile
    [plaatje.bmp]=image/bmp
    [schijf.pdd1]=application/x-lorvan-se-disk
    [patroon.img]=application/x-lorvan-se-disk
    [LEGE930.IMG]=application/x-lorvan-se-disk
    [om-en-om.img]=application/x-lorvan-se-disk
    [leeg.img]=application/x-raw-disk-image
    [geheugenkaart.img]=application/x-raw-disk-image
)
paths=()
for name in "${!want[@]}"; do paths+=("$work/files/$name"); done
XDG_CONFIG_HOME=$work/config "$probe" "${paths[@]}" >"$work/qt-types"
for name in "${!want[@]}"; do
    got=$(awk -F'\t' -v n="$name" '$1 == n {print $2}' "$work/qt-types")
    [ "$got" = "${want[$name]}" ] || fail "Qt sees $name as '$got', not ${want[$name]}"
done
# The pattern type is a bitmap to programs that know only bitmaps.
grep -q 'sub-class-of type="image/bmp"' "$xdg/mime/image/x-lorvan-se-pattern.xml" ||
    fail "the pattern type is no kind of image/bmp"
if command -v gio >/dev/null; then
    for name in "${!want[@]}"; do
        got=$(gio info -a standard::content-type "$work/files/$name" 2>/dev/null |
            sed -n 's/^ *standard::content-type: //p')
        [ "$got" = "${want[$name]}" ] || fail "GIO sees $name as '$got', not ${want[$name]}"
    done
fi

echo "== lintian"
# lintian's checks of a whole package take a while; errors fail the test,
# and everything it says is shown.
lintian --fail-on error --display-info "$deb" || fail "lintian reports errors"

if [ "$failures" -gt 0 ]; then
    echo "$failures check(s) failed"
    exit 1
fi
echo "the package passes"
