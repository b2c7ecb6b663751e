#!/usr/bin/env bash
# Fails when a message of kelvora-calc has no translation in a catalogue: the texts marked
# with Tr and MarkForTranslation in cli/, the engine's explanations of a rejection and the
# descriptions of what is wrong with a draw file.
set -euo pipefail
source_dir=$1
shift
work=$(mktemp -d)
trap 'rm -rf "$work"' EXIT
xgettext --language=C++ --from-code=UTF-8 --keyword=Tr --keyword=MarkForTranslation \
    --no-location -o "$work/cli.pot" "$source_dir"/cli/*.cpp
xgettext --extract-all --language=C++ --from-code=UTF-8 --no-location -o "$work/engine.pot" \
    "$source_dir/engine/bet_rejection.cpp" "$source_dir/draws/draw_problem.cpp"
msgcat --no-location -o "$work/all.pot" "$work/cli.pot" "$work/engine.pot"
for catalogue in "$@"; do
    msgfmt --check -o /dev/null "$catalogue"
    msgcmp "$catalogue" "$work/all.pot"
done
