# Shared by ./play, ./check and .ci/run, which source it from the repository's root.

# Installs the packages of packages.txt that are not there yet.
install_missing_packages() {
    if ! command -v dpkg-query >/dev/null; then
        echo "This is not a Debian system: going on in the hope that the likes of packages.txt are installed." >&2
        return
    fi

    local wanted status package missing=()
    local -A installed=()
    read -ra wanted -d '' < <(sed 's/#.*//' packages.txt) || true
    # Asked about these alone, and without a process for each, this takes a few milliseconds on every launch. Of a
    # package that it has never heard of, dpkg says nothing.
    while read -r status package; do
        if [ "$status" = installed ]; then installed[$package]=1; fi
    done < <(dpkg-query --show --showformat '${db:Status-Status} ${Package}\n' "${wanted[@]}" 2>/dev/null || true)
    for package in "${wanted[@]}"; do
        [ -n "${installed[$package]:-}" ] || missing+=("$package")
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
    configure "$1" "$2"
    ninja -C "$2" "${@:3}"
}

# build_if_changed PRESET FOLDER TARGET: builds the target unless nothing that it is made of has changed since this
# last built it. Even with nothing to do, ninja takes a second, for the content steps look at every file they read,
# and it says what it did.
build_if_changed() {
    local preset=$1 folder=$2 target=$3
    local stamp="$folder/.$target-sources"
    if [ -e "$folder/$target" ] && [ -e "$stamp" ] && ! changed_since "$stamp" "$folder"; then
        return 0
    fi
    configure "$preset" "$folder"
    # Made before ninja looks at anything, so that a file changed while it builds counts as changed.
    touch "$stamp.new"
    ninja -C "$folder" "$target"
    mv -f "$stamp.new" "$stamp"
}

# changed_since STAMP FOLDER: whether a source, a package or the folder's own configuration changed after the stamp.
# Adding, removing or renaming a file changes its folder. A file's status time moves with every change, even one that
# puts back an older modification time, as cp -p and rsync -a do. The tests, benchmarks, tools and docs go into no
# program.
changed_since() {
    local stamp=$1 folder=$2
    local elsewhere=(-path './.*' -o -path './build*' -o -path ./tests -o -path ./bench -o -path ./tools -o -path ./docs
        -o -name '*.md' -o -name __pycache__)
    [ /var/lib/dpkg/status -nt "$stamp" ] || [ "$folder/CMakeCache.txt" -nt "$stamp" ] ||
        [ -n "$(find . -mindepth 1 \( "${elsewhere[@]}" \) -prune -o -cnewer "$stamp" -print -quit)" ]
}

# configure PRESET FOLDER: configures the folder when it is new, and always under CI.
configure() {
    local preset=$1 folder=$2
    refuse_foreign_folder "$folder"
    if [ -n "${CI:-}" ] || [ ! -f "$folder/build.ninja" ]; then
        cmake --preset "$preset" --log-level=WARNING ${CI:+-DQUENFALL_WERROR=ON}
    fi
}

# After a build as root, such as sudo ./check, ninja would stop at the first file of root's that it may not replace,
# and say only that it was denied.
refuse_foreign_folder() {
    local folder=$1 foreign
    [ -e "$folder" ] || return 0
    foreign=$(find "$folder" ! -user "$(id -u)" ! -writable -print -quit 2>/dev/null || true)
    [ -n "$foreign" ] || return 0
    local path owner
    path=$(realpath "$folder")
    owner=$(stat -c %U "$foreign")
    echo "$path holds files of $owner, left by a build as $owner (sudo ./check?), that you may not change:" \
        "take it back with 'sudo chown -R $(id -un): $path' and try again." >&2
    exit 1
}

# run_tests FOLDER [CTEST ARGUMENT...]: no test may depend on the caller's display.
run_tests() {
    local folder=$1
    shift
    env -u DISPLAY -u WAYLAND_DISPLAY \
        ctest --test-dir "$folder" --parallel "$(nproc)" --output-on-failure --no-tests=error "$@"
}
