#!/usr/bin/env bash
# Tries the Debian package the way a user gets it: a fresh minimal Debian 12
# root (debootstrap --variant=minbase, from the mirror this machine's apt
# uses), `apt install ./varelo99_*.deb`, the viewer started under Xvfb on its
# first run, a favourite opened through `gio open`, then `apt purge`. Needs
# root; downloads a few hundred MB, so it is not part of `make test`.
# Usage: scripts/check-package.sh [PACKAGE.deb] [SCREENSHOT.xwd]
set -euo pipefail
deb=$(realpath "${1:-$(ls build/varelo99_*.deb | head -n1)}")
shot=${2:-}
[ "$(id -u)" -eq 0 ] || { echo "run as root"; exit 1; }
command -v debootstrap >/dev/null || { echo "debootstrap is missing: scripts/install-deps.sh --packaging"; exit 1; }

# The first Debian mirror of the machine's sources, in either format.
mirror=$(cat /etc/apt/sources.list.d/*.sources 2>/dev/null | awk '/^URIs:/ && $2 !~ /security/ {print $2; exit}')
[ -n "$mirror" ] || mirror=$(awk '$1 == "deb" && $0 !~ /security/ {for (i = 2; i <= NF; i++) if ($i ~ /:\/\//) {print $i; exit}}' \
                           /etc/apt/sources.list 2>/dev/null)
[ -n "$mirror" ] || { echo "no Debian mirror in the apt sources"; exit 1; }

root=$(mktemp -d /var/tmp/varelo99-root.XXXXXX)
chmod 755 "$root"
cleanup() {
  for m in dev/pts dev proc sys; do mountpoint -q "$root/$m" && umount -l "$root/$m"; done
  rm -rf "$root"
}
trap cleanup EXIT
step() { echo "== $*"; }
in_root() { chroot "$root" env -i PATH=/usr/sbin:/usr/bin:/sbin:/bin HOME=/root LANG=C.UTF-8 "$@"; }

step "debootstrap --variant=minbase bookworm from $mirror"
debootstrap --variant=minbase bookworm "$root" "$mirror" >"$root.log" 2>&1 || { tail -20 "$root.log"; exit 1; }
rm -f "$root.log"
mount -t proc proc "$root/proc"; mount --rbind /sys "$root/sys"; mount --bind /dev "$root/dev"; mount --bind /dev/pts "$root/dev/pts"
# The same archive as the build machine, so the package's version floors are met.
if [ -e /etc/apt/sources.list.d/debian.sources ]; then
  cp /etc/apt/sources.list.d/debian.sources "$root/etc/apt/sources.list.d/" && rm -f "$root/etc/apt/sources.list"
fi
cp "$deb" "$root/tmp/"
in_root apt-get update -qq

step "apt install ./$(basename "$deb")"
in_root env DEBIAN_FRONTEND=noninteractive apt-get install -y -qq "./tmp/$(basename "$deb")" >/dev/null
# What a desktop session brings and the check itself uses.
in_root env DEBIAN_FRONTEND=noninteractive apt-get install -y -qq --no-install-recommends \
  xvfb xauth libglib2.0-bin procps x11-apps >/dev/null

step "first start under Xvfb, then a favourite opened with gio open"
cat >"$root/tmp/session.sh" <<'SESSION'
set -u
export XDG_RUNTIME_DIR=/tmp/runtime && mkdir -p -m 700 "$XDG_RUNTIME_DIR"
varelo99 >/tmp/viewer.log 2>&1 &
viewer=$!
for _ in $(seq 60); do [ -S "$XDG_RUNTIME_DIR/varelo99.socket" ] && break; sleep 1; done
kill -0 "$viewer" || { echo "the viewer did not stay up"; cat /tmp/viewer.log; exit 1; }
grep -qx 'InstallPath=/usr/share/varelo99/data/' /root/.config/Varelo99/Varelo99.ini ||
  { echo "the first start did not record the installed encyclopedia"; exit 1; }
# A favourite of the article "Paris" (document 4004, an article, no notes); in
# octal, as the shell here is dash, whose printf knows no \x.
printf '[KORMAGIC]\244\017\000\000\001\000\000' >/tmp/essai.dbl
[ "$(gio info -a standard::content-type /tmp/essai.dbl | sed -n 's/^ *standard::content-type: //p')" = \
  application/x-varelo99-favourite ] || { echo "the .dbl type is not known"; exit 1; }
# The chroot shares the machine's processes: viewers running outside count too.
viewers=$(pgrep -c -x varelo99)
gio open /tmp/essai.dbl || { echo "gio open failed"; exit 1; }
for _ in $(seq 20); do [ "$(pgrep -c -x varelo99)" = "$viewers" ] && break; sleep 0.5; done
[ "$(pgrep -c -x varelo99)" = "$viewers" ] || { echo "the favourite's viewer did not hand over and end"; exit 1; }
sleep 2
[ -n "${SHOT:-}" ] && xwd -root -silent >"$SHOT"
kill "$viewer"
echo "viewer up, favourite handed over"
SESSION
in_root env SHOT=${shot:+/tmp/screen.xwd} xvfb-run -a -s "-screen 0 1280x1024x24" sh /tmp/session.sh
[ -n "$shot" ] && cp "$root/tmp/screen.xwd" "$shot"

step "apt purge varelo99"
in_root env DEBIAN_FRONTEND=noninteractive apt-get purge -y -qq varelo99 >/dev/null
left=$(in_root sh -c 'ls -d /usr/bin/varelo99 /usr/bin/tdh /usr/share/varelo99 /usr/lib/varelo99 \
                          /usr/share/applications/varelo99.desktop 2>/dev/null' || true)
[ -z "$left" ] || { echo "left behind: $left"; in_root find $left | head -20; exit 1; }
in_root dpkg -s varelo99 >/dev/null 2>&1 && { echo "still installed"; exit 1; }
echo "package check passed"
