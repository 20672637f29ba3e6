#!/usr/bin/env bash
# SPDX-License-Identifier: GPL-3.0-or-later
# SPDX-FileCopyrightText: 2026 Vekselgrad developers
# Gathers every text the player sees into po/vekselgrad.pot and merges it into each po/LANG.po:
#   po/update.sh          after a text was added or changed in the source (then translate it)
#   po/update.sh --check  changes nothing; fails when the template or a catalogue is behind the
#                         source, or a catalogue has a text untranslated or fuzzy (the tests)
set -euo pipefail
cd "$(dirname "$0")/.."
check=false
[ "${1:-}" = --check ] && check=true
work=$(mktemp -d)
trap 'rm -rf "$work"' EXIT

# The C++ sources: tr(), trc(), trn() look a text up, N_() and NC_() mark one kept in a table.
find src -name '*.cpp' -o -name '*.h' | LC_ALL=C sort > "$work/cpp-files"
xgettext --from-code=UTF-8 --language=C++ --add-comments=TRANSLATORS: --sort-by-file \
    --keyword=tr --keyword=trc:1c,2 --keyword=trn:1,2 --keyword=N_ --keyword=NC_:1c,2 \
    --package-name=vekselgrad --msgid-bugs-address=https://vekselgrad.example/ --no-wrap \
    --files-from="$work/cpp-files" -o "$work/cpp.pot"
# The page's own words (tr() in its scripts; data-words in its HTML) and the rules of the game.
find src/web/site -name '*.js' | LC_ALL=C sort > "$work/js-files"
xgettext --from-code=UTF-8 --language=JavaScript --add-comments=TRANSLATORS: --sort-by-file \
    --keyword=tr --keyword=trn:1,2 --force-po --no-wrap --files-from="$work/js-files" -o "$work/js.pot"
python3 po/extract_words.py --html src/web/site/index.html --rules src/text/rules.txt \
    > "$work/more.pot"
msgcat --use-first --no-wrap --sort-by-file "$work/cpp.pot" "$work/js.pot" "$work/more.pot" \
    -o "$work/all.pot"
# The template keeps a fixed header, so that it changes only with the texts.
sed -i -e '/^"POT-Creation-Date:/d' -e 's/charset=CHARSET/charset=UTF-8/' \
    -e '1,/^msgid/{/^#/d}' "$work/all.pot"
# REUSE-IgnoreStart
{
    echo '# SPDX-License-Identifier: GPL-3.0-or-later'
    echo '# SPDX-FileCopyrightText: 2026 Vekselgrad developers'
    echo '# The texts the player sees, gathered by po/update.sh: the template of every catalogue.'
    cat "$work/all.pot"
} > "$work/template.pot"
# REUSE-IgnoreEnd
mv "$work/template.pot" "$work/all.pot"

status=0
if $check; then
    if ! diff -q <(grep -v '^#' po/vekselgrad.pot) <(grep -v '^#' "$work/all.pot") > /dev/null; then
        echo "po/vekselgrad.pot is behind the source: run po/update.sh and translate" >&2
        diff <(grep -v '^#' po/vekselgrad.pot) <(grep -v '^#' "$work/all.pot") | head -40 >&2
        status=1
    fi
else
    cp "$work/all.pot" po/vekselgrad.pot
fi
for po in po/*.po; do
    merged="$work/$(basename "$po")"
    msgmerge --quiet --no-wrap --no-fuzzy-matching --sort-by-file "$po" "$work/all.pot" -o "$merged"
    if $check; then
        # Every text translated, none fuzzy, the format of each placeholder kept.
        report=$(LC_ALL=C msgfmt --check --statistics -o /dev/null "$merged" 2>&1) || status=1
        echo "$po: $report"
        if grep -q -e 'untranslated' -e 'fuzzy' <<< "$report"; then
            echo "$po: every text must be translated, none fuzzy" >&2
            status=1
        fi
    else
        cp "$merged" "$po"
    fi
done
exit $status
