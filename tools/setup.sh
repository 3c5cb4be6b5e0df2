# Shared by ./play, ./check and .ci/run, which source it from the repository's root.

# Installs the packages of packages.txt that are not there yet.
install_missing_packages() {
    if ! command -v dpkg-query >/dev/null; then
        echo "This is not a Debian system: going on in the hope that the likes of packages.txt are installed." >&2
        return
    fi

    local installed package missing=()
    installed=$(dpkg-query --show --showformat '${db:Status-Status} ${Package}\n')
    for package in $(sed 's/#.*//' packages.txt); do
        grep -qxF "installed $package" <<<"$installed" || missing+=("$package")
    done
    [ ${#missing[@]} -gt 0 ] || return 0

    echo "Installing ${#missing[@]} missing package(s): ${missing[*]}"
    local as_root=()
    if [ "$(id -u)" -ne 0 ]; then
        if ! command -v sudo >/dev/null; then
            echo "There is no sudo here. Install them as root with apt-get, then try again." >&2
            exit 1
        fi
        as_root=(sudo)
    fi
    "${as_root[@]}" apt-get update -qq
    "${as_root[@]}" env DEBIAN_FRONTEND=noninteractive apt-get install -y --no-install-recommends "${missing[@]}"
}

# build PRESET FOLDER [TARGET...]: configures the folder when it is new and builds the targets, or everything.
# Under CI a warning is an error.
build() {
    local preset=$1 folder=$2
    shift 2
    if [ -n "${CI:-}" ] || [ ! -f "$folder/build.ninja" ]; then
        cmake --preset "$preset" --log-level=WARNING ${CI:+-DQUENFALL_WERROR=ON}
    fi
    ninja -C "$folder" "$@"
}

# run_tests FOLDER [CTEST ARGUMENT...]: no test may depend on the caller's display.
run_tests() {
    local folder=$1
    shift
    env -u DISPLAY -u WAYLAND_DISPLAY \
        ctest --test-dir "$folder" --parallel "$(nproc)" --output-on-failure --no-tests=error "$@"
}
