#!/usr/bin/env bash
# Installs the Debian packages the build, the program and the tests need; does nothing when all are present.
set -euo pipefail

K3_PACKAGES=(
    cmake g++ ninja-build pkg-config ccache clang libclang-rt-14-dev python3 curl iproute2
    qt6-base-dev libcurl4-openssl-dev nlohmann-json3-dev libpcre2-dev libssl-dev openssl
    libcpp-httplib-dev libx11-dev libxtst-dev
    libgtest-dev libgmock-dev libbenchmark-dev
    xvfb xauth x11-utils xdotool openbox fonts-wqy-microhei imagemagick
    qt6-translations-l10n trayer libsqlite3-dev libcanberra-dev
)

# The Windows cross-build and Wine: optional, their tests are skipped where these cannot be had.
# Debian's source packages (qt6-base, cpp-httplib, sqlite3) come through apt-get source, which needs
# dpkg-dev; SQLite's single-file source is made with tclsh.
K3_WINDOWS_PACKAGES=(g++-mingw-w64-x86-64-posix wine64 locales dpkg-dev tcl)

# The Debian package: dpkg-shlibdeps for its dependencies, rsvg-convert for its icons, and
# lintian, Debian's package checker, and desktop-file-validate for its test.
K3_DEBIAN_PACKAGES=(dpkg-dev librsvg2-bin lintian desktop-file-utils)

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

# Fetches and unpacks Debian's source package SOURCE into DIR through a private sources list with a
# deb-src line for this machine's suite, leaving the machine's apt configuration alone; the source
# must carry the upstream version of the installed binary package BINARY, whose headers or tools
# the build mixes with it. Prints the unpacked folder; reuses one unpacked before.
#   k3_debian_source SOURCE BINARY DIR
k3_debian_source() {
    local source_name=$1 binary=$2 dir=$3
    local installed upstream
    installed=$(dpkg-query -W -f='${Version}' "$binary" 2>/dev/null) || {
        echo "k3_debian_source: $binary is not installed" >&2
        return 1
    }
    upstream=${installed#*:}
    upstream=${upstream%-*}
    local found
    found=$(find "$dir" -maxdepth 2 -name .k3-unpacked -path "*/$source_name-${upstream}/*" 2>/dev/null | head -n 1)
    if [[ -n $found ]]; then
        dirname "$found"
        return 0
    fi
    local apt_dir=$dir/apt codename
    codename=$(. /etc/os-release && echo "$VERSION_CODENAME")
    mkdir -p "$apt_dir/lists/partial" "$apt_dir/cache/archives/partial" "$apt_dir/parts"
    echo "deb-src [signed-by=/usr/share/keyrings/debian-archive-keyring.gpg] http://deb.debian.org/debian $codename main" \
        >"$apt_dir/sources.list"
    local options=(-o "Dir::Etc::SourceList=$apt_dir/sources.list" -o "Dir::Etc::SourceParts=$apt_dir/parts"
        -o "Dir::State::Lists=$apt_dir/lists" -o "Dir::Cache=$apt_dir/cache" -o "APT::Sandbox::User=root")
    apt-get "${options[@]}" update -qq || return 1
    local version
    version=$(apt-cache "${options[@]}" showsrc "$source_name" | sed -n 's/^Version: //p' |
        while read -r v; do
            u=${v#*:}
            [[ ${u%-*} == "$upstream" ]] && { echo "$v"; break; }
        done)
    if [[ -z $version ]]; then
        echo "k3_debian_source: no $source_name source of version $upstream (the installed $binary)" >&2
        return 1
    fi
    (cd "$dir" && apt-get "${options[@]}" source -qq "$source_name=$version" >&2) || return 1
    touch "$dir/$source_name-$upstream/.k3-unpacked"
    echo "$dir/$source_name-$upstream"
}
