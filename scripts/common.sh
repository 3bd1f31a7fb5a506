# Shared by the scripts: installs the Debian packages the build needs when any is
# missing, configures and builds into build/ (or a build folder of a check's own).
set -euo pipefail

AQUABOX_ROOT=$(cd "$(dirname "${BASH_SOURCE[0]}")/.." && pwd)
AQUABOX_BUILD=${AQUABOX_BUILD:-$AQUABOX_ROOT/build}

AQUABOX_PACKAGES=(
  g++ cmake make pkg-config
  libgl-dev libgl1-mesa-dri libglu1-mesa-dev libosmesa6-dev
  libwxgtk3.2-dev fonts-ipafont-gothic
  libcli11-dev libpng-dev
  libavcodec-dev libavformat-dev libavutil-dev libswscale-dev libwebp-dev
  libgtest-dev libbenchmark-dev libmpfr-dev libgmp-dev libnanoflann-dev
  xvfb xauth libx11-dev libxtst-dev
  desktop-file-utils dpkg-dev file gettext locales
  openbox x11-xkb-utils
  lintian appstream man-db
)

# What the checks beyond the suite need (the sanitizer build, fuzzing, determinism across
# compilers, the soak); added by the scripts that run them.
AQUABOX_CHECK_PACKAGES=(clang libclang-rt-14-dev libfuzzer-14-dev llvm-14 python3)

aquabox_install_packages() {
  # AQUABOX_SKIP_INSTALL=1: the caller has seen to the packages (a test running scripts/run).
  [ "${AQUABOX_SKIP_INSTALL:-}" = 1 ] && return 0
  local missing=()
  for p in "${AQUABOX_PACKAGES[@]}"; do
    # A package named by two of the lists is asked for once.
    case " ${missing[*]} " in *" $p "*) continue ;; esac
    if ! dpkg-query -W -f='${Status}' "$p" 2>/dev/null | grep -q 'install ok installed'; then
      missing+=("$p")
    fi
  done
  [ ${#missing[@]} -eq 0 ] && return 0
  echo "Installing Debian packages: ${missing[*]}"
  if [ "$(id -u)" -ne 0 ] && ! command -v sudo >/dev/null; then
    echo "need root or sudo to install: ${missing[*]}" >&2
    exit 1
  fi
  aquabox_apt_get update -qq
  aquabox_apt_get install -y -qq --no-install-recommends "${missing[@]}"
}

# How long the scripts wait for another package manager (an update running in the
# background) to release Debian's package locks, in seconds.
AQUABOX_APT_LOCK_WAIT=${AQUABOX_APT_LOCK_WAIT:-600}

# aquabox_apt_get ARGS...: apt-get ARGS as root (through sudo when needed), waiting while
# another program holds a package lock. apt-get waits for dpkg's locks itself
# (DPkg::Lock::Timeout), but not for the package lists' lock of an update or the
# downloads' lock: a run refused for one of those is tried again every five seconds.
# Messages in the C locale, so that a held lock can be told from other failures.
aquabox_apt_get() {
  local sudo=() err status deadline=$((SECONDS + AQUABOX_APT_LOCK_WAIT)) told=0
  [ "$(id -u)" -eq 0 ] || sudo=(sudo)
  err=$(mktemp)
  while :; do
    status=0
    "${sudo[@]}" env DEBIAN_FRONTEND=noninteractive LC_ALL=C \
      apt-get -o DPkg::Lock::Timeout=$((deadline > SECONDS ? deadline - SECONDS : 0)) "$@" 2>"$err" || status=$?
    if [ $status -ne 0 ] && [ $SECONDS -lt $deadline ] && grep -q '^E: Could not get lock' "$err"; then
      if [ $told -eq 0 ]; then
        echo "Waiting for another package manager to finish: $(grep -m 1 '^E: Could not get lock' "$err" | cut -c 4-)"
        told=1
      fi
      sleep 5
      continue
    fi
    cat "$err" >&2
    rm -f "$err"
    return $status
  done
}

# The parallel jobs of a build: CMAKE_BUILD_PARALLEL_LEVEL when it is set, else one per core.
aquabox_jobs() {
  echo "${CMAKE_BUILD_PARALLEL_LEVEL:-$(nproc 2>/dev/null || echo 2)}"
}

# aquabox_build [DIR [CMAKE_ARGS...] [-- TARGETS...]]: configures DIR (default
# $AQUABOX_BUILD) as a Release build with the extra arguments and builds the targets
# (default all).
aquabox_build() {
  local dir=${1:-$AQUABOX_BUILD}
  [ $# -gt 0 ] && shift
  local args=() targets=()
  while [ $# -gt 0 ] && [ "$1" != "--" ]; do args+=("$1"); shift; done
  [ $# -gt 0 ] && shift
  for t in "$@"; do targets+=(--target "$t"); done
  cmake -S "$AQUABOX_ROOT" -B "$dir" -DCMAKE_BUILD_TYPE=Release "${args[@]}" >/dev/null
  cmake --build "$dir" -j "$(aquabox_jobs)" "${targets[@]}"
}

# The WebAssembly build (scripts/build-web), with Debian's emscripten; node runs its
# programs. Everything it needs: GoogleTest from Debian's sources, the build machine's GL
# headers (the cross build takes them, tools/determinism/CMakeLists.txt), the catalogues'
# msgfmt. aquabox_web_build [CMAKE_ARGS...] [-- TARGETS...] configures and builds it.
AQUABOX_WEB_BUILD=${AQUABOX_WEB_BUILD:-$AQUABOX_ROOT/build-web}
AQUABOX_WEB_PACKAGES=(
  cmake make gettext emscripten binaryen node-acorn nodejs libgtest-dev
  libgl-dev libglu1-mesa-dev libosmesa6-dev
)
# aquabox_web_env COMMAND...: runs COMMAND as emscripten needs. Debian's emscripten runs its
# JavaScript tools with node, which does not look in the folder where Debian installs the
# node modules they need (acorn).
aquabox_web_env() {
  NODE_PATH=/usr/share/nodejs${NODE_PATH:+:$NODE_PATH} "$@"
}
aquabox_web_build() {
  aquabox_web_env aquabox_build "$AQUABOX_WEB_BUILD" "-DCMAKE_TOOLCHAIN_FILE=$AQUABOX_ROOT/cmake/emscripten.cmake" "$@"
}

# The 64-bit Arm build of the programs that need no GL library nor toolkit, with Debian's
# cross compiler; qemu-aarch64 runs them (scripts/determinism, scripts/check-math).
# aquabox_aarch64_build TARGET... configures and builds it.
AQUABOX_AARCH64_BUILD=$AQUABOX_ROOT/build-det/aarch64
AQUABOX_AARCH64_PACKAGES=(g++-aarch64-linux-gnu qemu-user)
aquabox_aarch64_build() {
  aquabox_build "$AQUABOX_AARCH64_BUILD" "-DCMAKE_TOOLCHAIN_FILE=$AQUABOX_ROOT/cmake/aarch64-linux-gnu.cmake" \
    -DAQUABOX_SCENE_ONLY=ON -DBUILD_TESTING=OFF -- "$@"
}

# The sanitizer build: AddressSanitizer with LeakSanitizer, and UndefinedBehaviorSanitizer,
# every finding fatal. Built with clang, whose runtime sends the reports of both to the
# log files (GCC 12's UBSan writes to stderr whatever log_path says).
AQUABOX_SANITIZE_BUILD=$AQUABOX_ROOT/build-sanitize
AQUABOX_SANITIZE_FLAGS="-fsanitize=address,undefined -fno-sanitize-recover=all -fno-omit-frame-pointer -g"
AQUABOX_SANITIZE_CMAKE_ARGS=(
  -DCMAKE_C_COMPILER=clang -DCMAKE_CXX_COMPILER=clang++
  "-DCMAKE_C_FLAGS=$AQUABOX_SANITIZE_FLAGS"
  "-DCMAKE_CXX_FLAGS=$AQUABOX_SANITIZE_FLAGS"
  "-DCMAKE_EXE_LINKER_FLAGS=-fsanitize=address,undefined"
)

# The ThreadSanitizer build of what runs on several threads (build-sanitize/tsan/): the
# thread pool's tests, the unit tests of the stages that share their work among threads, and
# sessions of tanks 2 and 3 stepped on one thread and on seven.
# aquabox_tsan_tests REPORT_DIR builds and runs them, with the reports in REPORT_DIR; false
# when a test fails.
AQUABOX_TSAN_BUILD=$AQUABOX_SANITIZE_BUILD/tsan
AQUABOX_TSAN_FLAGS="-fsanitize=thread -fno-omit-frame-pointer -g"
AQUABOX_TSAN_CMAKE_ARGS=(
  -DCMAKE_C_COMPILER=clang -DCMAKE_CXX_COMPILER=clang++
  "-DCMAKE_C_FLAGS=$AQUABOX_TSAN_FLAGS"
  "-DCMAKE_CXX_FLAGS=$AQUABOX_TSAN_FLAGS"
  "-DCMAKE_EXE_LINKER_FLAGS=-fsanitize=thread"
)
aquabox_tsan_tests() {
  local reports=$1
  local status=0 options="halt_on_error=1:second_deadlock_stack=1:log_path=$reports/report"
  aquabox_build "$AQUABOX_TSAN_BUILD" "${AQUABOX_TSAN_CMAKE_ARGS[@]}" -- \
    aquabox-workers-tests aquabox-unit-tests aquabox-tank-tests || return 1
  TSAN_OPTIONS=$options "$AQUABOX_TSAN_BUILD/tests/unit/aquabox-workers-tests" --gtest_brief=1 || status=1
  TSAN_OPTIONS=$options "$AQUABOX_TSAN_BUILD/tests/unit/aquabox-unit-tests" --gtest_brief=1 \
    --gtest_filter='PolygonArrays*:TankStages*:TankThreads*' || status=1
  TSAN_OPTIONS=$options "$AQUABOX_TSAN_BUILD/tests/offscreen/aquabox-tank-tests" --gtest_brief=1 \
    --gtest_filter='TankTest.ASceneStepsToTheSameBitsOnOneThreadAndOnSeveral' || status=1
  return $status
}

# aquabox_sanitizer_env REPORT_DIR: runtime options for sanitized processes and all their
# children. Reports go to REPORT_DIR/report.PID rather than stderr, so that a finding in a
# child the tests start (aquabox, aquabox-offscreen) cannot pass unseen behind a test that
# only looks at the child's picture or exit status.
aquabox_sanitizer_env() {
  local reports=$1 supp=$AQUABOX_ROOT/tests/sanitizers
  rm -rf "$reports"
  mkdir -p "$reports"
  # alloc_dealloc_mismatch=0: Mesa's llvmpipe builds its shaders with LLVM, whose MCJIT
  # frees with free() what it took with operator new(nothrow) (in ~MCJIT, on every shader
  # variant evicted). That library code is not ours, and this ASan cannot suppress the
  # report by stack, only by this option.
  # The symbolizer of clang's own LLVM: without it the runtime warns into every report.
  export ASAN_SYMBOLIZER_PATH=/usr/lib/llvm-14/bin/llvm-symbolizer
  export ASAN_OPTIONS="detect_leaks=1:alloc_dealloc_mismatch=0:check_initialization_order=1:strict_init_order=1:log_path=$reports/report"
  export LSAN_OPTIONS="suppressions=$supp/lsan.supp:print_suppressions=0"
  export UBSAN_OPTIONS="print_stacktrace=1:halt_on_error=1:log_path=$reports/report"
}

# aquabox_sanitizer_reports REPORT_DIR: prints every report; false if there is any.
aquabox_sanitizer_reports() {
  local reports=$1 found=1
  for f in "$reports"/report*; do
    [ -e "$f" ] || continue
    found=0
    echo "---- sanitizer report $f" >&2
    head -n 60 "$f" >&2
  done
  [ $found -ne 0 ]
}
