#!/bin/sh
# The reward window's day items follow the login table: a changed row changes
# the item's icon and label, and a row the texts cannot say stops the generator
# naming its day.
#     login_days.sh UIGEN ROOT
set -eu
uigen=$1 root=$2
work=$(mktemp -d)
trap 'rm -rf "$work"' EXIT
fail() { echo "FAIL: $*" >&2; exit 1; }

# A copy of the tables with one day's row replaced (day, type, number).
tables() {
    rm -rf "$work/root"
    mkdir -p "$work/root/content"
    cp -r "$root/content/config" "$work/root/content/"
    awk -F, -v OFS=, -v day="$1" -v type="$2" -v num="$3" \
        'NR > 1 && $1 == day { $2 = type; $4 = num } { print }' \
        "$root/content/config/LoginConfigData.csv" >"$work/root/content/config/LoginConfigData.csv"
}
# The lines of one day item in the generated window.
item() {
    awk -v start="object \"day$1\"" 'index($0, start) { on = 1; next } on && /object "day[0-9]"|object "moreItem"/ { exit } on' \
        "$work/root/content/resources/Prefab/uiprefabs/RewardUI.tpl"
}

# Day 7 pays 2500 coins instead of a model, day 3 ten minutes' income instead of five.
tables 7 0 2500
awk -F, -v OFS=, 'NR > 1 && $1 == 3 { $4 = 10 } { print }' "$work/root/content/config/LoginConfigData.csv" >"$work/t.csv"
mv "$work/t.csv" "$work/root/content/config/LoginConfigData.csv"
"$uigen" write "$work/root" >/dev/null || fail "uigen stopped on a table it can show"
item 7 | grep -q 'icon_coin_' || fail "day 7's icon is not the coin"
item 7 | grep -q 'icon_car_' && fail "day 7 still shows the car"
item 7 | grep -q 'text = "2500"' || fail "day 7 does not say 2500"
item 3 | grep -q 'text = "271912"' || fail "day 3 does not say ten minutes' income"
item 1 | grep -q 'text = "1000"' || fail "day 1 lost its 1000"

# Day 2 pays 4 parts: there is no text for it, so the generator stops and names the day.
tables 2 2 4
if "$uigen" write "$work/root" >/dev/null 2>"$work/err"; then fail "uigen wrote a window for 4 parts"; fi
grep -q 'login day 2 ' "$work/err" || fail "the error does not name day 2: $(cat "$work/err")"
echo "login days follow the table"
