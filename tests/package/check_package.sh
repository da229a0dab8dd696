#!/usr/bin/env bash
# SPDX-License-Identifier: GPL-3.0-or-later
# Builds the Debian package from a finished build and checks it as a user would meet it:
# lintian; the desktop entry, the MIME type and the AppStream metainfo validated; one
# version everywhere; a dependency for every library the programs load; and both programs
# run from where the package is unpacked (never from the build tree), the editor on one of
# the samples it finds there.
# Usage: check_package.sh BUILD_DIR
set -euo pipefail
build=$(cd "$1" && pwd)
fail() {
    echo "FAILED: $*" >&2
    exit 1
}

rm -rf "$build/package"
(cd "$build" && cpack -G DEB >/dev/null) || fail "cpack could not build the package"
debs=("$build"/package/runivo-editor_*.deb)
[ ${#debs[@]} -eq 1 ] && [ -f "${debs[0]}" ] || fail "expected one package, found: ${debs[*]}"
deb=${debs[0]}
echo "package: $deb"

tmp=$(mktemp -d)
trap 'rm -rf "$tmp"' EXIT

echo "== lintian =="
# Overrides ship in the package (usr/share/lintian/overrides), each with its reason.
# lintian leaves a cache file in its TMPDIR: it gets this script's own folder.
status=0
TMPDIR=$tmp lintian --fail-on error,warning,info --display-info "$deb" >"$build/lintian.txt" 2>&1 ||
  status=$?
grep -v '^running with root privileges' "$build/lintian.txt" || true
[ "$status" -eq 0 ] || fail "lintian reports the package above"
root=$tmp/root
dpkg-deb -x "$deb" "$root"

echo "== desktop entry, MIME type and metainfo =="
desktop-file-validate "$root/usr/share/applications/runivo-editor.desktop" ||
    fail "desktop-file-validate"
appstreamcli validate --no-net "$root"/usr/share/metainfo/*.metainfo.xml || fail "appstreamcli"

# The MIME type compiles into the desktop's database and maps *.rnv to it.
XDG_DATA_DIRS=$root/usr/share update-mime-database "$root/usr/share/mime" || fail "update-mime-database"
grep -qxF 'application/x-runivo-script:*.rnv' <(cut -d: -f2- "$root/usr/share/mime/globs2") ||
    fail "the MIME database does not map *.rnv to application/x-runivo-script"
grep -qx 'MimeType=application/x-runivo-script;' "$root/usr/share/applications/runivo-editor.desktop" ||
    fail "the desktop entry does not open application/x-runivo-script"

echo "== versions =="
version=$(dpkg-deb -f "$deb" Version)
changelog=$(zcat "$root/usr/share/doc/runivo-editor/changelog.gz" | head -1 |
    sed -n 's/^runivo-editor (\([^)]*\)).*/\1/p')
release=$(grep -o '<release version="[^"]*"' "$root"/usr/share/metainfo/*.metainfo.xml |
    head -1 | cut -d'"' -f2)
echo "package $version, change log $changelog, newest metainfo release $release"
[ "$changelog" = "$version" ] || fail "the change log's newest entry is not $version"
[ "$release" = "$version" ] || fail "the metainfo's newest release is not $version"
# The one version of the build reaches both programs and both manual pages.
for program in runivo-editor runivo-tool; do
    printed=$("$root/usr/bin/$program" --version) || fail "$program --version"
    [ "$printed" = "$program $version" ] || fail "$program --version printed '$printed'"
    zcat "$root/usr/share/man/man1/$program.1.gz" | head -1 | grep -qF "\"Runivo editor $version\"" ||
        fail "the manual page of $program is not of $version"
done

echo "== licence =="
# The same licence in the copyright file and the metainfo.
copyright=$root/usr/share/doc/runivo-editor/copyright
grep -qx 'Files: \*' "$copyright" && grep -qx 'License: GPL-3.0-or-later' "$copyright" ||
    fail "the copyright file does not give every file GPL-3.0-or-later"
grep -qF '/usr/share/common-licenses/GPL-3' "$copyright" ||
    fail "the copyright file does not say where the licence's text stands"
grep -qx '  <project_license>GPL-3.0-or-later</project_license>' "$root"/usr/share/metainfo/*.metainfo.xml ||
    fail "the metainfo's project_license is not GPL-3.0-or-later"
grep -qx '  <metadata_license>CC0-1.0</metadata_license>' "$root"/usr/share/metainfo/*.metainfo.xml ||
    fail "the metainfo's metadata_license is not CC0-1.0"

echo "== dependencies =="
depends=$(dpkg-deb -f "$deb" Depends)
echo "Depends: $depends"
# The names alone, one a line (versions and alternatives taken apart).
names=$(tr ',|' '\n\n' <<<"$depends" | sed 's/^ *//; s/[ (].*//')
# Every library a program names is looked up where the loader finds it, and the package
# holding that file must be a dependency: shlibdeps must have seen everything linked.
owner_of() {
    local path=$1
    dpkg -S "$path" 2>/dev/null || dpkg -S "${path#/usr}" 2>/dev/null || dpkg -S "/usr$path" 2>/dev/null
}
for program in "$root"/usr/bin/* "$root"/usr/libexec/runivo-editor/*; do
    loaded=$(ldd "$program")
    for soname in $(readelf -d "$program" | sed -n 's/.*(NEEDED).*\[\(.*\)\]/\1/p'); do
        path=$(awk -v so="$soname" '$1 == so && $2 == "=>" {print $3}' <<<"$loaded")
        [ -n "$path" ] && [ "$path" != "not" ] || fail "$(basename "$program") cannot load $soname"
        owner=$(owner_of "$path" | head -1 | cut -d: -f1)
        [ -n "$owner" ] || fail "no Debian package holds $path"
        grep -qxF "$owner" <<<"$names" ||
            fail "$(basename "$program") needs $soname from $owner, which Depends does not name"
    done
done
for runtime in fonts-noto-cjk qt6-qpa-plugins; do
    grep -qxF "$runtime" <<<"$names" || fail "Depends does not name $runtime"
done

echo "== the unpacked programs =="
work=$tmp/work
mkdir "$work"
cd "$work"
# The preview, play and gif run programs in the helper, which the programs find beside
# their bin/ folder wherever the package is unpacked.
[ -x "$root/usr/libexec/runivo-editor/runivo-page-worker" ] ||
    fail "the package holds no runivo-page-worker in /usr/libexec/runivo-editor"
"$root/usr/bin/runivo-tool" new cat.rnv || fail "runivo-tool new"
[ "$(stat -c %s cat.rnv)" -eq 2499 ] || fail "runivo-tool new wrote $(stat -c %s cat.rnv) bytes"
"$root/usr/bin/runivo-tool" listing cat.rnv >listing.txt || fail "runivo-tool listing"
head -1 listing.txt | grep -qx '初期設定' || fail "the listing does not start with 初期設定"
listed=$(wc -l <listing.txt)
# An export loads the encoders' module, which the package holds beside the helper.
[ -f "$root/usr/libexec/runivo-editor/runivo-encoders.so" ] ||
    fail "the package holds no runivo-encoders.so in /usr/libexec/runivo-editor"

report=$(QT_QPA_PLATFORM=offscreen "$root/usr/bin/runivo-editor" --self-check cat.rnv 2>editor.err) ||
    { cat editor.err >&2; echo "$report" >&2; fail "runivo-editor --self-check"; }
echo "$report"
grep -qxF "script: $work/cat.rnv ($listed lines in the listing)" <<<"$report" ||
    fail "the editor did not open the script with the $listed lines runivo-tool lists"
grep -qE "^template: $root/usr/share/runivo-editor/testsrc.txt \([0-9]+ lines\)$" <<<"$report" ||
    fail "the editor did not find the unpacked template"
grep -qE '^help: [0-9]+ topics$' <<<"$report" || fail "the editor did not find its help"

echo "== an untitled script's pages =="
# An untitled script's pages and pictures: beside the program for a user who may write its
# folder (root, whose unpacked tree this is), in the documents folder for one who may not.
grep -qxF "untitled pages: $root/usr/bin/" <<<"$report" ||
    fail "the editor does not keep an untitled script's pages beside a program its user may write"
chmod 755 "$tmp"
home=$tmp/home
mkdir "$home"
chown nobody "$home"
other=$(cd "$home" && HOME=$home XDG_CONFIG_HOME=$home/.config QT_QPA_PLATFORM=offscreen \
    setpriv --reuid=nobody --regid=nogroup --clear-groups \
    "$root/usr/bin/runivo-editor" --self-check "$work/cat.rnv" 2>"$work/other.err") ||
    { cat "$work/other.err" >&2; echo "$other" >&2; fail "runivo-editor --self-check as another user"; }
grep -qxF "untitled pages: $home/Documents/" <<<"$other" ||
    { echo "$other" >&2; fail "an untitled script's pages do not go to the documents folder of a user who may not write the program's folder"; }
echo "== the samples =="
# Where the package puts them, each folder with its script, its pictures and a README; the
# editor finds them there and opens one.
samples=$root/usr/share/runivo-editor/samples
count=0
for folder in "$samples"/*/; do
    scripts=("$folder"*.rnv)
    [ ${#scripts[@]} -eq 1 ] && [ -f "${scripts[0]}" ] || fail "no single script in $folder"
    [ "$(stat -c %s "${scripts[0]}")" -eq 2499 ] || fail "${scripts[0]} is not 2,499 bytes"
    [ -f "$folder/README.md" ] || fail "no README in $folder"
    ls "$folder"*.png >/dev/null 2>&1 || fail "no pictures in $folder"
    count=$((count + 1))
done
[ "$count" -ge 5 ] || fail "the package holds $count samples"
grep -qxF "samples: $count in $samples" <<<"$report" ||
    fail "the editor did not find the $count unpacked samples"
sample=$samples/ねこ/ねこ.rnv
"$root/usr/bin/runivo-tool" listing "$sample" >sample-listing.txt || fail "runivo-tool listing $sample"
"$root/usr/bin/runivo-tool" export "$sample" --out sample.webm --frames 3 --size 64x48 >/dev/null ||
    fail "runivo-tool export from the unpacked package"
[ -s sample.webm ] || fail "runivo-tool export wrote no file"
sample_report=$(QT_QPA_PLATFORM=offscreen "$root/usr/bin/runivo-editor" --self-check "$sample" 2>editor.err) ||
    { cat editor.err >&2; echo "$sample_report" >&2; fail "runivo-editor --self-check $sample"; }
grep -qxF "script: $sample ($(wc -l <sample-listing.txt) lines in the listing)" <<<"$sample_report" ||
    fail "the editor did not open the sample $sample"
echo "$count samples; $(head -1 <<<"$sample_report")"
echo "package checks passed"
