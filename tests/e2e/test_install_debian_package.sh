# `cpack -G DEB` builds kelvora_<version>_<arch>.deb: it names GTK, WebKit and
# the Song-style font among its dependencies, holds the programs under
# /usr/bin with their manual pages, the WebKit browser's module under
# /usr/lib/kelvora/web, kelvora-calc's bash completion and
# Chinese messages, the menu entry named after the
# application's id, the icon, the metainfo, the machine-readable copyright
# file of the MIT licence and the changelog of this version, and nothing
# else; the compressed files are packed without time stamps, the entry and
# the metainfo are valid, and its kelvora-calc runs from the unpacked tree.
# When apt-get is here, it checks that the package would install with its
# dependencies met.
source "$(dirname "$0")/lib.sh"
e2e_init "$1"
e2e_require_program "$E2E_BUILD/app/kelvora"
e2e_require_program "$E2E_BUILD/cli/kelvora-calc"
source_dir="$(cd "$(dirname "$0")/../.." && pwd)"
command -v dpkg-deb >/dev/null || {
    e2e_skip "dpkg-deb is not here"
}

out="$E2E_TMP/package"
(cd "$E2E_BUILD" && cpack -G DEB -B "$out") >"$E2E_ARTIFACTS/cpack.log" 2>&1 ||
    e2e_fail "cpack failed: $(tail -n 20 "$E2E_ARTIFACTS/cpack.log")"
shopt -s nullglob
debs=("$out"/kelvora_*.deb)
e2e_expect "one package was made: ${debs[*]}" [ ${#debs[@]} = 1 ]
deb=${debs[0]}
dpkg-deb -I "$deb" >"$E2E_ARTIFACTS/package-info.txt"
dpkg-deb -c "$deb" >"$E2E_ARTIFACTS/package-contents.txt"

field() { dpkg-deb -f "$deb" "$1"; }
version=$(sed -n 's/^CMAKE_PROJECT_VERSION:[A-Z]*=//p' "$E2E_BUILD/CMakeCache.txt")
e2e_expect "the package is kelvora $version (got $(field Package) $(field Version))" \
    [ "$(field Package) $(field Version)" = "kelvora $version" ]
e2e_expect "the file is named after package, version and architecture" \
    [ "$(basename "$deb")" = "kelvora_${version}_$(field Architecture).deb" ]
e2e_expect "the package has a maintainer" [ -n "$(field Maintainer)" ]
e2e_expect "the package has a description" [ -n "$(field Description)" ]

# Depends: a comma-separated list; each name may carry a version.
depends=$(field Depends)
depends_on() { tr ',' '\n' <<<"$depends" | sed 's/^ *//; s/ .*//' | grep -qxF "$1"; }
for package in libgtk-3-0 libwebkit2gtk-4.1-0 fonts-arphic-uming bubblewrap xdg-dbus-proxy libc6 \
    libstdc++6; do
    e2e_expect "the package depends on $package: $depends" depends_on "$package"
done

files=$(dpkg-deb -c "$deb" | awk '$1 !~ /^d/ {print $6}' | sort)
id=$(sed -n 's#^\./usr/share/metainfo/\(.*\)\.metainfo\.xml$#\1#p' <<<"$files")
expected=$(
    printf '%s\n' ./usr/bin/kelvora ./usr/bin/kelvora-calc ./usr/lib/kelvora/web/kv-webkit-browser.so \
        "./usr/share/applications/$id.desktop" \
        ./usr/share/doc/kelvora/changelog.gz ./usr/share/doc/kelvora/copyright \
        ./usr/share/icons/hicolor/32x32/apps/kelvora.png "./usr/share/metainfo/$id.metainfo.xml" \
        ./usr/share/bash-completion/completions/kelvora-calc \
        ./usr/share/locale/zh_CN/LC_MESSAGES/kelvora-calc.mo
    for page in "$source_dir"/packaging/man/*.1; do echo "./usr/share/man/man1/$(basename "$page").gz"; done
)
e2e_expect "the package holds the programs, their pages, the entry, the icon, the metainfo, the documents and kelvora-calc's completion and messages: $files" \
    [ "$files" = "$(sort <<<"$expected")" ]
e2e_expect "the programs are executable: $(grep /usr/bin/ "$E2E_ARTIFACTS/package-contents.txt")" \
    [ "$(dpkg-deb -c "$deb" | awk '$1 !~ /^d/ && $6 ~ /^\.\/usr\/bin\// {print $1}' | sort -u)" = "-rwxr-xr-x" ]

tree="$E2E_TMP/unpacked"
dpkg-deb -x "$deb" "$tree"
entry="$tree/usr/share/applications/$id.desktop"
e2e_expect "the packed menu entry is valid: $(desktop-file-validate "$entry" 2>&1)" \
    desktop-file-validate "$entry"
appstreamcli validate-tree --pedantic --strict --no-net "$tree" >"$E2E_ARTIFACTS/appstream-tree.log" 2>&1 ||
    e2e_fail "the packed metainfo and entry are not valid for software centres: $(cat "$E2E_ARTIFACTS/appstream-tree.log")"

# Debian's machine-readable copyright format, every file under the MIT
# licence (Expat, in Debian's name), whose text is the one in LICENSE.
copyright="$tree/usr/share/doc/kelvora/copyright"
e2e_expect "the copyright file is in the machine-readable format" \
    grep -qxF 'Format: https://www.debian.org/doc/packaging-manuals/copyright-format/1.0/' "$copyright"
e2e_expect "every file is under the MIT licence: $(grep '^License:' "$copyright" | sort -u)" \
    [ "$(grep '^License:' "$copyright" | sort -u)" = "License: Expat" ]
licence_text() { sed -n '/^Permission is hereby granted/,$p'; }
packed_text=$(sed -n '/^License: Expat$/,$p' "$copyright" | sed '1d; s/^ //; s/^\.$//' | licence_text)
same_text() { [ -n "$1" ] && [ "$1" = "$2" ]; }
e2e_expect "the copyright file holds the licence text of LICENSE" \
    same_text "$packed_text" "$(licence_text <"$source_dir/LICENSE")"

# Compressed as dpkg-buildpackage does (gzip -9n): no name, no time stamp,
# so that every build packs the same bytes.
gzip_head() { od -An -tx1 -N9 "$1" | tr -s ' ' | sed 's/^ //'; }
for file in "$tree"/usr/share/doc/kelvora/changelog.gz "$tree"/usr/share/man/man1/*.gz; do
    e2e_expect "${file#"$tree"} is packed by gzip -9n (header $(gzip_head "$file"))" \
        [ "$(gzip_head "$file")" = "1f 8b 08 00 00 00 00 00 02" ]
done
e2e_expect "the changelog's newest entry is this version: $(zcat "$tree/usr/share/doc/kelvora/changelog.gz" | head -n 1)" \
    [ "$(zcat "$tree/usr/share/doc/kelvora/changelog.gz" | head -n 1 | cut -d ' ' -f 1,2)" = "kelvora ($version)" ]
e2e_expect "the packed kelvora-calc runs and tells its version" \
    [ "$("$tree/usr/bin/kelvora-calc" --version)" = "kelvora-calc $version" ]
e2e_expect "the packed kelvora-calc finds its Chinese messages" \
    [ "$(LC_ALL=C.UTF-8 LANGUAGE=zh_CN "$tree/usr/bin/kelvora-calc" --help | head -n 1)" = "用法：" ]
stripped() { ! readelf -S "$1" | grep -q '\.symtab'; }
for program in bin/kelvora bin/kelvora-calc lib/kelvora/web/kv-webkit-browser.so; do
    e2e_expect "the packed $program is stripped" stripped "$tree/usr/$program"
done

# A dry run of apt: every dependency can be met and nothing conflicts.
if command -v apt-get >/dev/null; then
    apt-get install --simulate --no-install-recommends "$deb" >"$E2E_ARTIFACTS/apt.log" 2>&1 ||
        e2e_fail "apt-get cannot install the package: $(tail -n 20 "$E2E_ARTIFACTS/apt.log")"
    e2e_expect "apt-get would install kelvora: $(tail -n 5 "$E2E_ARTIFACTS/apt.log")" \
        grep -q '^Inst kelvora ' "$E2E_ARTIFACTS/apt.log"
fi

e2e_pass
