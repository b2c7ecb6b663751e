# debian_packages SOURCE_DIR: builds the source package and both binary
# packages with `dpkg-buildpackage -us -uc` from a clean copy of the tree
# (the files git knows, or every file but the build folders outside git),
# offline, and sets DEBIAN_OUT to the folder that holds them. The result is
# kept for that state of the tree in SOURCE_DIR/build-packages (or
# $KELVORA_PACKAGE_CACHE; $E2E_BUILD/debian-packages where the tree cannot be
# written), shared by every build folder: the packages are built from the
# tree alone, so the normal and the sanitizer pass need them only once. The
# build runs the headless tests, as Debian's builders do.
debian_packages() {
    local source_dir=$1
    command -v dpkg-buildpackage >/dev/null && command -v dh >/dev/null ||
        e2e_fail "dpkg-buildpackage or debhelper is not here (scripts/deps.sh --test installs them)"
    local list="$E2E_TMP/source-files"
    if git -C "$source_dir" rev-parse --is-inside-work-tree >/dev/null 2>&1; then
        (cd "$source_dir" && git ls-files -z --cached --others --exclude-standard |
            while IFS= read -r -d '' file; do [ -e "$file" ] && printf '%s\0' "$file"; done) >"$list"
    else
        (cd "$source_dir" && find . -path './build*' -prune -o ! -type d -printf '%P\0') >"$list"
    fi
    local state
    state=$(cd "$source_dir" && sort -z "$list" | xargs -0 sha256sum | sha256sum | cut -c1-16)
    local cache=${KELVORA_PACKAGE_CACHE:-$source_dir/build-packages}
    if ! mkdir -p "$cache" 2>/dev/null || [ ! -w "$cache" ]; then
        cache=$E2E_BUILD/debian-packages
    fi
    DEBIAN_OUT="$cache/$state"
    if [ -f "$DEBIAN_OUT/done" ]; then
        e2e_log "the packages of this tree are already built in $DEBIAN_OUT"
        return
    fi
    # Only the packages of earlier states go; the folder may be one the caller named.
    find "$cache" -mindepth 1 -maxdepth 1 -type d -regextype posix-extended \
        -regex '.*/[0-9a-f]{16}' -exec rm -rf {} +
    mkdir -p "$DEBIAN_OUT/kelvora"
    (cd "$source_dir" && xargs -0 cp --parents -t "$DEBIAN_OUT/kelvora" <"$list")
    e2e_log "building the packages in $DEBIAN_OUT"
    # No network: the build must need none (a user without the right to a
    # network namespace of their own builds with the network there).
    local offline=()
    if unshare --net true 2>/dev/null; then
        offline=(unshare --net)
    elif unshare --net --map-root-user true 2>/dev/null; then
        offline=(unshare --net --map-root-user)
    else
        e2e_log "no network namespace here: the build is not kept offline"
    fi
    # parallel: the machine may be shared.
    (cd "$DEBIAN_OUT/kelvora" &&
        DEB_BUILD_OPTIONS="parallel=${KELVORA_PACKAGE_JOBS:-6}" \
            "${offline[@]}" dpkg-buildpackage -us -uc) >"$E2E_ARTIFACTS/dpkg-buildpackage.log" 2>&1 ||
        e2e_fail "dpkg-buildpackage failed: $(tail -n 30 "$E2E_ARTIFACTS/dpkg-buildpackage.log")"
    rm -rf "$DEBIAN_OUT/kelvora"
    touch "$DEBIAN_OUT/done"
}
