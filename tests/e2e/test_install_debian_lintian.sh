# The source package and both binary packages of `dpkg-buildpackage`, as
# the archive takes them: lintian reports nothing at any level up to info
# (pedantic hints are listed in the log), save the tags a package overrides,
# each with its reason, in debian/source/lintian-overrides or
# debian/<package>.lintian-overrides.
# Skipped where lintian is not installed (scripts/deps.sh --test installs it).
source "$(dirname "$0")/lib.sh"
e2e_init "$1"
source "$(dirname "$0")/install/debian_packages.sh"
source_dir="$(cd "$(dirname "$0")/../.." && pwd)"
command -v lintian >/dev/null || {
    e2e_skip "lintian is not installed, so the packages are not checked (scripts/deps.sh --test installs it)"
}
debian_packages "$source_dir"
changes=$(ls "$DEBIAN_OUT"/kelvora_*.changes)
for file in .dsc kelvora_ kelvora-calc_; do
    e2e_expect "the build's changes name the source and both packages ($file)" \
        grep -qE "^ [0-9a-f]{32} [0-9]+ [a-z]+ [a-z]+ .*$file" "$changes"
done

# Overridden tags are listed (O:) so the log shows what was let pass.
status=0
lintian --fail-on error,warning,info --display-info --pedantic --show-overrides "$changes" \
    >"$E2E_ARTIFACTS/lintian.log" 2>&1 || status=$?
e2e_log "lintian says: $(grep -v '^running with root' "$E2E_ARTIFACTS/lintian.log" | tr '\n' ';')"
[ "$status" = 0 ] ||
    e2e_fail "lintian finds errors, warnings or infos (status $status): $(grep -E '^[EWI]:' "$E2E_ARTIFACTS/lintian.log")"

e2e_pass
