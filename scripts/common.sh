# Shared by scripts/run and scripts/test: installs the Debian packages the build needs
# when any is missing, then configures and builds into build/.
set -euo pipefail

AQUABOX_ROOT=$(cd "$(dirname "${BASH_SOURCE[0]}")/.." && pwd)
AQUABOX_BUILD=${AQUABOX_BUILD:-$AQUABOX_ROOT/build}

AQUABOX_PACKAGES=(
  g++ cmake make pkg-config
  libgl-dev libgl1-mesa-dri libglu1-mesa-dev libosmesa6-dev
  libwxgtk3.2-dev fonts-ipafont-gothic
  libcli11-dev libpng-dev
  libgtest-dev libbenchmark-dev
  xvfb xauth libx11-dev libxtst-dev openbox
)

aquabox_install_packages() {
  local missing=()
  for p in "${AQUABOX_PACKAGES[@]}"; do
    if ! dpkg-query -W -f='${Status}' "$p" 2>/dev/null | grep -q 'install ok installed'; then
      missing+=("$p")
    fi
  done
  [ ${#missing[@]} -eq 0 ] && return 0
  echo "Installing Debian packages: ${missing[*]}"
  local sudo=()
  if [ "$(id -u)" -ne 0 ]; then
    command -v sudo >/dev/null || { echo "need root or sudo to install: ${missing[*]}" >&2; exit 1; }
    sudo=(sudo)
  fi
  "${sudo[@]}" env DEBIAN_FRONTEND=noninteractive apt-get update -qq
  "${sudo[@]}" env DEBIAN_FRONTEND=noninteractive apt-get install -y -qq --no-install-recommends "${missing[@]}"
}

aquabox_build() {
  local jobs
  jobs=$(nproc 2>/dev/null || echo 2)
  cmake -S "$AQUABOX_ROOT" -B "$AQUABOX_BUILD" -DCMAKE_BUILD_TYPE=Release >/dev/null
  cmake --build "$AQUABOX_BUILD" -j "$jobs"
}
