#!/usr/bin/env bash
# Installs the Debian packages the build, the tests and the sample need; does
# nothing when they are all present. With --packaging, also what the package
# check needs (lintian, and debootstrap for scripts/check-package.sh).
set -euo pipefail

packages=(
  build-essential cmake ninja-build pkg-config
  qt6-base-dev qt6-base-dev-tools qt6-qpa-plugins libgl-dev libxcb1-dev
  libavcodec-dev libavformat-dev libavutil-dev libswscale-dev libswresample-dev
  libsdl2-dev libcurl4-openssl-dev curl python3-pyftpdlib python3-openssl
  libgtest-dev libgmock-dev libbenchmark-dev libxapian-dev
  xvfb xauth espeak-ng poppler-utils fonts-liberation fonts-dejavu-core
  shared-mime-info desktop-file-utils libglib2.0-bin appstream man-db librsvg2-bin
)
[ "${1:-}" = --packaging ] && packages+=(lintian fakeroot debootstrap)

missing=()
for p in "${packages[@]}"; do
  dpkg-query -W -f='${Status}' "$p" 2>/dev/null | grep -q 'install ok installed' || missing+=("$p")
done
[ ${#missing[@]} -eq 0 ] && exit 0

echo "Installation des paquets manquants : ${missing[*]}"
sudo=""
[ "$(id -u)" -ne 0 ] && sudo="sudo"
$sudo apt-get update -qq
DEBIAN_FRONTEND=noninteractive $sudo apt-get install -y -qq --no-install-recommends "${missing[@]}"
