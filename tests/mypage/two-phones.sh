#!/bin/sh
# Moves a user's data from one phone to another through one stand-alone service: the first phone sets its backup
# password, the second restores with the account and the password (a wrong one is refused first) and, after a
# restart, finds the same progress. Arguments: the driver, the service, and a folder for the screenshots.
set -eu
drive=$1
service=$2
shots=${3:-.}
. "$(dirname "$0")/../journeys/standalone-service.sh"
start_service

# The first phone: a user with progress sets the backup password, and reads the account after the next start.
cat >"$work/old.drive" <<'DRIVE'
user points=4321 hearts=40 partner=3 tickets=3
start TopMenuScene
until "4,321pt"
wait 2
tap TabControlSceneButton
until ControlScene
wait 1
tap BackupButton
until "あなたのアカウント"
tap PasswordButton
wait 0.5
tap PasswordForm
type "hoshi-no-yoru"
tap PasswordConfirmForm
type "hoshi-no-yoru"
tap PasswordOkButton
until "パスワードを設定しました。"
tap PasswordDoneButton
wait 1
restart TopMenuScene
wait 2
tap TabControlSceneButton
until ControlScene
wait 1
tap BackupButton
until "***********ru"
wait 1
print texts
DRIVE
play old --now "2027-03-08 09:00:00"
account=$(grep -oE '^[A-Z2-9]{4}-[A-Z2-9]{4}-[A-Z2-9]{4}$' "$work/old.out" | head -n 1)
[ -n "$account" ] || { echo "the first phone showed no account"; cat "$work/old.out"; exit 1; }

# The second phone: a new install restores from the title, first with a wrong password.
form() {
    cat <<DRIVE
tap BackupButton
until BackupScene
wait 1
tap IntroNextButton
wait 1
tap AccountInput
type "$account"
tap PasswordInput
type "$1"
DRIVE
}
{
    printf 'start\nwait 2\ntap 540 960\nuntil TitleScene\nwait 1\n'
    form hoshi-no-hiru
    cat <<DRIVE
tap OkButton
until "アカウントIDとパスワードを正しく入力してください。"
wait 0.5
shot $shots/two-phones-01-refused.png
tap FormBackButton
until TitleScene
wait 1
DRIVE
    form hoshi-no-yoru
    cat <<DRIVE
shot $shots/two-phones-02-form.png
tap OkButton
until "データを引き継ぎました。"
until "ミラ"
wait 0.5
shot $shots/two-phones-03-restored.png
tap DoneNextButton
wait 1
shot $shots/two-phones-04-closing.png
tap ToTitleButton
until TitleScene
wait 1
tap 540 1300
until TopMenuScene
until "4,321pt"
wait 1
shot $shots/two-phones-05-hub.png
restart TopMenuScene
until "4,321pt"
until "Lv.9"
DRIVE
} >"$work/new.drive"
play new --now "2027-03-08 12:00:00"
echo "restored $account on a second phone"
