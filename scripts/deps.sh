#!/usr/bin/env bash
# Installs the Debian 12 packages that building, running and testing Kelvora need.
# Only what is missing is installed; as root directly, otherwise through sudo.
set -euo pipefail

packages=(
    build-essential cmake ninja-build pkg-config
    libgtest-dev libgmock-dev libbenchmark-dev nlohmann-json3-dev
    libgtk-3-dev libwebkit2gtk-4.1-dev libegl-dev bubblewrap xdg-dbus-proxy
    fonts-arphic-uming fonts-dejavu-core python3 gettext
)
if [ "${1:-}" = "--test" ]; then
    packages+=(xvfb openbox xdotool xclip imagemagick desktop-file-utils x11-utils xauth python3 libglib2.0-bin
               appstream lintian man-db python3-pyatspi at-spi2-core dbus-x11
               stress-ng)
    # Building the Debian packages, and the software centres' catalogue from them.
    packages+=(debhelper appstream-compose)
fi

missing=()
for p in "${packages[@]}"; do
    dpkg-query -W -f='${Status}' "$p" 2>/dev/null | grep -q "install ok installed" || missing+=("$p")
done
[ ${#missing[@]} -eq 0 ] && exit 0

echo "Installing: ${missing[*]}" >&2
as_root=()
[ "$(id -u)" -eq 0 ] || as_root=(sudo)
export DEBIAN_FRONTEND=noninteractive
"${as_root[@]}" apt-get update -qq
"${as_root[@]}" apt-get install -y -qq --no-install-recommends "${missing[@]}"
