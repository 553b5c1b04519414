# Sourced by the scripts that run Windows programs here: starts a virtual display and a
# fresh Wine prefix, and stops both again. Nothing of a previous run is reused.
#   wine_session_start   exports DISPLAY, WINEPREFIX, WINEDEBUG, and LANG with the locale
#                        folder of wine-locale.sh: TOVARUNE_WINE_LANG, else ja_JP.UTF-8,
#                        the run command's
#                        and links the Japanese face to the face Wine draws its menus and
#                        message boxes with (wine_font_links)
#   wine_session_stop    stops the Wine server and the display it started

# shellcheck source=wine-locale.sh
. "$(dirname "${BASH_SOURCE[0]}")/wine-locale.sh"

wine_session_start() {
  WINE_SESSION_DIR=$(mktemp -d /tmp/tovarune-wine.XXXXXX)
  # Xvfb picks a free display number itself and names it once it is ready: sessions that
  # start together (the test run starts several) can never take the same display, which a
  # look for a free number followed by a start would allow.
  local number_file="$WINE_SESSION_DIR/display"
  Xvfb -displayfd 3 -screen 0 1024x768x24 -nolisten tcp 3>"$number_file" \
    >"$WINE_SESSION_DIR/xvfb.log" 2>&1 &
  WINE_SESSION_XVFB=$!
  local display=""
  for _ in $(seq 1 200); do
    display=$(head -n 1 "$number_file" 2>/dev/null)
    [ -n "$display" ] && break
    kill -0 "$WINE_SESSION_XVFB" 2>/dev/null || break
    sleep 0.05
  done
  [ -n "$display" ] || { echo "the virtual display did not start:" >&2; cat "$WINE_SESSION_DIR/xvfb.log" >&2; return 1; }
  export DISPLAY=":$display"
  export WINEPREFIX="$WINE_SESSION_DIR/prefix"
  export WINEDEBUG=-all
  wine_locale "${TOVARUNE_WINE_LANG:-ja_JP.UTF-8}"
  export WINEDLLOVERRIDES="mscoree=;mshtml="
  wineboot -i >"$WINE_SESSION_DIR/wineboot.log" 2>&1
  # Without a window manager, every closed dialog would stall its thread for seconds.
  wine reg add 'HKCU\Software\Wine\X11 Driver' /v Managed /t REG_SZ /d N /f >/dev/null 2>&1
  wine_font_links
  wineserver -w
  export TOVARUNE_WINE_SESSION=1
}

# A Windows set to a Western language draws the Japanese of menus and message boxes, which
# the system draws with its own UI face, through font linking: the FontLink\SystemLink key
# names, for each UI face, the faces to take the characters it lacks from. Wine keeps that
# key too, but it writes the links of its own UI faces (Tahoma, Microsoft Sans Serif) anew
# whenever a program's code page differs from the last one's, as Tovarune's UTF-8 one does,
# and without Tahoma installed it draws them with the sans-serif face it falls back to. So
# the links go on that face and on its bold one (the title bars'): the first of Wine's own
# fallbacks that fontconfig has, else fontconfig's sans-serif face (DejaVu Sans on Debian).
# Under a Japanese locale Wine asks for a Japanese face anyway and the links are not used.
wine_font_links() {
  local japanese fallback="" name
  japanese=$(fc-list -f '%{file}\n' 'Noto Sans CJK JP:style=Regular' | head -n 1)
  if [ -z "$japanese" ]; then
    echo "no Noto Sans CJK JP to link (is fonts-noto-cjk installed?)" >&2
    return 0
  fi
  for name in "Arial" "Liberation Sans" "Bitstream Vera Sans"; do
    if fc-list -q "$name"; then fallback=$name; break; fi
  done
  [ -n "$fallback" ] || fallback=$(fc-match -f '%{family[0]}' sans-serif)
  # Wine looks a bold face's links up under its full name, as Windows does ("Meiryo Bold").
  for name in "$fallback" "$fallback Bold"; do
    wine reg add 'HKLM\Software\Microsoft\Windows NT\CurrentVersion\FontLink\SystemLink' \
      /v "$name" /t REG_MULTI_SZ /d "$(basename "$japanese"),Noto Sans CJK JP" /f >/dev/null 2>&1
  done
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
