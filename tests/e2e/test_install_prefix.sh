# `cmake --install` into a fresh prefix: the two programs, the menu entry
# (valid, running kelvora by name, with the icon it names, matching the
# program's window class) and the 32 x 32 icon, and nothing else. The installed kelvora shows its window, writes its
# desktop launcher pointing at itself and ends with status 0 from its close
# button; the launcher names the icon, which the desktop finds in the
# prefix; the installed kelvora-calc tells its version.
source "$(dirname "$0")/lib.sh"
e2e_init "$1"
source "$(dirname "$0")/app/app.sh"
e2e_require_program "$APP_PROGRAM"
e2e_require_program "$E2E_BUILD/cli/kelvora-calc"
source_dir="$(cd "$(dirname "$0")/../.." && pwd)"

prefix="$E2E_TMP/prefix"
cmake --install "$E2E_BUILD" --prefix "$prefix" >"$E2E_ARTIFACTS/install.log" 2>&1 ||
    e2e_fail "cmake --install failed: $(tail -n 20 "$E2E_ARTIFACTS/install.log")"

entry="$prefix/share/applications/kelvora.desktop"
icon="$prefix/share/icons/hicolor/32x32/apps/kelvora.png"
installed=$(cd "$prefix" && find . ! -type d | sort | tr '\n' ' ')
e2e_expect "exactly the programs, the entry and the icon are installed: $installed" \
    [ "$installed" = "./bin/kelvora ./bin/kelvora-calc ./share/applications/kelvora.desktop ./share/icons/hicolor/32x32/apps/kelvora.png " ]
e2e_expect "bin/kelvora can be run" [ -x "$prefix/bin/kelvora" ]
e2e_expect "bin/kelvora-calc can be run" [ -x "$prefix/bin/kelvora-calc" ]

e2e_expect "the menu entry is valid: $(desktop-file-validate "$entry" 2>&1)" \
    desktop-file-validate "$entry"
entry_key() { sed -n "s/^$1=//p" "$entry"; }
e2e_expect "the entry is an application (Type=$(entry_key Type))" \
    [ "$(entry_key Type)" = Application ]
e2e_expect "the entry is shown in menus" [ -z "$(entry_key NoDisplay)$(entry_key Hidden)" ]
e2e_expect "the entry runs kelvora from the PATH (Exec=$(entry_key Exec))" \
    [ "$(PATH="$prefix/bin" command -v "$(entry_key Exec)")" = "$prefix/bin/kelvora" ]
e2e_expect "the entry names the installed icon (Icon=$(entry_key Icon))" \
    [ "$(entry_key Icon)" = "$(basename "$icon" .png)" ]
e2e_expect "the icon is a 32 x 32 PNG with alpha: $(identify "$icon" 2>&1)" \
    [ "$(identify -format '%m %wx%h %A' "$icon" 2>/dev/null)" = "PNG 32x32 True" ]
# The icon is the program's own, pixel for pixel.
convert "$source_dir/res/icon.ico" "$E2E_ARTIFACTS/icon-from-ico.png"
e2e_expect "the icon shows the same picture as res/icon.ico" \
    e2e_same_image "$icon" "$E2E_ARTIFACTS/icon-from-ico.png"

version=$("$prefix/bin/kelvora-calc" --version)
project_version=$(sed -n 's/^CMAKE_PROJECT_VERSION:[A-Z]*=//p' "$E2E_BUILD/CMakeCache.txt")
e2e_expect "kelvora-calc --version says $project_version (got \"$version\")" \
    [ "$version" = "kelvora-calc $project_version" ]

APP_PROGRAM="$prefix/bin/kelvora"
# The desktop looks in the prefix's data folder, so the installed icon is in its theme.
export XDG_DATA_DIRS="$prefix/share:/usr/local/share:/usr/share"
app_start
e2e_expect "the installed program's window is 806 x 627 (got $WW x $WH)" \
    [ "$WW x $WH" = "806 x 627" ]
# The desktop matches the window to its menu entry by the window's class.
e2e_expect "the window's class is the entry's StartupWMClass ($(xprop -id "$APP_WINDOW" WM_CLASS))" \
    [ "$(xprop -id "$APP_WINDOW" WM_CLASS | sed -n 's/.*", "\(.*\)"$/\1/p')" = "$(entry_key StartupWMClass)" ]
e2e_geometry "$APP_WINDOW"
xdotool mousemove $((WX + WW - 16)) $((WY + 13)) click 1
status=0
wait "$E2E_APP_PID" || status=$?
e2e_expect "the program ended with status 0 (got $status)" [ "$status" = 0 ]
launcher="$E2E_DESKTOP/Kelvora.desktop"
e2e_expect "the launcher is on the desktop" [ -f "$launcher" ]
e2e_expect "the launcher runs the installed program" \
    grep -qxF "Exec=\"$(readlink -f "$prefix/bin/kelvora")\"" "$launcher"
e2e_expect "the launcher shows the installed icon: $(grep ^Icon= "$launcher")" \
    grep -qxF "Icon=$(basename "$icon" .png)" "$launcher"
e2e_expect "the launcher is valid: $(desktop-file-validate "$launcher" 2>&1)" \
    desktop-file-validate "$launcher"

e2e_pass
