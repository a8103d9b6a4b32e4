#!/usr/bin/env bash
# Installs the Debian packages the build, the program and the tests need; does nothing when all are present.
set -euo pipefail

K3_PACKAGES=(
    cmake g++ ninja-build pkg-config ccache clang libclang-rt-14-dev python3 curl iproute2
    qt6-base-dev libcurl4-openssl-dev nlohmann-json3-dev libpcre2-dev libssl-dev openssl
    libcpp-httplib-dev libx11-dev libxtst-dev
    libgtest-dev libgmock-dev libbenchmark-dev
    xvfb xauth x11-utils xdotool openbox fonts-wqy-microhei imagemagick
    qt6-translations-l10n trayer
)

# The Windows cross-build and Wine: optional, their tests are skipped where these cannot be had.
K3_WINDOWS_PACKAGES=(g++-mingw-w64-x86-64-posix wine64 locales)

# k3_install_deps [package...]: the given packages, by default K3_PACKAGES.
k3_install_deps() {
    local wanted=("$@") missing=()
    ((${#wanted[@]} > 0)) || wanted=("${K3_PACKAGES[@]}")
    for p in "${wanted[@]}"; do
        if ! dpkg-query -W -f='${Status}' "$p" 2>/dev/null | grep -q "install ok installed"; then
            missing+=("$p")
        fi
    done
    if ((${#missing[@]} == 0)); then
        return 0
    fi
    echo "Installing missing packages: ${missing[*]}"
    local sudo=()
    if [[ $(id -u) -ne 0 ]]; then
        sudo=(sudo)
    fi
    "${sudo[@]}" env DEBIAN_FRONTEND=noninteractive apt-get update -qq
    "${sudo[@]}" env DEBIAN_FRONTEND=noninteractive apt-get install -y -qq --no-install-recommends \
        "${missing[@]}"
}

# Configures and builds a CMake tree: k3_build DIR BUILD_TYPE [extra cmake args...]; builds only
# the targets named in K3_BUILD_TARGETS when it is set, else every target.
# The folder is configured again whenever the options differ from those it was last configured
# with, so a changed -D option takes effect instead of being ignored.
k3_build() {
    local dir=$1 type=$2
    shift 2
    local root
    root=$(cd "$(dirname "${BASH_SOURCE[0]}")/.." && pwd)
    local options=(-G Ninja -DCMAKE_BUILD_TYPE="$type" -DCMAKE_CXX_COMPILER_LAUNCHER=ccache "$@")
    local stamp="$root/$dir/.k3-options"
    if [[ ! -f "$root/$dir/build.ninja" || ! -f $stamp || $(<"$stamp") != "${options[*]}" ]]; then
        # --fresh drops the old cache, so an option left out goes back to its default too.
        cmake --fresh -S "$root" -B "$root/$dir" "${options[@]}" >/dev/null || return 1
        printf '%s' "${options[*]}" >"$stamp"
    fi
    local targets=()
    [[ -z ${K3_BUILD_TARGETS:-} ]] || read -ra targets <<<"--target $K3_BUILD_TARGETS"
    cmake --build "$root/$dir" -j "$(nproc)" "${targets[@]}" || return 1
}
