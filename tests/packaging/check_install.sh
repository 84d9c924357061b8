#!/usr/bin/env bash
# Installs the build under the prefix /usr into a folder of the build tree
# (DESTDIR) and checks the installed files as the desktop and Debian read
# them: the file list, the desktop entry and the metainfo through their
# validators and in English and French as desktops and software centres read
# them, what the entry points at, the icons, the manual pages in each
# language and the changelog.
#   check_install.sh <build-dir> <source-dir> <id> <version>
# Needs desktop-file-validate (desktop-file-utils), appstreamcli (appstream),
# Debian's python3 with GLib's (python3-gi, gir1.2-glib-2.0) and YAML
# (python3-yaml), file (file), man (man-db) and dpkg-parsechangelog
# (dpkg-dev).
set -uo pipefail
build=${1:?} src=${2:?} id=${3:?} version=${4:?}
. "$src/tests/packaging/common.sh"

work=$build/packaging-test
root=$work/install
rm -rf "$root" && mkdir -p "$root" || exit 1
DESTDIR=$root cmake --install "$build" --prefix /usr >"$work/install.log" 2>&1 ||
    { cat "$work/install.log"; echo "FAILED: cmake --install"; exit 1; }

expected_files >"$work/expected-files"
(cd "$root" && find . -type f -printf '%P\n' | LC_ALL=C sort) >"$work/installed-files"
check "cmake --install puts exactly the expected files in place" same_files "$work/expected-files" "$work/installed-files"

# Runs a validator, shows what it said and passes when it said nothing.
says_nothing() {
    local output status
    output=$("$@" 2>&1)
    status=$?
    [ -n "$output" ] && echo "$output" | sed 's/^/  /'
    [ "$status" -eq 0 ] && [ -z "$output" ]
}
# appstreamcli closes with a success line; any issue is a line of its own
# that starts with its severity. The id's top-level domain, .example (the
# maker's address), is not in AppStream's list of domains, which it reports
# as a hint (cid-maybe-not-rdns); that hint is counted as pedantic here.
# AppStream before 1.0 (Debian 12's 0.16) does not know the <developer>
# element that 1.0 asks for in place of <developer_name>, and reports it as an
# unknown tag, a hint: there the metainfo is valid all the same, and that one
# hint alone is let through, without --strict.
appstream_says_nothing() {
    local output status strict=--strict known='^$'
    if dpkg --compare-versions "$(appstreamcli --version | awk '{ print $NF }')" lt 1.0; then
        strict='' known=': unknown-tag developer$'
    fi
    output=$(appstreamcli validate --no-net $strict --override=cid-maybe-not-rdns=pedantic "$1" 2>&1)
    status=$?
    echo "$output" | sed '/^$/d; s/^/  /'
    [ "$status" -eq 0 ] && ! echo "$output" | grep '^[EWI]: ' | grep -qv "$known"
}
desktop=$root/usr/share/applications/$id.desktop
metainfo=$root/usr/share/metainfo/$id.metainfo.xml
check "desktop-file-validate reports nothing" says_nothing desktop-file-validate "$desktop"
check "appstreamcli validate --no-net reports nothing" appstream_says_nothing "$metainfo"

value() { # key: its value in the entry's [Desktop Entry] group
    awk -v key="$1" '/^\[/ { group = $0 }
        group == "[Desktop Entry]" && index($0, key "=") == 1 { print substr($0, length(key) + 2); exit }' "$desktop"
}
path=$(value Path)
pictures_in_path() {
    local name ok=0
    for name in $(picture_files); do
        cmp -s "$src/pictures/$name" "$root$path/$name" || { echo "  $path/$name"; ok=1; }
    done
    return $ok
}
check "the entry's Path, $path, holds the ten picture files" pictures_in_path
check "the entry's Exec, $(value Exec), is the installed program" \
    test "$(value Exec)" = verlanor -a -x "$root/usr/bin/verlanor"
check "the entry's Icon is the id" test "$(value Icon)" = "$id"
check "the entry has one main category, Education" test "$(value Categories)" = "Education;Electronics;"

# The entry as GLib's desktop code reads it in a locale (GNOME's menus and
# search): name, generic name, comment and keywords. Its untranslated keys
# are the C locale's, in English; a French desktop shows the French texts it
# always has.
python=/usr/bin/python3 # Debian's, which python3-gi and python3-yaml install into
shown_in() { # locale
    PATH=$root/usr/bin:$PATH LANGUAGE='' LC_ALL=$1 "$python" -c 'import sys, gi
gi.require_version("Gio", "2.0")
from gi.repository import Gio
entry = Gio.DesktopAppInfo.new_from_filename(sys.argv[1])
print(entry.get_name(), entry.get_generic_name(), entry.get_description(), ";".join(entry.get_keywords()), sep="|")' \
        "$desktop" 2>&1
}
french='Verlanor|Fonctions logiques de base|Découvrir les sept fonctions logiques : circuit, table de vérité et symbole|logique;fonction logique;porte logique;table de vérité;circuit;électronique;OUI;NON;ET;OU;NON-ET;NON-OU;OUX'
english='Verlanor|Basic logic functions|Learn the seven basic logic functions: circuit, truth table and symbol|logic;logic function;logic gate;truth table;circuit;electronics;YES;NOT;AND;OR;NAND;NOR;XOR'
shows() { # locale expected
    local shown
    shown=$(shown_in "$1")
    [ "$shown" = "$2" ] || echo "  shown: $shown"
    [ "$shown" = "$2" ]
}
for row in fr_FR.UTF-8:french fr_CA.UTF-8:french fr_BE.UTF-8@euro:french C:english en_GB.UTF-8:english \
    de_DE.UTF-8:english; do
    locale=${row%:*} language=${row#*:}
    check "a desktop in $locale shows the entry in $language" shows "$locale" "${!language}"
done

tag() { sed -n "s:.*<$1[^>]*>\\([^<]*\\)</$1>.*:\\1:p" "$metainfo" | head -n1; }
check "the metainfo's id is the id" test "$(tag id)" = "$id"
check "the metainfo launches the entry" test "$(tag launchable)" = "$id.desktop"
check "the metainfo's release is $version" grep -q "<release version=\"$version\"" "$metainfo"
# The metainfo as AppStream hands it to software centres, one text a
# language: the summary and the description in English (the C locale's) and
# in French, each language's description with as many paragraphs and items.
appstreamcli convert --format=yaml "$metainfo" "$work/metainfo.yml" >/dev/null 2>&1
translated() {
    "$python" -c 'import sys, yaml
component = list(yaml.safe_load_all(open(sys.argv[1])))[-1]
bad = [f"{field} has no {language} text" for field in ("Summary", "Description") for language in ("C", "fr")
       if not component.get(field, {}).get(language)]
shape = {language: (text.count("<p>"), text.count("<li>")) for language, text in component.get("Description", {}).items()}
if len(set(shape.values())) > 1:
    bad.append(f"paragraphs and items by language: {shape}")
print("\n".join("  " + line for line in bad))
sys.exit(bool(bad))' "$work/metainfo.yml"
}
check "the metainfo's summary and description are in English and French alike" translated

icon_is() { # size picture
    local file=$root/usr/share/icons/hicolor/$1x$1/apps/$id.png
    file -b "$file" | grep -q "^PNG image data, $1 x $1, 8-bit/color RGBA" && cmp -s "$src/pictures/$2" "$file"
}
for size in 16 22 24 48 64 128 256; do
    check "the $size-px icon is icons/verlanor_$size.png" icon_is "$size" "icons/verlanor_$size.png"
done
check "the 32-px icon is the program's own" icon_is 32 verlanor.png

# The manual pages: the English one, the C locale's, in man1, and the French
# one in the language's folder, each as man shows it for a language.
formats_clean() { # page
    local warnings
    warnings=$(LC_ALL=C.UTF-8 MANWIDTH=80 man --warnings -E UTF-8 -l "$1" 2>&1 >/dev/null)
    [ -n "$warnings" ] && echo "$warnings" | sed 's/^/  /'
    [ -z "$warnings" ]
}
for folder in man1 fr/man1; do
    page=$root/usr/share/man/$folder/verlanor.1.gz
    check "the manual page in $folder formats without a warning" formats_clean "$page"
    check "the manual page in $folder names the picture folder $path" sh -c "zcat '$page' | grep -qF '$path'"
done
names() { # expected-name-line variable=value... man options...: the page's NAME line as shown
    local expected=$1 shown
    shift
    shown=$(env -u LANGUAGE -u LC_ALL -u LC_MESSAGES MANPATH="$root/usr/share/man" MANWIDTH=80 "$@" verlanor 2>&1 |
        sed -n '4s/^ *//p')
    [ "$shown" = "$expected" ] || echo "  shown: $shown"
    [ "$shown" = "$expected" ]
}
english_name='verlanor - learn the seven basic logic functions'
french_name='verlanor - découvrir les sept fonctions logiques de base'
check "man -L fr shows the French page" names "$french_name" LANG=C.UTF-8 man -L fr
check "man -L en shows the English page" names "$english_name" LANG=C.UTF-8 man -L en
check "man in the C locale shows the English page" names "$english_name" LANG=C man
check "man -L de, with no German page, shows the English page" names "$english_name" LANG=C.UTF-8 man -L de
zcat "$root/usr/share/doc/verlanor/changelog.gz" >"$work/changelog"
check "the changelog's last entry is version $version" \
    test "$(dpkg-parsechangelog -l "$work/changelog" -S Version)" = "$version"
finish
