#!/usr/bin/env bash
# Installs the Debian packages a build needs, only those that are missing.
# As root it runs apt-get; otherwise it prints the exact command and fails.
# The extras (a compiler cache and a faster linker) only speed a build up: one
# that cannot be installed is reported and the build goes on without it.
set -euo pipefail
kind="${1:-build}"
pkgs=(g++ cmake ninja-build make pkg-config python3 libgtest-dev libgmock-dev libbenchmark-dev
      libssl-dev libgmp-dev nlohmann-json3-dev
      libsdl2-dev libimgui-dev libstb-dev fonts-wqy-microhei xvfb xauth xdotool)
extras=(ccache mold)
case "$kind" in
  build) ;;
  fuzz) pkgs+=(clang libclang-rt-14-dev) ;;
  *) echo "deps.sh: unknown kind '$kind'" >&2; exit 2 ;;
esac
absent() {
  local p
  for p in "$@"; do
    dpkg-query -W -f='${Status}' "$p" 2>/dev/null | grep -q "install ok installed" || echo "$p"
  done
}
mapfile -t missing < <(absent "${pkgs[@]}")
mapfile -t missingExtras < <(absent "${extras[@]}")
[ ${#missing[@]} -eq 0 ] && [ ${#missingExtras[@]} -eq 0 ] && exit 0
if [ "$(id -u)" -ne 0 ]; then
  if [ ${#missing[@]} -gt 0 ]; then
    echo "Missing packages. Install them with:" >&2
    echo "  sudo apt-get install -y ${missing[*]}" >&2
    exit 1
  fi
  echo "deps.sh: for faster builds: sudo apt-get install -y ${missingExtras[*]}" >&2
  exit 0
fi
export DEBIAN_FRONTEND=noninteractive
if [ ${#missing[@]} -gt 0 ]; then
  apt-get update -q
  apt-get install -y -q --no-install-recommends "${missing[@]}"
elif ! apt-get update -q; then
  echo "deps.sh: no package lists; building without ${missingExtras[*]}" >&2
  exit 0
fi
for p in "${missingExtras[@]}"; do
  apt-get install -y -q --no-install-recommends "$p" ||
    echo "deps.sh: could not install $p; building without it" >&2
done
exit 0
