# `cmake --install` into a fresh prefix: the two programs with their manual
# pages, the menu entry (valid, named after the application's id, running
# kelvora by name, with the icon it names, matching the program's window
# class, named in Chinese too), the icon at every size a desktop asks for
# and as SVG (the 32 x 32 one the program's own, the others the same
# picture), the AppStream metadata software centres read (valid, paired
# with the entry, in English and Chinese, with the developer, the icon, the
# branding colours, what the window needs, the four screenshots of docs/ and
# the project's version with its changes), the copyright file and the
# changelog, and nothing else. The installed kelvora shows its window,
# writes its desktop launcher pointing at itself and ends with status 0 from
# its close button; the launcher names the icon, which the desktop finds in
# the prefix; the installed kelvora-calc tells its version and finds its
# Chinese messages.
source "$(dirname "$0")/lib.sh"
e2e_init "$1"
source "$(dirname "$0")/app/app.sh"
e2e_require_program "$APP_PROGRAM"
e2e_require_program "$E2E_BUILD/cli/kelvora-calc"
source_dir="$(cd "$(dirname "$0")/../.." && pwd)"

prefix="$E2E_TMP/prefix"
cmake --install "$E2E_BUILD" --prefix "$prefix" >"$E2E_ARTIFACTS/install.log" 2>&1 ||
    e2e_fail "cmake --install failed: $(tail -n 20 "$E2E_ARTIFACTS/install.log")"

# The metainfo file names the application's id; the menu entry must carry it.
metainfos=("$prefix"/share/metainfo/*.metainfo.xml)
e2e_expect "one metainfo file is installed: ${metainfos[*]}" [ ${#metainfos[@]} = 1 ]
e2e_expect "the metainfo file is there: ${metainfos[0]}" [ -f "${metainfos[0]}" ]
metainfo=${metainfos[0]}
id=$(basename "$metainfo" .metainfo.xml)
e2e_expect "the application's id is in reverse-DNS form: $id" \
    grep -qxE '[a-z][a-z0-9]*(\.[a-z][a-z0-9-]*){2,}' <<<"$id"
entry="$prefix/share/applications/$id.desktop"
theme="$prefix/share/icons/hicolor"
icon_sizes=(16 24 32 48 64 128 256)
expected=$(
    printf '%s\n' ./bin/kelvora ./bin/kelvora-calc ./lib/kelvora/web/kv-webkit-browser.so \
        "./share/applications/$id.desktop" \
        ./share/doc/kelvora/changelog.gz ./share/doc/kelvora/copyright \
        "./share/icons/hicolor/scalable/apps/$id.svg" "./share/metainfo/$id.metainfo.xml" \
        ./share/bash-completion/completions/kelvora-calc \
        ./share/locale/zh_CN/LC_MESSAGES/kelvora-calc.mo
    for size in "${icon_sizes[@]}"; do echo "./share/icons/hicolor/${size}x$size/apps/$id.png"; done
    for page in "$source_dir"/packaging/man/*.1; do echo "./share/man/man1/$(basename "$page").gz"; done
)
installed=$(cd "$prefix" && find . ! -type d | sort)
e2e_expect "exactly the programs, their pages, the entry, the icons, the metainfo, the documents and kelvora-calc's completion and messages are installed: $installed" \
    [ "$installed" = "$(sort <<<"$expected")" ]
e2e_expect "bin/kelvora can be run" [ -x "$prefix/bin/kelvora" ]
e2e_expect "bin/kelvora-calc can be run" [ -x "$prefix/bin/kelvora-calc" ]
# WebKit is loaded from the browser module only when the first view is made;
# a sanitizer build links the module at start, since its leak checker cannot
# walk a late-opened library's thread-local storage.
if ! grep -q '^KELVORA_SANITIZE:BOOL=ON$' "$E2E_BUILD/CMakeCache.txt"; then
    e2e_expect "bin/kelvora does not link WebKit" [ "$(ldd "$prefix/bin/kelvora" | grep -c webkit)" = 0 ]
fi
module_links_webkit() { ldd "$prefix/lib/kelvora/web/kv-webkit-browser.so" | grep -q libwebkit2gtk-4.1; }
e2e_expect "the browser module links WebKit" module_links_webkit

e2e_expect "the menu entry is valid: $(desktop-file-validate "$entry" 2>&1)" \
    desktop-file-validate "$entry"
entry_key() { sed -n "s/^$1=//p" "$entry"; }
e2e_expect "the entry is an application (Type=$(entry_key Type))" \
    [ "$(entry_key Type)" = Application ]
e2e_expect "the entry is shown in menus" [ -z "$(entry_key NoDisplay)$(entry_key Hidden)" ]
e2e_expect "the entry runs kelvora from the PATH (Exec=$(entry_key Exec))" \
    [ "$(PATH="$prefix/bin" command -v "$(entry_key Exec)")" = "$prefix/bin/kelvora" ]
e2e_expect "the entry names the icon by the application's id (Icon=$(entry_key Icon))" \
    [ "$(entry_key Icon)" = "$id" ]
e2e_expect "the entry is named in Chinese too (Name[zh_CN]=$(entry_key 'Name\[zh_CN\]'))" \
    [ -n "$(entry_key 'Name\[zh_CN\]')" ]
e2e_expect "the entry is described in Chinese too" [ -n "$(entry_key 'Comment\[zh_CN\]')" ]
for size in "${icon_sizes[@]}"; do
    png="$theme/${size}x$size/apps/$id.png"
    e2e_expect "the $size x $size icon is a PNG of that size with alpha: $(identify "$png" 2>&1)" \
        [ "$(identify -format '%m %wx%h %A' "$png" 2>/dev/null)" = "PNG ${size}x$size True" ]
done
# The 32 x 32 icon is the program's own, pixel for pixel; the others are the
# same picture, so each shrunk to 32 x 32 differs from it only by smoothing.
convert "$source_dir/res/icon.ico" "$E2E_ARTIFACTS/icon-from-ico.png"
e2e_expect "the 32 x 32 icon shows the same picture as res/icon.ico" \
    e2e_same_image "$theme/32x32/apps/$id.png" "$E2E_ARTIFACTS/icon-from-ico.png"
close_to_ico() {
    local error
    error=$(compare -metric RMSE "$1" "$E2E_ARTIFACTS/icon-from-ico.png" null: 2>&1 |
        sed 's/.*(\(.*\))/\1/') || true
    e2e_log "$(basename "$1" .png): differs from res/icon.ico by $error"
    awk -v e="$error" 'BEGIN { exit !(e < 0.05) }'
}
for size in 128 256; do
    convert "$theme/${size}x$size/apps/$id.png" -resize 32x32 "$E2E_ARTIFACTS/icon-$size-at-32.png"
    e2e_expect "the $size x $size icon is the picture of res/icon.ico" \
        close_to_ico "$E2E_ARTIFACTS/icon-$size-at-32.png"
done
svg="$theme/scalable/apps/$id.svg"
e2e_expect "the scalable icon is an SVG document of the icon's 32 x 32 pixels" \
    grep -q '<svg [^>]*viewBox="0 0 32 32"' "$svg"

# Software centres: the metainfo must pass the validator at its strictest,
# with the entry beside it; no address is fetched.
command -v appstreamcli >/dev/null ||
    e2e_fail "appstreamcli is not here (scripts/deps.sh --test installs appstream)"
source "$(dirname "$0")/install/appstream.sh"
appstream_validate "$E2E_ARTIFACTS/appstream.log" validate "$metainfo" ||
    e2e_fail "the metainfo is not valid: $(cat "$E2E_ARTIFACTS/appstream.log")"
appstream_validate "$E2E_ARTIFACTS/appstream-tree.log" validate-tree "$prefix" ||
    e2e_fail "the installed tree is not valid for software centres: $(cat "$E2E_ARTIFACTS/appstream-tree.log")"
python3 "$(dirname "$0")/install/metainfo_facts.py" "$metainfo" >"$E2E_ARTIFACTS/metainfo-facts.txt"
fact() { sed -n "s/^$1 //p" "$E2E_ARTIFACTS/metainfo-facts.txt"; }
project_version=$(sed -n 's/^CMAKE_PROJECT_VERSION:[A-Z]*=//p' "$E2E_BUILD/CMakeCache.txt")
e2e_expect "the metainfo names the id $id (got $(fact id))" [ "$(fact id)" = "$id" ]
e2e_expect "the metainfo launches the menu entry (got $(fact launchable))" \
    [ "$(fact launchable)" = "desktop-id $id.desktop" ]
e2e_expect "the project's licence is MIT (got $(fact project_license))" [ "$(fact project_license)" = MIT ]
for text in summary description; do
    e2e_expect "the $text is in English and Chinese (got $(fact $text))" [ "$(fact $text)" = "C zh_CN" ]
done
e2e_expect "the release is the project's version $project_version (got $(fact release))" \
    grep -qxE "$project_version [0-9]{4}-[0-9]{2}-[0-9]{2}" <<<"$(fact release)"
e2e_expect "the content is rated (got $(fact content_rating))" [ "$(fact content_rating)" = oars-1.1 ]
e2e_expect "the developer has an id and a name, in AppStream 1.0's form (got $(fact developer))" \
    grep -qxE '[a-z][a-z0-9]*(\.[a-z][a-z0-9-]*)+ .+' <<<"$(fact developer)"
e2e_expect "the deprecated developer_name is gone (got $(fact developer_name))" \
    [ "$(fact developer_name)" = None ]
e2e_expect "the metainfo names the icon of the entry (got $(fact icon))" [ "$(fact icon)" = "stock $id" ]
e2e_expect "the branding has a colour for light and for dark schemes (got $(fact branding))" \
    [ "$(fact branding | cut -d ' ' -f 1,2 | tr '\n' ' ')" = "primary light primary dark " ]
e2e_expect "the window needs a display of at least 768 pixels (got $(fact requires))" \
    [ "$(fact requires)" = "display_length ge 768" ]
e2e_expect "the window is worked with a pointer and a keyboard (got $(fact supports))" \
    [ "$(fact supports | tr '\n' ' ')" = "control - pointing control - keyboard " ]
e2e_expect "the release tells its changes (got $(fact release_items))" \
    grep -qxE "$project_version [1-9][0-9]*" <<<"$(fact release_items)"
shots=$(fact screenshot | sed -n 's#^https://[^ ]*/\([^/ ]*\) C zh_CN$#\1#p' | sort)
e2e_expect "the four screenshots of docs/, at https addresses, captioned in both languages: $(fact screenshot)" \
    [ "$shots" = "$(cd "$source_dir/docs" && ls screenshot-*.png | sort)" ]
e2e_expect "four screenshots: $shots" [ "$(wc -l <<<"$shots")" = 4 ]

# The licence travels with the programs, and man finds the pages in the prefix.
e2e_expect "the copyright file is the package's" \
    cmp -s "$prefix/share/doc/kelvora/copyright" "$source_dir/debian/copyright"
for page in "$prefix"/share/man/man1/*.1.gz; do
    program=$(basename "$page" .1.gz)
    e2e_expect "man finds $program(1) under the prefix" \
        [ "$(MANPATH="$prefix/share/man" man -w "$program")" = "$page" ]
done

version=$("$prefix/bin/kelvora-calc" --version)
e2e_expect "kelvora-calc --version says $project_version (got \"$version\")" \
    [ "$version" = "kelvora-calc $project_version" ]
e2e_expect "the installed kelvora-calc finds its Chinese messages" \
    [ "$(LC_ALL=C.UTF-8 LANGUAGE=zh_CN "$prefix/bin/kelvora-calc" --help | head -n 1)" = "用法：" ]

APP_PROGRAM="$prefix/bin/kelvora"
# The desktop looks in the prefix's data folder, so the installed icon is in its theme.
export XDG_DATA_DIRS="$prefix/share:/usr/local/share:/usr/share"
app_start
e2e_expect "the installed program's window is 806 x 627 (got $WW x $WH)" \
    [ "$WW x $WH" = "806 x 627" ]
# The desktop matches the window to its menu entry by the window's class.
e2e_expect "the window's class is the entry's StartupWMClass ($(xprop -id "$APP_WINDOW" WM_CLASS))" \
    [ "$(xprop -id "$APP_WINDOW" WM_CLASS | sed -n 's/.*", "\(.*\)"$/\1/p')" = "$(entry_key StartupWMClass)" ]
app_close_expecting_success
launcher="$E2E_DESKTOP/Kelvora.desktop"
e2e_expect "the launcher is on the desktop" [ -f "$launcher" ]
e2e_expect "the launcher runs the installed program" \
    grep -qxF "Exec=\"$(readlink -f "$prefix/bin/kelvora")\"" "$launcher"
e2e_expect "the launcher shows the installed icon: $(grep ^Icon= "$launcher")" \
    grep -qxF "Icon=$id" "$launcher"
e2e_expect "the launcher is valid: $(desktop-file-validate "$launcher" 2>&1)" \
    desktop-file-validate "$launcher"

e2e_pass
