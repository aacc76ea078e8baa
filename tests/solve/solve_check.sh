#!/usr/bin/env bash
# Runs the solver over the gimmick test room and checks what it finds.
#   solve_check.sh clean   SOLVER GAME CONTENT WORK   the room as it is: the goal is
#       reachable, no soft-lock, and the walkthrough it writes passes as a scenario
#   solve_check.sh planted SOLVER GAME CONTENT WORK   a copy of the content in which the
#       pedestal keeps the coin for good (a needed item consumed by the wrong gimmick,
#       which no abstraction may hide): the solver must fail with that soft-lock, and
#       the shortest tap sequence into it must end by setting the coin on the pedestal
#   solve_check.sh story SOLVER GAME CONTENT WORK SETUP [ROOM]   the story from a
#       checkpoint setup, tapping in both rooms (in room ROOM only when given): the
#       ending is reachable, no soft-lock, and the walkthrough passes as a scenario
set -euo pipefail
mode=$1 solver=$2 game=$3 content=$4 work=$5 setup=${6:-} room=${7:-}
here=$(cd "$(dirname "$0")" && pwd)
rm -rf "$work" && mkdir -p "$work"
goal=(--goal-item Key --goal-item Coin)
case "$mode" in
  clean)
    "$solver" --setup "$here/gimmick_room.scn" "${goal[@]}" --jobs 2 --walkthrough "$work/walkthrough.scn" \
      | tee "$work/solve.txt"
    grep -q "^soft-locks: 0 " "$work/solve.txt"
    "$game" --headless --data-dir "$work/data" --script "$work/walkthrough.scn"
    ;;
  planted)
    cp -r "$content" "$work/content"
    # Taking the coin off the pedestal no longer gives it back.
    sed -i '/name: RM__Coin/,/removeAudio/ s/obtainItem: true/obtainItem: false/' \
      "$work/content/scenes/GimmickRoomScene.yaml"
    ! cmp -s "$content/scenes/GimmickRoomScene.yaml" "$work/content/scenes/GimmickRoomScene.yaml"
    status=0
    "$solver" --setup "$here/gimmick_room.scn" --content "$work/content" "${goal[@]}" --jobs 2 \
      --softlocks "$work/softlocks" > "$work/solve.txt" || status=$?
    cat "$work/solve.txt"
    [ "$status" -eq 1 ] || { echo "expected the solver to fail (exit 1), it exited $status"; exit 1; }
    grep -q "^soft-locks: [1-9]" "$work/solve.txt"
    first="$work/softlocks/softlock_1.scn"
    taps=$(grep '^tap ' "$first" | sed 's#.*/##')
    echo "taps into the first soft-lock: $(echo $taps)"
    expected="VM__Keypad QI__Code_2 QI__Code_4 QI__Code_1 IO__Coin Right I__Coin AI__Pedestal"
    [ "$(echo $taps)" = "$expected" ] || { echo "expected the taps: $expected"; exit 1; }
    # The sequence plays in the game: the coin has left the hand for the pedestal.
    printf 'expect-item 1 Coin 0\nexpect-flag AttachPedestal true\nexpect-flag PedestalItem "Coin"\n' >> "$first"
    "$game" --headless --content "$work/content" --data-dir "$work/data" --script "$first"
    ;;
  story)
    rooms=()
    [ -n "$room" ] && rooms=(--room "$room")
    "$solver" --setup "$here/$setup" "${rooms[@]}" --jobs 2 --walkthrough "$work/walkthrough.scn" \
      --softlocks "$work/softlocks" | tee "$work/solve.txt"
    grep -q "^the ending is reachable" "$work/solve.txt"
    grep -q "^soft-locks: 0 " "$work/solve.txt"
    "$game" --headless --data-dir "$work/data" --script "$work/walkthrough.scn"
    ;;
  *) echo "usage: solve_check.sh clean|planted|story SOLVER GAME CONTENT WORK [SETUP [ROOM]]" >&2; exit 2 ;;
esac
