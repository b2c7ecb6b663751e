# `cpack -G DEB` builds kelvora_<version>_<arch>.deb: it names GTK, WebKit and
# the Song-style font among its dependencies, holds the programs under
# /usr/bin, the menu entry and the icon and nothing else, and its
# kelvora-calc runs from the unpacked tree. When apt-get is here, it checks
# that the package would install with its dependencies met.
source "$(dirname "$0")/lib.sh"
e2e_init "$1"
e2e_require_program "$E2E_BUILD/app/kelvora"
e2e_require_program "$E2E_BUILD/cli/kelvora-calc"
command -v dpkg-deb >/dev/null || {
    e2e_log "SKIP: dpkg-deb is not here"
    exit 77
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
for package in libgtk-3-0 libwebkit2gtk-4.1-0 fonts-arphic-uming libc6 libstdc++6; do
    e2e_expect "the package depends on $package: $depends" depends_on "$package"
done

files=$(dpkg-deb -c "$deb" | awk '$1 !~ /^d/ {print $6}' | sort | tr '\n' ' ')
e2e_expect "the package holds the programs, the entry and the icon: $files" \
    [ "$files" = "./usr/bin/kelvora ./usr/bin/kelvora-calc ./usr/share/applications/kelvora.desktop ./usr/share/icons/hicolor/32x32/apps/kelvora.png " ]
e2e_expect "the programs are executable: $(grep /usr/bin/ "$E2E_ARTIFACTS/package-contents.txt")" \
    [ "$(dpkg-deb -c "$deb" | awk '$1 !~ /^d/ && $6 ~ /^\.\/usr\/bin\// {print $1}' | sort -u)" = "-rwxr-xr-x" ]

tree="$E2E_TMP/unpacked"
dpkg-deb -x "$deb" "$tree"
e2e_expect "the packed menu entry is valid: $(desktop-file-validate "$tree/usr/share/applications/kelvora.desktop" 2>&1)" \
    desktop-file-validate "$tree/usr/share/applications/kelvora.desktop"
e2e_expect "the packed kelvora-calc runs and tells its version" \
    [ "$("$tree/usr/bin/kelvora-calc" --version)" = "kelvora-calc $version" ]
stripped() { ! readelf -S "$1" | grep -q '\.symtab'; }
for program in kelvora kelvora-calc; do
    e2e_expect "the packed $program is stripped" stripped "$tree/usr/bin/$program"
done

# A dry run of apt: every dependency can be met and nothing conflicts.
if command -v apt-get >/dev/null; then
    apt-get install --simulate --no-install-recommends "$deb" >"$E2E_ARTIFACTS/apt.log" 2>&1 ||
        e2e_fail "apt-get cannot install the package: $(tail -n 20 "$E2E_ARTIFACTS/apt.log")"
    e2e_expect "apt-get would install kelvora: $(tail -n 5 "$E2E_ARTIFACTS/apt.log")" \
        grep -q '^Inst kelvora ' "$E2E_ARTIFACTS/apt.log"
fi

e2e_pass
