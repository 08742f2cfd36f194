# Shared by scripts/play and scripts/test (sourced, not run): installs the Debian packages
# the build needs when some are missing, and configures and builds a CMake preset.

# Everything the build, the game and the tests need on Debian 12.
GAME_PACKAGES=(
  build-essential cmake ninja-build pkg-config
  libsdl2-dev libsdl2-mixer-dev libcairo2-dev libfontconfig-dev
  nlohmann-json3-dev libcurl4-openssl-dev
  libgtest-dev libgmock-dev libbenchmark-dev
  fonts-sil-andika fonts-dejavu-core
  xvfb xauth
)

GAME_ROOT="$(cd "$(dirname "${BASH_SOURCE[0]}")/.." && pwd)"
GAME_JOBS="$(nproc 2>/dev/null || echo 4)"

game_say() { printf '%s: %s\n' "$(basename "$0")" "$*"; }

game_install_packages() {
  local missing=() pkg
  for pkg in "${GAME_PACKAGES[@]}"; do
    if ! dpkg-query -W -f='${Status}' "$pkg" 2>/dev/null | grep -q 'install ok installed'; then
      missing+=("$pkg")
    fi
  done
  if ((${#missing[@]} == 0)); then
    return 0
  fi
  game_say "installing ${missing[*]}"
  local sudo=()
  if [[ "$(id -u)" != 0 ]]; then
    if ! command -v sudo >/dev/null; then
      game_say "these packages are missing and there is no sudo to install them: ${missing[*]}" >&2
      game_say "run this script as root, or install them with apt-get first" >&2
      exit 1
    fi
    sudo=(sudo)
  fi
  "${sudo[@]}" env DEBIAN_FRONTEND=noninteractive apt-get update -q
  "${sudo[@]}" env DEBIAN_FRONTEND=noninteractive apt-get install -y -q --no-install-recommends "${missing[@]}"
}

# game_build PRESET [TARGET...]: configures (once) and builds with every core.
game_build() {
  local preset="$1"
  shift
  cmake -S "$GAME_ROOT" --preset "$preset" >/dev/null
  local targets=()
  if (($# > 0)); then
    targets=(--target "$@")
  fi
  cmake --build --preset "$preset" --parallel "$GAME_JOBS" "${targets[@]}"
}
