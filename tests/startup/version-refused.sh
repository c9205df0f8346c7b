#!/bin/sh
# A service that asks for a newer app: the title's start shows the version error, the same title asks again at the
# next tap and is refused again, and nothing goes on. Arguments: the driver, the service, and a folder for the
# screenshots.
set -eu
drive=$1
service=$2
shots=${3:-.}
. "$(dirname "$0")/../journeys/standalone-service.sh"
start_service --min-version 99.0.0

cat >"$work/refused.drive" <<DRIVE
start
wait 2
tap 540 960
until TitleScene
wait 1
tap 540 1300
until "バージョンエラー"
until "新しいアプリがリリースされています。"
wait 0.5
shot $shots/version-refused-01-dialog.png
tap "OK"
wait 1
shot $shots/version-refused-02-title.png
tap 540 1300
until "バージョンエラー"
wait 2
print scenes
DRIVE
play refused --now "2027-01-04 09:00:00"
# The title is all that ever ran after the logo.
if grep -qE '^(TOSScene|LoadAssetBundleScene)$' "$work/refused.out"; then
    echo "a refused version went on past the title"
    cat "$work/refused.out"
    exit 1
fi
grep -q '^TitleScene$' "$work/refused.out" || { echo "the title is gone"; cat "$work/refused.out"; exit 1; }
echo "the version was refused and the title stayed"
