#!/usr/bin/env bash
# Builds the Debian package, then checks the desktop entry, the AppStream metadata and the
# package itself; exits non-zero on any failure. The package is left in the build folder
# ($TAVOKO_PACKAGE_BUILD, by default build-package).
set -euo pipefail
root=$(cd "$(dirname "$0")/.." && pwd)
build=${TAVOKO_PACKAGE_BUILD:-$root/build-package}
"$root/scripts/deps.sh" desktop-file-utils appstream lintian dpkg-dev fakeroot file

# The compiler and linker flags Debian builds its own packages with, hardening included.
# dpkg-buildflags maps the current folder out of the debug paths, so it runs from the root.
cd "$root"
export DEB_BUILD_MAINT_OPTIONS=hardening=+all
cxxflags="$(dpkg-buildflags --get CPPFLAGS) $(dpkg-buildflags --get CXXFLAGS)"
ldflags=$(dpkg-buildflags --get LDFLAGS)
cmake -S "$root" -B "$build" -DCMAKE_BUILD_TYPE=Release -DTAVOKO_BUILD_TESTS=OFF \
      -DCMAKE_INSTALL_PREFIX=/usr -DCMAKE_CXX_FLAGS="$cxxflags" \
      -DCMAKE_EXE_LINKER_FLAGS="$ldflags" >/dev/null
cmake --build "$build" -j"$(nproc)"

rm -f "$build"/tavoko_*.deb
(cd "$build" && cpack -G DEB)
debs=("$build"/tavoko_*.deb)
deb=${debs[0]}
[ -f "$deb" ] || { echo "package.sh: cpack made no package" >&2; exit 1; }

stage=$build/stage
rm -rf "$stage"
DESTDIR=$stage cmake --install "$build" --prefix /usr >/dev/null
share=$stage/usr/share

failures=()
# check NAME PATTERN COMMAND...: shows the command's output; a non-zero status, or an output
# line matching PATTERN when one is given, is a failure.
check() {
  local name=$1 pattern=$2 out status=0
  shift 2
  out=$("$@" 2>&1) || status=$?
  if [ -n "$out" ]; then printf '%s\n' "$out"; fi
  if [ "$status" -ne 0 ] || { [ -n "$pattern" ] && grep -qE "$pattern" <<<"$out"; }; then
    failures+=("$name")
  fi
}

echo "== desktop-file-validate"
# It reports some errors with a zero exit status.
check desktop-file-validate 'error:' desktop-file-validate "$share/applications/tavoko.desktop"

echo "== appstreamcli"
check appstreamcli-validate '' \
      appstreamcli validate --no-net "$share/metainfo/org.example.tavoko.metainfo.xml"
# The installed tree: the metadata finds its desktop entry and icons.
check appstreamcli-validate-tree '' appstreamcli validate-tree --no-net "$stage"

echo "== lintian"
check lintian '^E:' lintian --fail-on error "$deb"

if [ ${#failures[@]} -ne 0 ]; then
  echo "package.sh: failed: ${failures[*]}" >&2
  exit 1
fi
echo "Package: $deb"
