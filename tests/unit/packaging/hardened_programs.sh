# The programs and the browser module of an optimised build, as a hardening
# checker (lintian, checksec) sees them:
#
#   hardened_programs.sh KELVORA KELVORA-CALC ENGINE-MODULE
#
# each is position-independent, binds every symbol at load and then makes its
# relocations read-only, has no executable stack, and calls the stack
# protector; the two programs call checked string and memory functions.
# (Whether the control-flow protection is marked in the file depends on the
# C library's start-up files too, so it is not looked for.)
set -euo pipefail
[ $# = 3 ] || { echo "usage: $0 KELVORA KELVORA-CALC ENGINE-MODULE" >&2; exit 2; }
failures=0
fail() { echo "FAIL: $*" >&2; failures=$((failures + 1)); }

for file in "$@"; do
    name=$(basename "$file")
    dynamic=$(readelf -dW "$file")
    segments=$(readelf -lW "$file")
    imports=$(nm -D --undefined-only "$file" | awk '{print $NF}')
    grep -q 'Type: *DYN' <<<"$(readelf -hW "$file")" || fail "$name is not position-independent"
    grep -qE 'BIND_NOW|FLAGS_1.*NOW' <<<"$dynamic" || fail "$name does not bind at load"
    grep -q GNU_RELRO <<<"$segments" || fail "$name has no read-only relocations"
    if grep -q 'GNU_STACK.*RWE' <<<"$segments"; then fail "$name has an executable stack"; fi
    grep -qx '__stack_chk_fail@*.*' <<<"$imports" || fail "$name does not call the stack protector"
done
# The browser module only hands WebKit's calls on; the programs copy and
# format text, where the checked functions must be at work.
for file in "$1" "$2"; do
    imports=$(nm -D --undefined-only "$file")
    grep -q '__[a-z_]*_chk@' <<<"$imports" ||
        fail "$(basename "$file") calls no checked string or memory function"
done
# The executables must be PIE executables, not shared libraries.
for file in "$1" "$2"; do
    dynamic=$(readelf -dW "$file")
    grep -q 'FLAGS_1.*PIE' <<<"$dynamic" || fail "$(basename "$file") is not a PIE executable"
done

[ "$failures" = 0 ] || exit 1
echo "all three are hardened"
