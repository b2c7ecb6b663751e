#!/usr/bin/env bash
# kelvora-calc(1) formats without a message from man or groff, in the environment lintian
# uses, and its whatis entry parses.
set -u
page=$1
command -v man >/dev/null || { echo "SKIP: man is not here"; exit 0; }
messages=$(env -i PATH="$PATH" LC_ALL=C.UTF-8 MANROFFSEQ= MANWIDTH=120 \
    man --warnings -E UTF-8 -l -Tutf8 -Z "$page" 2>&1 >/dev/null)
[ -z "$messages" ] || { echo "FAIL: man says: $messages"; exit 1; }
whatis=$(env -i PATH="$PATH" LC_ALL=C.UTF-8 lexgrog "$page") ||
    { echo "FAIL: lexgrog cannot read the NAME section: $whatis"; exit 1; }
[[ $whatis == *'"kelvora-calc - '* ]] || { echo "FAIL: whatis entry is '$whatis'"; exit 1; }
