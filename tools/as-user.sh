# Sourced by the tools that build or start the programs. Under sudo they do what needs root
# themselves, and build and start the programs as the user who ran them, so that the build
# folders and the client's settings belong to that user, not to root.

# The user who ran the tool: SUDO_USER under sudo, else whoever runs it.
invoking_user() {
    if [ "$(id -u)" -eq 0 ] && [ -n "${SUDO_USER:-}" ] && [ "$SUDO_USER" != root ]; then
        echo "$SUDO_USER"
    else
        id -un
    fi
}

# Runs the command as that user, with that user's home and session (display, runtime folder,
# session bus) when the tool was run through sudo.
as_user() {
    local user
    user="$(invoking_user)"
    if [ "$user" = "$(id -un)" ]; then
        "$@"
        return
    fi
    local home uid
    home="$(getent passwd "$user" | cut -d: -f6)"
    uid="$(id -u "$user")"
    local environment=(HOME="$home" USER="$user" LOGNAME="$user")
    if [ -d "/run/user/$uid" ]; then
        environment+=(XDG_RUNTIME_DIR="/run/user/$uid")
        [ -S "/run/user/$uid/bus" ] &&
            environment+=(DBUS_SESSION_BUS_ADDRESS="unix:path=/run/user/$uid/bus")
    fi
    runuser -u "$user" -- env "${environment[@]}" "$@"
}

# Builds the named targets in build-release/ (configured there the first time) as that user.
build_release() {
    local root build user
    root="$(cd "$(dirname "${BASH_SOURCE[0]}")/.." && pwd)"
    build="$root/build-release"
    user="$(invoking_user)"
    # An earlier run as root may have left the folder to root; the user's build takes it back.
    if [ -d "$build" ] && [ "$(stat -c %U "$build")" != "$user" ] && [ "$(id -u)" -eq 0 ]; then
        echo "build-release/ belongs to $(stat -c %U "$build"); giving it to $user"
        chown -R "$user:$(id -gn "$user")" "$build"
    fi
    if [ ! -f "$build/build.ninja" ]; then
        as_user cmake -S "$root" -B "$build" -G Ninja -DCMAKE_BUILD_TYPE=Release \
            -DBUILD_TESTING=OFF >/dev/null
    fi
    as_user cmake --build "$build" --target "$@"
}
