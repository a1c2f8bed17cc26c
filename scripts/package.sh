#!/usr/bin/env bash
# Builds the Debian package build/package/noctavis_<version>_<arch>.deb: a Release build
# with Debian's hardening flags, laid out under /usr by CPack (Depends from dpkg-shlibdeps
# plus the font packages the themes name), then checked with lintian.
# Set NOCTAVIS_JOBS to limit the parallel build jobs (default: every core).
set -euo pipefail
cd "$(dirname "$0")/.."
scripts/setup.sh lintian
dir=build/package
launcher=()
command -v ccache >/dev/null && launcher=(-DCMAKE_C_COMPILER_LAUNCHER=ccache -DCMAKE_CXX_COMPILER_LAUNCHER=ccache)
export DEB_BUILD_MAINT_OPTIONS=hardening=+all
cppflags="$(dpkg-buildflags --get CPPFLAGS)"
cmake -S . -B "$dir" -G Ninja -DCMAKE_BUILD_TYPE=Release -DNOCTAVIS_WERROR=ON \
  -DNOCTAVIS_BUILD_TESTS=OFF -DNOCTAVIS_BUILD_BENCH=OFF "${launcher[@]}" \
  -DCMAKE_C_FLAGS="$(dpkg-buildflags --get CFLAGS) $cppflags" \
  -DCMAKE_CXX_FLAGS="$(dpkg-buildflags --get CXXFLAGS) $cppflags" \
  -DCMAKE_EXE_LINKER_FLAGS="$(dpkg-buildflags --get LDFLAGS)" >/dev/null
cmake --build "$dir" -j "${NOCTAVIS_JOBS:-$(nproc)}"
rm -f "$dir"/noctavis_*.deb
(cd "$dir" && cpack -G DEB >/dev/null)
deb="$(ls "$dir"/noctavis_*.deb)"
dpkg-deb --field "$deb" Package Version Architecture Depends
lintian --info "$deb"
echo "Built $deb"
