#!/usr/bin/env bash
# Installs what Lorvan-SE needs to build and test on Debian (12 or later).
# Skips the installation when everything is present already.
set -euo pipefail
packages=(
    build-essential cmake ninja-build pkg-config
    qt6-base-dev qt6-base-dev-tools qt6-serialport-dev libgl-dev libcups2-dev
    libgtest-dev libgmock-dev libbenchmark-dev
    clang libclang-rt-dev clang-format
    cups printer-driver-cups-pdf poppler-utils fonts-dejavu-core
    qt6-tools-dev qt6-l10n-tools qt6-translations-l10n
    # A private session bus for the test of keeping the computer awake.
    dbus-daemon
    dpkg-dev lintian desktop-file-utils appstream shared-mime-info libglib2.0-bin
    # The core built for Windows and its tests run under Wine.
    g++-mingw-w64-x86-64-posix googletest wine wine64
)
missing=()
for p in "${packages[@]}"; do
    dpkg-query -W -f='${Status}' "$p" 2>/dev/null | grep -q "install ok installed" || missing+=("$p")
done
if [ ${#missing[@]} -eq 0 ]; then
    exit 0
fi
sudo=""
if [ "$(id -u)" -ne 0 ]; then sudo="sudo"; fi
echo "Installing: ${missing[*]}"
$sudo apt-get update -qq
DEBIAN_FRONTEND=noninteractive $sudo apt-get install -y -qq --no-install-recommends "${missing[@]}"
