# Sourced by the Windows tests: the Wine prefix the Windows programs run in, under a
# Japanese locale of our own and with Wine's fonts, so that the program's Japanese texts
# are drawn as glyphs. Nothing in the system's configuration changes.
#   AQUABOX_WINDOWS_BUILD  the Windows build folder (default: build-windows/ of the tree)
#   AQUABOX_WINE_BUILD     where the tests keep their prefix and locale (default: build-wine/)
#   WINEPREFIX             the prefix (default: prefix/ in AQUABOX_WINE_BUILD)
AQUABOX_ROOT=${AQUABOX_ROOT:-$(cd "$(dirname "${BASH_SOURCE[0]}")/../.." && pwd)}
AQUABOX_WINDOWS_BUILD=${AQUABOX_WINDOWS_BUILD:-$AQUABOX_ROOT/build-windows}
export AQUABOX_WINDOWS_BUILD
# What the tests keep between runs: the prefix, the locale, the test program.
AQUABOX_WINE_BUILD=${AQUABOX_WINE_BUILD:-$AQUABOX_ROOT/build-wine}
export AQUABOX_WINE_BUILD
export WINEPREFIX=${WINEPREFIX:-$AQUABOX_WINE_BUILD/prefix}
export WINEARCH=win64
export WINEDEBUG=${WINEDEBUG:--all}
# No offer to download Wine's .NET and HTML engines while the prefix is made.
export WINEDLLOVERRIDES=${WINEDLLOVERRIDES:-mscoree,mshtml=}
# The locale is built into a folder of our own (glibc finds it through LOCPATH).
export LOCPATH=${AQUABOX_WINE_LOCPATH:-$AQUABOX_WINE_BUILD/locale}
unset LC_ALL LC_MESSAGES LC_CTYPE LANGUAGE

# The ja_JP.UTF-8 locale in LOCPATH, built once, and made the one Wine runs under.
aquabox_wine_locale() {
  if [ -e "$LOCPATH/ja_JP.UTF-8/LC_CTYPE" ]; then
    export LANG=ja_JP.UTF-8
    return 0
  fi
  mkdir -p "$LOCPATH"
  # localedef warns about the source's own oddities and returns 1 for warnings alone.
  localedef -i ja_JP -f UTF-8 "$LOCPATH/ja_JP.UTF-8" >/dev/null 2>&1 || true
  if [ ! -e "$LOCPATH/ja_JP.UTF-8/LC_CTYPE" ]; then
    echo "tests/wine: cannot build the ja_JP.UTF-8 locale in $LOCPATH (is package locales installed?)" >&2
    return 1
  fi
  export LANG=ja_JP.UTF-8
}

# aquabox_wine_prefix [DIR]: makes DIR (default $WINEPREFIX) a fresh prefix with Wine's
# fonts in its Fonts folder. Leaves the prefix's wineserver stopped.
aquabox_wine_prefix() {
  local prefix=${1:-$WINEPREFIX}
  aquabox_wine_locale || return 1
  WINEPREFIX=$prefix wineserver -k >/dev/null 2>&1 || true
  rm -rf "$prefix"
  mkdir -p "$(dirname "$prefix")"
  # No display: nothing shows while the prefix is made.
  if ! (unset DISPLAY; WINEPREFIX=$prefix wineboot -i </dev/null >/dev/null 2>&1); then
    echo "tests/wine: wineboot -i failed for $prefix" >&2
    return 1
  fi
  WINEPREFIX=$prefix wineserver -w
  if [ ! -e "$prefix/drive_c/windows/system32/kernel32.dll" ]; then
    echo "tests/wine: $prefix has no 64-bit Windows in it (is wine64 installed?)" >&2
    return 1
  fi
  cp /usr/share/wine/fonts/* "$prefix/drive_c/windows/Fonts/"
}

# The prefix's wineserver kept running, and Wine's background services started, with no
# tie to the caller's output: a service that inherited a pipe would keep its reader (ctest)
# waiting for good. The desktop process started with them draws on the caller's DISPLAY
# (none: no windows at all) and so does every program after it until it ends, a moment
# after the last program: a program for another display needs aquabox_wine_stop first.
aquabox_wine_start() {
  local prefix=${1:-$WINEPREFIX}
  WINEPREFIX=$prefix wineserver -p </dev/null >/dev/null 2>&1
  WINEPREFIX=$prefix wine cmd /c exit 0 </dev/null >/dev/null 2>&1 || true
}

# Ends the prefix's wineserver and with it every program still running in the prefix.
aquabox_wine_stop() {
  local prefix=${1:-$WINEPREFIX}
  WINEPREFIX=$prefix wineserver -k >/dev/null 2>&1 || true
  WINEPREFIX=$prefix wineserver -w >/dev/null 2>&1 || true
}
