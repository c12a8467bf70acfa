#!/usr/bin/env bash
# Installs the Debian packages the build needs, when any is missing. Runs apt-get as root, through sudo
# otherwise. Usage: scripts/deps.sh [build|test|fuzz|report]
set -euo pipefail

packages=(
  cmake ninja-build g++ pkg-config
  libglm-dev nlohmann-json3-dev libsqlite3-dev libbullet-dev
  libsdl2-dev libsdl2-ttf-dev libsdl2-mixer-dev libgl-dev libegl-dev libgl1-mesa-dri fonts-dejavu-core zlib1g-dev
  libgles-dev libopengl-dev libnotify-dev libimgui-dev
)
if [[ "${1:-build}" == "test" ]]; then
  packages+=(libgtest-dev libgmock-dev libbenchmark-dev xvfb xauth sqlite3)
fi
# The fuzzers need a clang whose library support covers the C++20 the game uses (std::source_location:
# clang 15 and later with Debian's libstdc++).
if [[ "${1:-build}" == "fuzz" ]]; then
  packages+=(clang-16 libclang-rt-16-dev)
fi
# The campaign report draws its plots with matplotlib.
if [[ "${1:-build}" == "report" ]]; then
  packages+=(python3 python3-matplotlib sqlite3)
fi

missing=()
for p in "${packages[@]}"; do
  if [[ "$(dpkg-query -W -f='${Status}' "$p" 2>/dev/null)" != "install ok installed" ]]; then
    missing+=("$p")
  fi
done
[[ ${#missing[@]} -eq 0 ]] && exit 0

echo "Installing: ${missing[*]}"
if [[ $(id -u) -eq 0 ]]; then
  as_root=()
elif command -v sudo >/dev/null; then
  as_root=(sudo)
else
  echo "These Debian packages are missing and there is no sudo to install them: ${missing[*]}" >&2
  exit 1
fi
"${as_root[@]}" apt-get update -qq
DEBIAN_FRONTEND=noninteractive "${as_root[@]}" apt-get install -y -qq --no-install-recommends "${missing[@]}"
