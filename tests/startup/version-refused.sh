#!/bin/sh
# A service that asks for a newer app: the title's start shows the version error, the same title asks again at the
# next tap and is refused again, and nothing goes on. Arguments: the driver, the service, and a folder for the
# screenshots.
set -eu
drive=$1
service=$2
shots=${3:-.}
work=$(mktemp -d)
pid=
cleanup() {
    [ -n "$pid" ] && kill "$pid" 2>/dev/null && wait "$pid" 2>/dev/null
    rm -rf "$work"
}
trap cleanup EXIT

"$service" --data "$work/service" --port 0 --min-version 99.0.0 >"$work/service.out" 2>"$work/service.log" &
pid=$!
port=
for _ in $(seq 1 100); do
    port=$(sed -n 's/^listening on https:\/\/localhost:\([0-9]*\).*/\1/p' "$work/service.out")
    [ -n "$port" ] && break
    sleep 0.1
done
[ -n "$port" ] || { echo "the service did not start"; cat "$work/service.log"; exit 1; }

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
"$drive" --data "$work/phone" --service "localhost:$port" --ca "$work/service/cert.pem" --seed 7 \
    --now "2027-01-04 09:00:00" "$work/refused.drive" >"$work/refused.out" 2>"$work/refused.log" ||
    { tail -20 "$work/refused.log"; exit 1; }
# The title is all that ever ran after the logo.
if grep -qE '^(TOSScene|LoadAssetBundleScene)$' "$work/refused.out"; then
    echo "a refused version went on past the title"
    cat "$work/refused.out"
    exit 1
fi
grep -q '^TitleScene$' "$work/refused.out" || { echo "the title is gone"; cat "$work/refused.out"; exit 1; }
echo "the version was refused and the title stayed"
