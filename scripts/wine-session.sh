# Sourced by the scripts that run Windows programs here: starts a virtual display and a
# fresh Wine prefix, and stops both again. Nothing of a previous run is reused.
#   wine_session_start   exports DISPLAY, WINEPREFIX, WINEDEBUG, and LANG with the locale
#                        folder of wine-locale.sh: TOVARUNE_WINE_LANG, else ja_JP.UTF-8,
#                        the run command's
#   wine_session_stop    stops the Wine server and the display it started

# shellcheck source=wine-locale.sh
. "$(dirname "${BASH_SOURCE[0]}")/wine-locale.sh"

wine_session_start() {
  local display=""
  for n in $(seq 90 160); do
    if [ ! -e "/tmp/.X11-unix/X$n" ] && [ ! -e "/tmp/.X$n-lock" ]; then display=$n; break; fi
  done
  [ -n "$display" ] || { echo "no free X display" >&2; return 1; }
  WINE_SESSION_DIR=$(mktemp -d /tmp/tovarune-wine.XXXXXX)
  Xvfb ":$display" -screen 0 1024x768x24 -nolisten tcp >"$WINE_SESSION_DIR/xvfb.log" 2>&1 &
  WINE_SESSION_XVFB=$!
  for _ in $(seq 1 100); do [ -e "/tmp/.X11-unix/X$display" ] && break; sleep 0.1; done
  export DISPLAY=":$display"
  export WINEPREFIX="$WINE_SESSION_DIR/prefix"
  export WINEDEBUG=-all
  wine_locale "${TOVARUNE_WINE_LANG:-ja_JP.UTF-8}"
  export WINEDLLOVERRIDES="mscoree=;mshtml="
  wineboot -i >"$WINE_SESSION_DIR/wineboot.log" 2>&1
  # Without a window manager, every closed dialog would stall its thread for seconds.
  wine reg add 'HKCU\Software\Wine\X11 Driver' /v Managed /t REG_SZ /d N /f >/dev/null 2>&1
  wineserver -w
  export TOVARUNE_WINE_SESSION=1
}

wine_session_stop() {
  if [ -n "${WINEPREFIX:-}" ]; then wineserver -k >/dev/null 2>&1 || true; fi
  if [ -n "${WINE_SESSION_XVFB:-}" ]; then
    kill "$WINE_SESSION_XVFB" >/dev/null 2>&1 || true
    wait "$WINE_SESSION_XVFB" 2>/dev/null || true
  fi
  if [ -n "${WINE_SESSION_DIR:-}" ]; then rm -rf "$WINE_SESSION_DIR"; fi
  unset TOVARUNE_WINE_SESSION WINE_SESSION_XVFB WINE_SESSION_DIR
}
