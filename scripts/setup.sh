# Shared set-up of scripts/run and scripts/test: installs what is missing, points the build
# at the JDK on the PATH, configures and builds a preset. Sourced, not run.

SALON_ROOT="$(cd "$(dirname "${BASH_SOURCE[0]}")/.." && pwd)"

SALON_PACKAGES=(
    build-essential cmake pkg-config
    libsdl2-dev libsdl2-image-dev libsdl2-ttf-dev libsdl2-mixer-dev
    rapidjson-dev libcurl4-openssl-dev libtinyxml2-dev
    libgtest-dev libgmock-dev libbenchmark-dev
    default-jdk-headless openssl ca-certificates
    fonts-dejavu-core fonts-wqy-microhei libfontconfig-dev
)

salon_is_installed() {
    dpkg-query -W -f='${Status}' "$1" 2>/dev/null | grep -q 'install ok installed'
}

salon_as_root() {
    if [ "$(id -u)" -eq 0 ]; then
        "$@"
    else
        sudo "$@"
    fi
}

salon_install_missing() {
    local missing=() package
    for package in "${SALON_PACKAGES[@]}"; do
        salon_is_installed "$package" || missing+=("$package")
    done
    [ "${#missing[@]}" -eq 0 ] && return 0
    echo "Installing: ${missing[*]}"
    salon_as_root apt-get update
    salon_as_root env DEBIAN_FRONTEND=noninteractive apt-get install -y --no-install-recommends "${missing[@]}"
}

# javac, jni.h and libjvm must come from one JDK: the one whose javac is on the PATH.
salon_export_java_home() {
    local javac_path
    javac_path="$(command -v javac)" || {
        echo "javac is not on the PATH" >&2
        return 1
    }
    JAVA_HOME="$(dirname "$(dirname "$(readlink -f "$javac_path")")")"
    export JAVA_HOME
}

salon_prepare() {
    salon_install_missing
    salon_export_java_home
}

# salon_build PRESET [TARGET...]: configures the preset and builds the targets named, or all.
salon_build() {
    local preset="$1" targets=()
    shift
    [ "$#" -eq 0 ] || targets=(--target "$@")
    cmake -S "$SALON_ROOT" --preset "$preset"
    cmake --build --preset "$preset" -j"$(nproc)" "${targets[@]}"
}
