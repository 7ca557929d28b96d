#!/usr/bin/env bash
# Installs the Debian packages a build needs, only those that are missing.
# As root it runs apt-get; otherwise it prints the exact command and fails.
set -euo pipefail
kind="${1:-build}"
pkgs=(g++ cmake ninja-build make pkg-config python3 libgtest-dev libgmock-dev libbenchmark-dev
      libssl-dev libgmp-dev nlohmann-json3-dev
      libsdl2-dev libimgui-dev libstb-dev fonts-wqy-microhei xvfb xauth xdotool)
case "$kind" in
  build) ;;
  fuzz) pkgs+=(clang libclang-rt-14-dev) ;;
  *) echo "deps.sh: unknown kind '$kind'" >&2; exit 2 ;;
esac
missing=()
for p in "${pkgs[@]}"; do
  if ! dpkg-query -W -f='${Status}' "$p" 2>/dev/null | grep -q "install ok installed"; then
    missing+=("$p")
  fi
done
[ ${#missing[@]} -eq 0 ] && exit 0
if [ "$(id -u)" -eq 0 ]; then
  export DEBIAN_FRONTEND=noninteractive
  apt-get update -q
  apt-get install -y -q --no-install-recommends "${missing[@]}"
else
  echo "Missing packages. Install them with:" >&2
  echo "  sudo apt-get install -y ${missing[*]}" >&2
  exit 1
fi
