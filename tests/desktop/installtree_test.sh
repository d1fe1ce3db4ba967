#!/usr/bin/env bash
# Installs the build into a temporary prefix and checks the tree as a desktop
# sees it: entries, metainfo, the favourite type resolved by name and by magic,
# manual pages, and a first start of the installed viewer that finds its
# encyclopedia by itself. Usage: installtree_test.sh BUILD SOURCES
set -uo pipefail
build=$1 sources=$2

for tool in desktop-file-validate update-desktop-database appstreamcli update-mime-database gio man; do
  command -v "$tool" >/dev/null || { echo "SKIP: $tool is not installed (scripts/install-deps.sh brings it)"; exit 77; }
done

scratch=$(mktemp -d)
trap 'rm -rf "$scratch"' EXIT
prefix=$scratch/usr share=$scratch/usr/share
failures=0
fail() { echo "FAIL: $*"; failures=$((failures + 1)); }

cmake --install "$build" --prefix "$prefix" >"$scratch/install.log" || { cat "$scratch/install.log"; exit 1; }

for file in bin/varelo99 bin/varelo99-data share/varelo99/data/varelo99.qdb share/varelo99/cd1/varelo99.cd1 \
            share/varelo99/cd2/varelo99.cd2 share/varelo99/varelo99.hlp share/applications/varelo99.desktop \
            share/mime/packages/varelo99-favourite.xml share/metainfo/fr.savoria.varelo99.metainfo.xml \
            share/icons/hicolor/scalable/apps/varelo99.svg share/man/man1/varelo99.1.gz share/man/man1/varelo99-data.1.gz; do
  [ -e "$prefix/$file" ] || fail "$file is not installed"
done
for size in 16 24 32 48 64 128 256; do
  png=$share/icons/hicolor/${size}x${size}/apps/varelo99.png
  [ "$(od -An -tx1 -j16 -N8 "$png" 2>/dev/null | tr -d ' \n')" = "$(printf '%08x%08x' "$size" "$size")" ] ||
    fail "$png is not a $size×$size picture"
done
find "$share/varelo99/cd1" -path '*/inter/*' -type f ! -perm -u+x | grep -q . && fail "the disc's programs lost their execute bit"

# The companion is installed with its own entry when it is built; its entry is
# checked from the sources otherwise.
entries=("$share"/applications/*.desktop)
[ -e "$prefix/bin/tdh" ] || entries+=("$sources/data/desktop/tdh.desktop")
[ -e "$prefix/bin/tdh" ] && [ ! -e "$share/applications/tdh.desktop" ] && fail "tdh is installed without its desktop entry"
for entry in "${entries[@]}"; do
  desktop-file-validate "$entry" || fail "desktop-file-validate $entry"
done
grep -qx 'Exec=varelo99 -nostart %f' "$share/applications/varelo99.desktop" || fail "the viewer's entry does not open a file"

appstreamcli validate --no-net "$share/metainfo/fr.savoria.varelo99.metainfo.xml" || fail "appstreamcli validate"

# The type resolves from this prefix alone, by name and by the 10 magic bytes.
# As the package's triggers do: the MIME database and the desktop entries' cache.
XDG_DATA_DIRS=$share update-mime-database "$share/mime" || fail "update-mime-database"
update-desktop-database "$share/applications" || fail "update-desktop-database"
mkdir -p "$scratch/home" "$scratch/files"
printf '[KORMAGIC]\x01\x00\x00\x00\x01' >"$scratch/files/x.dbl"
cp "$scratch/files/x.dbl" "$scratch/files/renamed"
printf 'texte sans rapport' >"$scratch/files/other"
resolve() {
  XDG_DATA_DIRS=$share XDG_DATA_HOME=$scratch/home gio info -a standard::content-type "$1" |
    sed -n 's/^ *standard::content-type: //p'
}
for name in x.dbl renamed; do
  got=$(resolve "$scratch/files/$name")
  [ "$got" = application/x-varelo99-favourite ] || fail "$name resolves to '$got'"
done
[ "$(resolve "$scratch/files/other")" != application/x-varelo99-favourite ] || fail "a file without the magic is taken for a favourite"
# The desktop offers an entry only when its program is on the PATH.
handler=$(PATH=$prefix/bin:$PATH XDG_DATA_DIRS=$share XDG_DATA_HOME=$scratch/home gio mime application/x-varelo99-favourite 2>&1)
grep -q 'varelo99.desktop' <<<"$handler" || fail "no application opens the favourite type: $handler"

for page in "$share"/man/man1/*.1.gz; do
  rendered=$(LC_ALL=C.UTF-8 MANWIDTH=80 man --warnings -E UTF-8 -l "$page" 2>"$scratch/man.err")
  [ -s "$scratch/man.err" ] && fail "$page renders with warnings: $(cat "$scratch/man.err")"
  grep -q '^NOM' <<<"$rendered" && grep -q '^SYNOPSIS' <<<"$rendered" || fail "$page renders without its sections"
done

# First start: no settings yet, the installed encyclopedia is found and recorded;
# on a new account (no data folder yet) nothing is written into the installed tree.
export XDG_CONFIG_HOME=$scratch/config XDG_RUNTIME_DIR=$scratch/runtime XDG_DATA_HOME=$scratch/newaccount/share
mkdir -p "$XDG_RUNTIME_DIR" && chmod 700 "$XDG_RUNTIME_DIR"
before=$(find "$share/varelo99" | sort)
QT_QPA_PLATFORM=offscreen VARELO99_EXIT_AFTER_FIRST_PAINT=1 timeout 60 "$prefix/bin/varelo99" ||
  fail "the installed viewer did not come up on its first start"
[ "$(find "$share/varelo99" | sort)" = "$before" ] || fail "the first start wrote into the installed encyclopedia"
settings=$XDG_CONFIG_HOME/Varelo99/Varelo99.ini
grep -qx "InstallPath=$share/varelo99/data/" "$settings" 2>/dev/null || fail "the first start did not record the data folder"
grep -qx "1=$share/varelo99/cd1" "$settings" 2>/dev/null || fail "the first start did not record the first disc"

[ "$failures" -eq 0 ] && echo "installed tree: all checks passed"
exit $((failures > 0))
