#!/usr/bin/env bash
# Brings the catalogues up to date with the sources: new texts come in
# unfinished, texts the sources no longer say go. Translate the unfinished
# ones (Qt Linguist or any editor) and commit the .ts files.
#   scripts/update-translations.sh            every catalogue in translations/
#   scripts/update-translations.sh FILE.ts…   only these (the check uses copies)
# The core marks its texts with CoreText and CORE_TEXT_NOOP, read here as
# Qt's own markers.
set -euo pipefail
project=$(cd "$(dirname "$0")/.." && pwd)
lupdate=${LUPDATE:-/usr/lib/qt6/bin/lupdate}
if [ $# -eq 0 ]; then
  set -- "$project"/translations/*.ts
fi
exec "$lupdate" -silent -no-obsolete -locations none -source-language pt_BR \
  -tr-function-alias translate+=CoreText,QT_TRANSLATE_NOOP+=CORE_TEXT_NOOP \
  "$project/src" -ts "$@"
