#!/usr/bin/env bash
# Prepares a fresh Debian machine to build Umbravale (tried on Debian 12 "bookworm" and Debian 13
# "trixie"; the same script serves both): installs the build packages and builds GLFW 3.4 and
# raylib 6.0 from Debian's source packages into third_party/prefix (git-ignored). What is already
# installed or built is reused, so running it again is quick.
set -euo pipefail

root=$(cd "$(dirname "$0")/.." && pwd)
prefix="$root/third_party/prefix"
work="$root/third_party/build"

as_root() { if [ "$(id -u)" -eq 0 ]; then "$@"; else sudo "$@"; fi; }

packages=(build-essential cmake pkg-config dpkg-dev git
          libgtest-dev libgmock-dev libbenchmark-dev
          libx11-dev libxrandr-dev libxinerama-dev libxcursor-dev libxi-dev libxext-dev
          libgl1-mesa-dev libgl1-mesa-dri libglx-mesa0 mesa-utils-bin
          xvfb xauth xdotool python3)

missing=()
for p in "${packages[@]}"; do
  dpkg-query -W -f='${Status}' "$p" 2>/dev/null | grep -q 'install ok installed' || missing+=("$p")
done
if [ ${#missing[@]} -gt 0 ]; then
  echo "setup: installing ${missing[*]}"
  as_root apt-get update -qq
  # No questions: sudo drops the caller's environment, so the setting goes on apt's command line.
  as_root env DEBIAN_FRONTEND=noninteractive apt-get install -y -qq --no-install-recommends "${missing[@]}" >/dev/null
fi

if [ -f "$prefix/lib/libraylib.a" ] && [ -f "$prefix/lib/libglfw3.a" ]; then
  exit 0
fi

# The archive address is the one this machine already uses for Debian packages.
uri=$(grep -hE '^\s*URIs:' /etc/apt/sources.list.d/*.sources 2>/dev/null | awk '{print $2}' \
      | grep -v security | head -n 1 || true)
if [ -z "$uri" ]; then
  uri=$(grep -hE '^\s*deb\s' /etc/apt/sources.list 2>/dev/null | grep -v security \
        | awk '{for (i = 2; i <= NF; i++) if ($i ~ /^[a-z]+:\/\//) { print $i; exit }}' | head -n 1 || true)
fi
[ -n "$uri" ] || { echo "setup: no Debian archive found in the apt sources" >&2; exit 1; }

# The archive's keys: Debian 13 ships them as debian-archive-keyring.pgp and keeps the .gpg name
# Debian 12 uses as a link to it.
keyring=/usr/share/keyrings/debian-archive-keyring.pgp
[ -f "$keyring" ] || keyring=/usr/share/keyrings/debian-archive-keyring.gpg

apt_dir="$work/apt"
mkdir -p "$apt_dir/lists/partial" "$apt_dir/cache/archives/partial" "$apt_dir/parts" "$work/src"
cat > "$apt_dir/sources.list.d.sources" <<SRC
Types: deb-src
URIs: $uri
Suites: sid trixie
Components: main
Signed-By: $keyring
SRC
apt_opts=(-o Dir::Etc::SourceList=/dev/null
          -o Dir::Etc::SourceParts="$apt_dir/parts"
          -o Dir::State::Lists="$apt_dir/lists"
          -o Dir::Cache="$apt_dir/cache"
          -o Debug::NoLocking=1
          -o APT::Sandbox::User=root)
cp "$apt_dir/sources.list.d.sources" "$apt_dir/parts/umbravale-src.sources"

fetch() { # fetch <package> <suite> <dir>
  local pkg=$1 suite=$2 dir=$3
  if ! ls -d "$dir"/"$pkg"-*/ >/dev/null 2>&1; then
    (cd "$dir" && apt-get "${apt_opts[@]}" source --download-only -qq "$pkg/$suite" >/dev/null \
       && for dsc in "$pkg"_*.dsc; do dpkg-source -x "$dsc" >/dev/null; done)
  fi
  ls -d "$dir"/"$pkg"-*/ | head -n 1
}

echo "setup: fetching the source packages of glfw3 (trixie) and raylib (sid)"
apt-get "${apt_opts[@]}" update -qq
mkdir -p "$work/src/glfw" "$work/src/raylib"
glfw_src=$(fetch glfw3 trixie "$work/src/glfw")
raylib_src=$(fetch raylib sid "$work/src/raylib")

echo "setup: building GLFW from $glfw_src"
cmake -S "$glfw_src" -B "$work/glfw" -DCMAKE_BUILD_TYPE=Release -DCMAKE_INSTALL_PREFIX="$prefix" \
  -DBUILD_SHARED_LIBS=OFF -DGLFW_BUILD_WAYLAND=OFF -DGLFW_BUILD_X11=ON \
  -DGLFW_BUILD_EXAMPLES=OFF -DGLFW_BUILD_TESTS=OFF -DGLFW_BUILD_DOCS=OFF \
  -DCMAKE_POSITION_INDEPENDENT_CODE=ON >/dev/null
cmake --build "$work/glfw" -j"$(nproc)" >/dev/null
cmake --install "$work/glfw" >/dev/null

echo "setup: building raylib from $raylib_src"
cmake -S "$raylib_src" -B "$work/raylib" -DCMAKE_BUILD_TYPE=Release -DCMAKE_INSTALL_PREFIX="$prefix" \
  -DCMAKE_PREFIX_PATH="$prefix" -DBUILD_SHARED_LIBS=OFF -DUSE_EXTERNAL_GLFW=ON \
  -DBUILD_EXAMPLES=OFF -DCUSTOMIZE_BUILD=OFF -DCMAKE_POSITION_INDEPENDENT_CODE=ON >/dev/null
cmake --build "$work/raylib" -j"$(nproc)" >/dev/null
cmake --install "$work/raylib" >/dev/null
echo "setup: raylib is in $prefix"
