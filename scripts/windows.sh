#!/usr/bin/env bash
# The 32-bit Windows target: cross-builds the three DLLs, the quorvel command
# and the test programs with MinGW-w64 (cmake/mingw-i686.cmake) and runs the
# whole test suite again under wine, in a wine prefix of its own that is
# removed afterwards. scripts/test.sh runs it as its last stage; it also runs
# alone. Installs what it needs when it is missing.
set -euo pipefail
cd "$(dirname "$0")/.."
. scripts/build-env.sh
started=$SECONDS

SUDO=""
[ "$(id -u)" -ne 0 ] && SUDO="sudo"

# Another apt run may hold the package lock for a while: wait for it.
APT_WAIT="-o DPkg::Lock::Timeout=900"

have() { dpkg-query -W -f='${Status}' "$1" 2>/dev/null | grep -q "install ok installed"; }

# Installs the packages that are missing, without their recommended extras.
install_missing() {
  local need=()
  for pkg in "$@"; do have "$pkg" || need+=("$pkg"); done
  [ ${#need[@]} -eq 0 ] && return 0
  echo "installing: ${need[*]}"
  $SUDO apt-get $APT_WAIT update -qq
  DEBIAN_FRONTEND=noninteractive $SUDO apt-get $APT_WAIT install -y -qq --no-install-recommends "${need[@]}" >/dev/null
}

# ---- tools -----------------------------------------------------------------

# wine runs 32-bit programs with its 32-bit loader. wine64 brings the 64-bit
# wineserver, which serves them as well and, where they run under qemu (see
# below), runs natively instead of under it.
dpkg --print-foreign-architectures | grep -qx i386 || $SUDO dpkg --add-architecture i386
install_missing g++-mingw-w64-i686-posix binutils-mingw-w64-i686 cmake ninja-build googletest ccache \
  wine wine32:i386 wine64

# Where the kernel cannot run 32-bit x86 programs itself, they run through
# qemu's user-mode emulation. wine reserves its address space with
# MAP_FIXED_NOREPLACE, which qemu honours from version 8 on; older ones make
# every wine start take minutes.
qemu_i386() {  # prints the path of a usable qemu-i386, if there is one
  local q major
  for q in /usr/bin/qemu-i386 /usr/bin/qemu-i386-static; do
    [ -x "$q" ] || continue
    major=$("$q" --version | sed -n 's/^qemu-i386 version \([0-9]*\).*/\1/p')
    if [ -n "$major" ] && [ "$major" -ge 8 ]; then
      echo "$q"
      return 0
    fi
  done
  return 1
}

emulate_i386() {
  local qemu codename
  if ! qemu=$(qemu_i386); then
    codename=$(. /etc/os-release && echo "${VERSION_CODENAME:-}")
    if [ "$codename" = bookworm ]; then
      if ! grep -rqs "bookworm-backports" /etc/apt/sources.list /etc/apt/sources.list.d/; then
        printf '%s\n' 'Types: deb' 'URIs: http://deb.debian.org/debian' 'Suites: bookworm-backports' \
          'Components: main' 'Signed-By: /usr/share/keyrings/debian-archive-keyring.gpg' |
          $SUDO tee /etc/apt/sources.list.d/bookworm-backports.sources >/dev/null
      fi
      echo "installing: qemu-user (bookworm-backports)"
      $SUDO apt-get $APT_WAIT update -qq
      DEBIAN_FRONTEND=noninteractive $SUDO apt-get $APT_WAIT install -y -qq --no-install-recommends \
        -t bookworm-backports qemu-user >/dev/null
    else
      echo "installing: qemu-user"
      $SUDO apt-get $APT_WAIT update -qq
      DEBIAN_FRONTEND=noninteractive $SUDO apt-get $APT_WAIT install -y -qq --no-install-recommends qemu-user >/dev/null
    fi
    qemu=$(qemu_i386) || { echo "no qemu-i386 of version 8 or later" >&2; exit 1; }
  fi
  local binfmt=/proc/sys/fs/binfmt_misc
  [ -e "$binfmt/register" ] || $SUDO mount -t binfmt_misc binfmt_misc "$binfmt"
  if [ -e "$binfmt/qemu-i386" ] && ! grep -qx "interpreter $qemu" "$binfmt/qemu-i386"; then
    echo -1 | $SUDO tee "$binfmt/qemu-i386" >/dev/null
  fi
  if [ ! -e "$binfmt/qemu-i386" ]; then
    # 32-bit little-endian x86 ELF executables and shared objects.
    printf '%s' ':qemu-i386:M::\x7fELF\x01\x01\x01\x00\x00\x00\x00\x00\x00\x00\x00\x00\x02\x00\x03\x00:\xff\xff\xff\xff\xff\xfe\xfe\x00\xff\xff\xff\xff\xff\xff\xff\xff\xfe\xff\xff\xff:'"$qemu"':F' |
      $SUDO tee "$binfmt/register" >/dev/null
  fi
}

if ! wine --version >/dev/null 2>&1; then
  emulate_i386
  wine --version >/dev/null 2>&1 || { echo "wine cannot run 32-bit programs here" >&2; exit 1; }
fi

# ---- build -----------------------------------------------------------------

# The DLL's export table is checked against what the Linux build of the same
# sources exports: the Linux library first (built already when scripts/test.sh
# runs this stage).
native=build/native
echo "windows stage: packages and wine ready after $((SECONDS - started)) s"
printf '%-16s %6d s\n' "windows packages" $((SECONDS - started)) >>"$QV_STAGE_TIMES"
cmake -S . -B "$native" -G Ninja "${QV_NATIVE_CONFIG[@]}" >/dev/null
timed "windows native" cmake --build "$native" -j "$QV_JOBS" --target Quorvel250_1

dir=build/windows
configure=("${QV_WINDOWS_CONFIG[@]}" -DQV_LINUX_EXPORT_LIST="$PWD/$native/Quorvel250_1.exports")
[ -f "$dir/CMakeCache.txt" ] || configure+=(-DCMAKE_TOOLCHAIN_FILE=cmake/mingw-i686.cmake)
cmake -S . -B "$dir" -G Ninja "${configure[@]}" >/dev/null
timed "windows build" cmake --build "$dir" -j "$QV_JOBS" 2>&1 | tee "$dir/build.log"
# No unit compiled is told that an attribute was ignored: the headers declare
# each template instance the DLL holds, imported, before anything makes it.
if grep -q -- "-Wattributes" "$dir/build.log"; then
  echo "the Windows build warns of ignored attributes ($(grep -c -- "-Wattributes" "$dir/build.log") times):" >&2
  grep -m 3 -- "-Wattributes" "$dir/build.log" >&2
  exit 1
fi

# ---- run -------------------------------------------------------------------

scratch=$(mktemp -d)
export WINEPREFIX="$scratch/prefix" WINEARCH=win32 WINEDEBUG=-all WINEDLLOVERRIDES="mscoree,mshtml="
trap 'wineserver -k >/dev/null 2>&1 || true; rm -rf "$scratch"' EXIT
# One server for the whole run, with the prefix's services started before the
# tests, so that no test program pays for them and none of them holds on to
# the output of a test.
mkdir "$WINEPREFIX"
wineserver -p
timed "windows prefix" wineboot --init >/dev/null 2>&1 </dev/null
timed "windows tests" ctest --test-dir "$dir" -j "$QV_JOBS" --output-on-failure
