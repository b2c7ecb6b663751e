# `dpkg-buildpackage -us -uc` on a clean copy of the tree builds, offline,
# the source package and two binary packages, kelvora_<version>_<arch>.deb
# and kelvora-calc_<version>_<arch>.deb, both with the publisher's home page:
# - kelvora holds the window program with its manual page, the WebKit
#   browser module under /usr/lib/kelvora/web, the menu entry named after
#   the application's id, the icons at every size and as SVG, and the
#   metainfo; it names GTK, WebKit (once) and the Song-style font among its
#   dependencies, but not the sandbox WebKit brings itself;
# - kelvora-calc holds the terminal tool with its manual page, bash
#   completion (suggesting bash-completion) and Chinese messages, and
#   depends on nothing of GTK, WebKit or any font, directly or not;
# - each carries the machine-readable copyright file of the MIT licence and
#   the changelog of this version, packed by gzip -9n, and nothing else;
#   the programs are stripped, of .comment too; the entry and the metainfo
#   are valid, `appstreamcli compose` lists the application with its icon
#   and screenshots from the packed files, and kelvora-calc runs from the
#   unpacked tree.
# When apt-get is here, it checks that each package alone would install
# with its dependencies met.
source "$(dirname "$0")/lib.sh"
e2e_init "$1"
source "$(dirname "$0")/install/debian_packages.sh"
source "$(dirname "$0")/install/appstream.sh"
source_dir="$(cd "$(dirname "$0")/../.." && pwd)"
command -v dpkg-deb >/dev/null || {
    e2e_skip "dpkg-deb is not here"
}
debian_packages "$source_dir"

version=$(sed -n 's/^CMAKE_PROJECT_VERSION:[A-Z]*=//p' "$E2E_BUILD/CMakeCache.txt")
arch=$(dpkg --print-architecture)
homepage=$(sed -n 's/^set(KELVORA_HOMEPAGE \(.*\))$/\1/p' "$source_dir/packaging/publisher.cmake")
e2e_expect "the source package is there" [ -f "$DEBIAN_OUT/kelvora_$version.dsc" ]
for package in kelvora kelvora-calc; do
    deb="$DEBIAN_OUT/${package}_${version}_$arch.deb"
    e2e_expect "$package's package is there: $(ls "$DEBIAN_OUT")" [ -f "$deb" ]
    dpkg-deb -I "$deb" >"$E2E_ARTIFACTS/$package-info.txt"
    dpkg-deb -c "$deb" >"$E2E_ARTIFACTS/$package-contents.txt"
    e2e_expect "$package has a maintainer" [ -n "$(dpkg-deb -f "$deb" Maintainer)" ]
    e2e_expect "$package has a description" [ -n "$(dpkg-deb -f "$deb" Description)" ]
    e2e_expect "$package's home page is the publisher's ($(dpkg-deb -f "$deb" Homepage))" \
        [ "$(dpkg-deb -f "$deb" Homepage)" = "$homepage" ]
done
kelvora="$DEBIAN_OUT/kelvora_${version}_$arch.deb"
calc="$DEBIAN_OUT/kelvora-calc_${version}_$arch.deb"

# names FIELD DEB: the package names of a relation field, one a line.
names() { dpkg-deb -f "$2" "$1" | tr ',|' '\n\n' | sed 's/^ *//; s/ .*//' | sed '/^$/d'; }
for package in libgtk-3-0 libwebkit2gtk-4.1-0 fonts-arphic-uming libc6 libstdc++6; do
    e2e_expect "kelvora depends on $package: $(dpkg-deb -f "$kelvora" Depends)" \
        grep -qxF "$package" <<<"$(names Depends "$kelvora")"
done
leaves_to_webkit() { ! grep -qxF "$1" <<<"$(names Depends "$kelvora")"; }
for package in bubblewrap xdg-dbus-proxy; do
    e2e_expect "kelvora leaves $package to WebKit" leaves_to_webkit "$package"
done
e2e_expect "kelvora names each dependency once: $(names Depends "$kelvora" | sort | uniq -d)" \
    [ -z "$(names Depends "$kelvora" | sort | uniq -d)" ]
e2e_expect "kelvora-calc suggests bash-completion ($(dpkg-deb -f "$calc" Suggests))" \
    grep -qxF bash-completion <<<"$(names Suggests "$calc")"
e2e_expect "kelvora-calc depends on the C and C++ libraries only: $(dpkg-deb -f "$calc" Depends)" \
    [ "$(names Depends "$calc" | grep -vxE 'libc6|libstdc\+\+6|libgcc-s1')" = "" ]
# Everything kelvora-calc pulls in, as apt would follow it.
if command -v apt-cache >/dev/null; then
    # shellcheck disable=SC2046  # one name a word
    apt-cache depends --recurse --no-recommends --no-suggests --no-conflicts --no-breaks \
        --no-replaces --no-enhances $(names Depends "$calc") >"$E2E_ARTIFACTS/calc-closure.txt" 2>&1
    e2e_expect "nothing kelvora-calc pulls in is GTK, WebKit or a font: $(grep -E '^(lib)?(gtk|webkit|fonts-)' "$E2E_ARTIFACTS/calc-closure.txt" | head -n 5)" \
        [ -z "$(grep -E '^(lib)?(gtk|webkit|fonts-)' "$E2E_ARTIFACTS/calc-closure.txt")" ]
fi

files() { dpkg-deb -c "$1" | awk '$1 !~ /^d/ {print $6}' | sort; }
id=$(files "$kelvora" | sed -n 's#^\./usr/share/metainfo/\(.*\)\.metainfo\.xml$#\1#p')
expected_kelvora=$(
    printf '%s\n' ./usr/bin/kelvora ./usr/lib/kelvora/web/kv-webkit-browser.so \
        "./usr/share/applications/$id.desktop" "./usr/share/metainfo/$id.metainfo.xml" \
        "./usr/share/icons/hicolor/scalable/apps/$id.svg" ./usr/share/man/man1/kelvora.1.gz \
        ./usr/share/doc/kelvora/changelog.gz ./usr/share/doc/kelvora/copyright
    for size in 16 24 32 48 64 128 256; do echo "./usr/share/icons/hicolor/${size}x$size/apps/$id.png"; done
)
expected_calc=$(
    printf '%s\n' ./usr/bin/kelvora-calc ./usr/share/man/man1/kelvora-calc.1.gz \
        ./usr/share/bash-completion/completions/kelvora-calc \
        ./usr/share/locale/zh_CN/LC_MESSAGES/kelvora-calc.mo \
        ./usr/share/doc/kelvora-calc/changelog.gz ./usr/share/doc/kelvora-calc/copyright
)
e2e_expect "kelvora holds the window program, its page, the browser module, the entry, the icons, the metainfo and the documents: $(files "$kelvora")" \
    [ "$(files "$kelvora")" = "$(sort <<<"$expected_kelvora")" ]
e2e_expect "kelvora-calc holds the tool, its page, completion and messages and the documents: $(files "$calc")" \
    [ "$(files "$calc")" = "$(sort <<<"$expected_calc")" ]
for deb in "$kelvora" "$calc"; do
    e2e_expect "the programs of $(basename "$deb") are executable" \
        [ "$(dpkg-deb -c "$deb" | awk '$1 !~ /^d/ && $6 ~ /^\.\/usr\/bin\// {print $1}' | sort -u)" = "-rwxr-xr-x" ]
done

tree="$E2E_TMP/unpacked"
dpkg-deb -x "$kelvora" "$tree"
dpkg-deb -x "$calc" "$tree"
entry="$tree/usr/share/applications/$id.desktop"
e2e_expect "the packed menu entry is valid: $(desktop-file-validate "$entry" 2>&1)" \
    desktop-file-validate "$entry"
appstream_validate "$E2E_ARTIFACTS/appstream-tree.log" validate-tree "$tree" ||
    e2e_fail "the packed metainfo and entry are not valid for software centres: $(cat "$E2E_ARTIFACTS/appstream-tree.log")"

# The catalogue software centres read, built from the packed files alone.
status=0
appstreamcli compose --no-net --no-color --print-report=full --origin kelvora \
    --result-root="$E2E_TMP/catalogue" "$tree" >"$E2E_ARTIFACTS/compose.log" 2>&1 || status=$?
composed_well() { [ "$status" = 0 ] && ! grep -qE '^ *E: ' "$E2E_ARTIFACTS/compose.log"; }
e2e_expect "compose takes the packed tree without an error (status $status): $(grep -E '^ *E: ' "$E2E_ARTIFACTS/compose.log")" \
    composed_well
catalogue=$(zcat "$E2E_TMP/catalogue/usr/share/swcatalog/xml/kelvora.xml.gz" 2>/dev/null || true)
e2e_expect "the catalogue lists $id" grep -qF "<id>$id</id>" <<<"$catalogue"
for size in 64 128; do
    e2e_expect "the catalogue holds the icon at $size pixels" \
        [ -s "$E2E_TMP/catalogue/usr/share/swcatalog/icons/kelvora/${size}x$size/$id.png" ]
done
e2e_expect "the catalogue lists the four screenshots" \
    [ "$(grep -c '<image type="source"' <<<"$catalogue")" = 4 ]

# Debian's machine-readable copyright format, every file under the MIT
# licence (Expat, in Debian's name), whose text is the one in LICENSE.
licence_text() { sed -n '/^Permission is hereby granted/,$p'; }
same_text() { [ -n "$1" ] && [ "$1" = "$2" ]; }
for package in kelvora kelvora-calc; do
    copyright="$tree/usr/share/doc/$package/copyright"
    e2e_expect "$package's copyright file is in the machine-readable format" \
        grep -qxF 'Format: https://www.debian.org/doc/packaging-manuals/copyright-format/1.0/' "$copyright"
    e2e_expect "every file of $package is under the MIT licence: $(grep '^License:' "$copyright" | sort -u)" \
        [ "$(grep '^License:' "$copyright" | sort -u)" = "License: Expat" ]
    packed_text=$(sed -n '/^License: Expat$/,$p' "$copyright" | sed '1d; s/^ //; s/^\.$//' | licence_text)
    e2e_expect "$package's copyright file holds the licence text of LICENSE" \
        same_text "$packed_text" "$(licence_text <"$source_dir/LICENSE")"
    changelog="$tree/usr/share/doc/$package/changelog.gz"
    e2e_expect "$package's changelog's newest entry is this version: $(zcat "$changelog" | head -n 1)" \
        [ "$(zcat "$changelog" | head -n 1 | cut -d ' ' -f 1,2)" = "kelvora ($version)" ]
done

# Compressed as dpkg-buildpackage does (gzip -9n): no name, no time stamp,
# so that every build packs the same bytes.
gzip_head() { od -An -tx1 -N9 "$1" | tr -s ' ' | sed 's/^ //'; }
for file in "$tree"/usr/share/doc/*/changelog.gz "$tree"/usr/share/man/man1/*.gz; do
    e2e_expect "${file#"$tree"} is packed by gzip -9n (header $(gzip_head "$file"))" \
        [ "$(gzip_head "$file")" = "1f 8b 08 00 00 00 00 00 02" ]
done
e2e_expect "the packed kelvora-calc runs and tells its version" \
    [ "$("$tree/usr/bin/kelvora-calc" --version)" = "kelvora-calc $version" ]
e2e_expect "the packed kelvora-calc finds its Chinese messages" \
    [ "$(LC_ALL=C.UTF-8 LANGUAGE=zh_CN "$tree/usr/bin/kelvora-calc" --help | head -n 1)" = "用法：" ]
stripped() {
    local sections
    sections=$(readelf -SW "$1")
    ! grep -qE '\.symtab|\.comment' <<<"$sections"
}
for program in bin/kelvora bin/kelvora-calc lib/kelvora/web/kv-webkit-browser.so; do
    e2e_expect "the packed $program is stripped of its symbols and .comment" stripped "$tree/usr/$program"
done

# A dry run of apt for each package alone: every dependency can be met and
# nothing conflicts.
if command -v apt-get >/dev/null; then
    for deb in "$kelvora" "$calc"; do
        package=$(dpkg-deb -f "$deb" Package)
        apt-get install --simulate --no-install-recommends "$deb" >"$E2E_ARTIFACTS/apt-$package.log" 2>&1 ||
            e2e_fail "apt-get cannot install $package: $(tail -n 20 "$E2E_ARTIFACTS/apt-$package.log")"
        e2e_expect "apt-get would install $package: $(tail -n 5 "$E2E_ARTIFACTS/apt-$package.log")" \
            grep -q "^Inst $package " "$E2E_ARTIFACTS/apt-$package.log"
    done
fi

e2e_pass
