# Cross-compiles for 64-bit ARM Debian (arm64) on a Debian machine of another architecture, with
# Debian's cross compiler (g++-aarch64-linux-gnu) and Qt's arm64 libraries installed beside the
# machine's own through multiarch (qt6-base-dev:arm64 and the like). tools/make-package --arch arm64
# installs all of it and builds with this file:
#     cmake -S . -B build-release-arm64 --toolchain packaging/toolchain-arm64.cmake
set(CMAKE_SYSTEM_NAME Linux)
set(CMAKE_SYSTEM_PROCESSOR aarch64)
# The multiarch folder: find_package and find_library look in /usr/lib/aarch64-linux-gnu, not in
# the machine's own library folder.
set(CMAKE_LIBRARY_ARCHITECTURE aarch64-linux-gnu)
set(CMAKE_C_COMPILER aarch64-linux-gnu-gcc)
set(CMAKE_CXX_COMPILER aarch64-linux-gnu-g++)

# Qt's tools that run during the build (moc, rcc, qmlcachegen, lrelease) are the build machine's
# own, from its amd64 (or other) Qt packages; the arm64 packages install the same paths, but not
# programs this machine can run.
execute_process(COMMAND dpkg-architecture -qDEB_BUILD_MULTIARCH
    OUTPUT_VARIABLE QS_BUILD_MULTIARCH OUTPUT_STRIP_TRAILING_WHITESPACE COMMAND_ERROR_IS_FATAL ANY)
set(QT_HOST_PATH /usr)
set(QT_HOST_PATH_CMAKE_DIR /usr/lib/${QS_BUILD_MULTIARCH}/cmake)
set(Qt6HostInfo_DIR ${QT_HOST_PATH_CMAKE_DIR}/Qt6HostInfo)

# Libraries that are found through pkg-config: the arm64 ones.
set(ENV{PKG_CONFIG_LIBDIR} /usr/lib/aarch64-linux-gnu/pkgconfig:/usr/share/pkgconfig)

# What the Debian package is for: its Architecture field and its file's name.
set(CPACK_DEBIAN_PACKAGE_ARCHITECTURE arm64)
