#!/usr/bin/env bash
# Installs the Debian packages of tools/packages.txt that are missing, then configures the build.
set -euo pipefail
cd "$(dirname "$0")/.."

mapfile -t wanted < <(grep -v '^\s*#' tools/packages.txt | sed 's/\s.*//' | grep -v '^$')
missing=()
for package in "${wanted[@]}"; do
    status=$(dpkg-query -W -f='${Status}' "$package" 2>/dev/null || true)
    [[ $status == "install ok installed" ]] || missing+=("$package")
done

if ((${#missing[@]})); then
    echo "Installing ${#missing[@]} packages: ${missing[*]}"
    sudo=()
    ((EUID == 0)) || sudo=(sudo)
    export DEBIAN_FRONTEND=noninteractive
    "${sudo[@]}" apt-get update -q
    "${sudo[@]}" apt-get install -y -q --no-install-recommends "${missing[@]}"
fi

preset=${1:-release}
if [[ ! -f build/build.ninja && $preset == release ]] || [[ ! -f build-$preset/build.ninja && $preset != release ]]; then
    echo "Configuring the $preset build"
fi
cmake --preset "$preset" > /dev/null
