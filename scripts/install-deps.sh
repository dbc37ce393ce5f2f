#!/usr/bin/env bash
# Installs the Debian 12 packages the build, the game and the tests need.
# Safe to run again: only missing packages are installed.
set -euo pipefail

packages=(
  build-essential cmake ninja-build pkg-config clang-format
  libsdl2-dev libsdl2-image-dev libsdl2-ttf-dev libimgui-dev libstb-dev
  libvorbis-dev nlohmann-json3-dev libpugixml-dev libssl-dev libcurl4-openssl-dev libcpp-httplib-dev
  libgtest-dev libgmock-dev googletest libbenchmark-dev libtweeny-dev
  fonts-dejavu-core fonts-noto-core fonts-nanum fonts-droid-fallback
  python3 sox libsox-fmt-base jq ccache
)
case "${1:-}" in
  --content-tools) packages+=(libsox-fmt-all espeak-ng vorbis-tools librsvg2-bin imagemagick) ;;
  --fuzz) packages+=(clang libclang-rt-14-dev) ;;
esac

missing=()
for p in "${packages[@]}"; do
  dpkg-query -W -f='${Status}' "$p" 2>/dev/null | grep -q 'install ok installed' || missing+=("$p")
done
[ ${#missing[@]} -eq 0 ] && exit 0

echo "Installing: ${missing[*]}"
sudo=""
[ "$(id -u)" -ne 0 ] && sudo="sudo"
export DEBIAN_FRONTEND=noninteractive
# apt's and dpkg's lines are shown only when something fails; installed packages stay as they are.
log=$(mktemp)
trap 'rm -f "$log"' EXIT
if ! { $sudo apt-get update -qq &&
  $sudo apt-get install -y -qq --no-install-recommends --no-upgrade "${missing[@]}"; } \
  >"$log" 2>&1; then
  cat "$log" >&2
  echo "install-deps.sh: installing ${missing[*]} failed (apt's output is above)" >&2
  exit 1
fi
echo "Installed."
