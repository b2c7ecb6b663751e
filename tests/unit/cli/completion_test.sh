#!/usr/bin/env bash
# The bash completion of kelvora-calc offers the forms first, then only the flags of the form
# typed that may still follow (not given yet, and not at odds with what is given), and 0 or
# 1 after a hit flag.
set -u
source "$1"
# bash-completion's own helper, reduced to what the function reads.
_init_completion() {
    words=("${COMP_WORDS[@]}")
    cword=$COMP_CWORD
    cur=${COMP_WORDS[COMP_CWORD]}
    prev=${COMP_WORDS[COMP_CWORD - 1]}
}
_filedir() { COMPREPLY=(FILES); }

failures=0
# Each case: the words typed (the last one is being completed) | the offers expected.
while IFS='|' read -r typed expected; do
    read -r -a COMP_WORDS <<<"$typed"
    [[ $typed == *' ' ]] && COMP_WORDS+=("")
    COMP_CWORD=$((${#COMP_WORDS[@]} - 1))
    COMPREPLY=()
    _kelvora_calc
    got=$(printf '%s\n' "${COMPREPLY[@]}" | sort | tr '\n' ' ' | sed 's/ $//')
    want=$(tr ' ' '\n' <<<"$expected" | sed '/^$/d' | sort | tr '\n' ' ' | sed 's/ $//')
    if [ "$got" != "$want" ]; then
        echo "FAIL: '$typed' offers '$got', expected '$want'"
        failures=$((failures + 1))
    fi
done <<'CASES'
kelvora-calc |ssq-fushi ssq-dantuo qlc-fushi qlc-dantuo --batch --help --version
kelvora-calc ssq|ssq-fushi ssq-dantuo
kelvora-calc --b|--batch
kelvora-calc ssq-fushi |--red --red-hit --blue --blue-hit --red-numbers --blue-numbers --draw --draws --fuyun --multiple --prize --after-tax --outcomes --json
kelvora-calc ssq-fushi --red 8 --red-hit 5 --r|
kelvora-calc ssq-fushi --red 8 --red-hit 5 --prize 1=9000000 --p|--prize
kelvora-calc ssq-fushi --red 8 --prize 1=9000000 --prize 2=100000 --p|
kelvora-calc ssq-fushi --red 8 --prize 1=9000000 --prize |2=
kelvora-calc ssq-fushi --red 8 --o|--outcomes
kelvora-calc ssq-fushi --red 8 --red-hit 5 --o|
kelvora-calc ssq-fushi --red 8 --outcomes --b|--blue
kelvora-calc ssq-fushi --red-numbers 1,2,3,4,5,6 --r|
kelvora-calc ssq-fushi --red-numbers 1,2,3,4,5,6 --d|--draw --draws
kelvora-calc ssq-fushi --red-numbers 1,2,3,4,5,6 --draw 1 --d|
kelvora-calc ssq-fushi --red-numbers 1,2,3,4,5,6 --draws f.csv --d|
kelvora-calc ssq-fushi --red-numbers 1,2,3,4,5,6 --draws |FILES
kelvora-calc ssq-fushi --red-numbers 1,2,3,4,5,6 --draws f.csv --|--blue-numbers --issue --all --fuyun --no-fuyun --csv --json --multiple --after-tax
kelvora-calc ssq-fushi --red-numbers 1,2,3,4,5,6 --draws f.csv --json --no-fuyun --|--blue-numbers --issue --all --multiple --after-tax
kelvora-calc ssq-fushi --red-numbers 1,2,3,4,5,6 --draws f.csv --csv --j|
kelvora-calc ssq-dantuo --banker 2 --d|--drag --drag-hit
kelvora-calc ssq-dantuo --prize |1= 2=
kelvora-calc qlc-fushi --prize |1= 2= 3=
kelvora-calc qlc-fushi --numbers 1,2,3,4,5,6,7 --draw |
kelvora-calc qlc-fushi --s|--special-hit
kelvora-calc qlc-dantuo --s|--special-hit --special-in-banker
kelvora-calc qlc-dantuo --outcomes --s|
kelvora-calc qlc-fushi --f|
kelvora-calc qlc-fushi --bought 9 --basic-hit 5 --special-hit |0 1
kelvora-calc qlc-dantuo --banker 3 --blue-hit |0 1
kelvora-calc qlc-dantuo --banker |
kelvora-calc --batch |--json --csv --strict --one-player
kelvora-calc --batch --csv |--strict --one-player
kelvora-calc --batch --strict --j|--json
kelvora-calc --help |
CASES
exit $((failures > 0))
