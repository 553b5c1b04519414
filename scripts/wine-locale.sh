# Sourced by the scripts that start Wine: gives it a Unix locale in which Japanese file and
# folder names work and the interface stays Japanese, on any Debian machine.
#   wine_locale LANGUAGE   exports LANG (default ja_JP.UTF-8) and LOCPATH
#
# Wine converts Unix file names through the glibc locale that LC_ALL, LC_CTYPE or LANG
# names, and takes its own system locale from LC_CTYPE and its user locale and interface
# language from LC_MESSAGES. A stock Debian has generated only C.UTF-8: under a LANG it
# lacks, Wine falls back to ASCII file names (a Japanese path cannot be opened) and to US
# English. So the locales are made here from the `locales` package's sources, into a
# folder of the build that LOCPATH points glibc at; nothing of the system is changed.

# Found when this file is sourced: a relative path would not hold after a cd.
WINE_LOCALE_FOLDER=$(cd "$(dirname "${BASH_SOURCE[0]}")/.." && pwd)/build/locale

wine_locale() {
  local lang=${1:-ja_JP.UTF-8}
  local folder=$WINE_LOCALE_FOLDER
  local name
  for name in ja_JP en_US; do
    [ -e "$folder/$name.UTF-8/LC_CTYPE" ] && continue
    mkdir -p "$folder"
    # Made beside its place and moved there whole, so runs that start together do not
    # see half a locale.
    local part
    part=$(mktemp -d "$folder/.$name.XXXXXX")
    if localedef -i "$name" -f UTF-8 "$part/$name.UTF-8" >/dev/null 2>&1 || [ -e "$part/$name.UTF-8/LC_CTYPE" ]; then
      mv -T "$part/$name.UTF-8" "$folder/$name.UTF-8" 2>/dev/null || true
    else
      echo "could not make the $name.UTF-8 locale (is the locales package installed?)" >&2
    fi
    rm -rf "$part"
  done
  export LOCPATH=$folder
  # This shell does not see LOCPATH itself and would warn that it lacks the locale; the
  # programs it starts find it.
  { export LANG=$lang; unset LC_ALL LC_CTYPE LC_MESSAGES; } 2>/dev/null
}
