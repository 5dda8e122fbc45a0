# Sourced by the test scripts (from the top of the tree): the compiler cache
# and the configurations of the test stages, the same wherever a stage runs
# alone or inside scripts/test.sh.

# The cache lives outside the tree (ccache's own folder) and names files by
# their path below the top of the tree, without the working folder: a fresh
# clone in another folder is served what a build of the same sources put in
# it. Debug information then names the folder of the build that filled it.
export CCACHE_BASEDIR=$PWD
export CCACHE_NOHASHDIR=1
export CCACHE_MAXSIZE=${CCACHE_MAXSIZE:-20G}

# The libraries build at -O1 with line tables (on Windows without), the
# tests at -O0 natively (without debug information) and under the
# sanitizers, as a test's time goes to the libraries' code, not its own: the
# same sources and checks as an -O2 build at a third of its compile time.
# MinGW compiles the tests no faster at -O0: the Windows build keeps them at
# -O1. Under the sanitizers the libraries build at -Og, which compiles their
# instrumented code in two thirds of the time of -O1 and runs the tests as
# fast; they keep assertions on.
# The Windows export table is compared with the native library's, so both
# builds use the same level. Each test program runs as four shards rather
# than one process a test (tests/CMakeLists.txt says why).
# The native stage fails on a warning of the project's own sources, and
# compiles each test file on its own, so that one missing an include fails
# there; the other stages merge a program's test files, a few to a unit,
# which halves their test build. The check that each installed header
# compiles alone runs once for each compiler: natively (g++ and clang) and
# in the Windows stage.
QV_TEST_MERGE_BYTES=400000
QV_NATIVE_CONFIG=(-DCMAKE_BUILD_TYPE=RelWithDebInfo "-DCMAKE_CXX_FLAGS_RELWITHDEBINFO=-O1 -g1 -DNDEBUG" -DQV_WERROR=ON
                  "-DQV_TEST_COMPILE_OPTIONS=-O0;-g0" -DQV_TEST_MERGE=0 -DQV_TEST_SHARDS=4)
QV_SANITIZE_CONFIG=(-DCMAKE_BUILD_TYPE=Debug "-DCMAKE_CXX_FLAGS_DEBUG=-Og -g1" -DQV_SANITIZE=ON
                    -DQV_TEST_COMPILE_OPTIONS=-O0 -DQV_TEST_SHARDS=4
                    -DQV_TEST_MERGE=$QV_TEST_MERGE_BYTES -DQV_HEADER_CHECK=OFF)
QV_WINDOWS_CONFIG=(-DCMAKE_BUILD_TYPE=RelWithDebInfo "-DCMAKE_CXX_FLAGS_RELWITHDEBINFO=-O1 -DNDEBUG"
                   -DQV_TEST_MERGE=$QV_TEST_MERGE_BYTES -DQV_TEST_SHARDS=4)
QV_FUZZ_CONFIG=(-DCMAKE_BUILD_TYPE=RelWithDebInfo "-DCMAKE_CXX_FLAGS_RELWITHDEBINFO=-O1 -g1 -DNDEBUG" -DQV_FUZZ=ON)

QV_JOBS=${QV_JOBS:-$(nproc)}

# Each stage's wall time goes to one file, which scripts/ci-times.sh prints.
export QV_STAGE_TIMES=${QV_STAGE_TIMES:-$PWD/build/stage-times.txt}
# A stage run alone in a fresh clone has no build folder yet.
mkdir -p "$(dirname "$QV_STAGE_TIMES")"
timed() {  # label, command...
  local label=$1 started=$SECONDS
  shift
  "$@"
  printf '%-16s %6d s\n' "$label" $((SECONDS - started)) >>"$QV_STAGE_TIMES"
}
