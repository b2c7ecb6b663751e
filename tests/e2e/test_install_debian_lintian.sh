# The package built by `cpack -G DEB` as a distribution would take it:
# lintian finds no error and no warning in it, save the tags the package
# overrides, each with its reason, in usr/share/lintian/overrides/kelvora.
# Skipped where lintian is not installed (scripts/deps.sh --test installs it).
source "$(dirname "$0")/lib.sh"
e2e_init "$1"
e2e_require_program "$E2E_BUILD/app/kelvora"
e2e_require_program "$E2E_BUILD/cli/kelvora-calc"
command -v lintian >/dev/null || {
    e2e_skip "lintian is not installed, so the package is not checked (scripts/deps.sh --test installs it)"
}

out="$E2E_TMP/package"
(cd "$E2E_BUILD" && cpack -G DEB -B "$out") >"$E2E_ARTIFACTS/cpack.log" 2>&1 ||
    e2e_fail "cpack failed: $(tail -n 20 "$E2E_ARTIFACTS/cpack.log")"
debs=("$out"/kelvora_*.deb)
e2e_expect "one package was made: ${debs[*]}" [ ${#debs[@]} = 1 ]
e2e_expect "the package is there: ${debs[0]}" [ -f "${debs[0]}" ]

# Overridden tags are listed (O:) so the log shows what was let pass.
status=0
lintian --fail-on error,warning --show-overrides --display-info "${debs[0]}" \
    >"$E2E_ARTIFACTS/lintian.log" 2>&1 || status=$?
e2e_log "lintian says: $(grep -v '^running with root' "$E2E_ARTIFACTS/lintian.log" | tr '\n' ';')"
[ "$status" = 0 ] ||
    e2e_fail "lintian finds errors or warnings (status $status): $(grep -E '^[EW]:' "$E2E_ARTIFACTS/lintian.log")"

e2e_pass
