#!/usr/bin/env bash
# Installs the Debian packages the build, the tests and the app need, when missing;
# packages named as arguments are added (scripts/package.sh asks for lintian).
set -euo pipefail

PACKAGES=(
  build-essential cmake pkg-config ninja-build
  clang libclang-rt-14-dev
  libgtest-dev libgmock-dev googletest libbenchmark-dev rapidjson-dev
  libsdl2-dev libcairo2-dev libpango1.0-dev librsvg2-dev libfontconfig-dev
  xvfb xauth x11-apps
  util-linux
  fonts-dejavu-core fonts-ebgaramond fonts-blankenburg fonts-noto-core
  librsvg2-bin desktop-file-utils appstream dpkg-dev
  "$@"
)

missing=()
for pkg in "${PACKAGES[@]}"; do
  dpkg-query -W -f='${Status}' "$pkg" 2>/dev/null | grep -q "install ok installed" || missing+=("$pkg")
done
[ ${#missing[@]} -eq 0 ] && exit 0

echo "Installing: ${missing[*]}"
SUDO=""
[ "$(id -u)" -ne 0 ] && SUDO="sudo"
export DEBIAN_FRONTEND=noninteractive
$SUDO apt-get update -qq
$SUDO apt-get install -y -qq --no-install-recommends "${missing[@]}"
