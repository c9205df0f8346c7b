# Sourced by the journeys that need a stand-alone service: with $drive and $service set, `start_service [OPTIONS]`
# makes a work folder, starts the service on a free port with the given options and stops it at exit; then
# `phone FOLDER ARGS...` runs the driver against it with the data of that phone in FOLDER.
work=$(mktemp -d)
pid=
cleanup() {
    [ -n "$pid" ] && kill "$pid" 2>/dev/null && wait "$pid" 2>/dev/null
    rm -rf "$work"
}
trap cleanup EXIT

start_service() {
    "$service" --data "$work/service" --port 0 "$@" >"$work/service.out" 2>"$work/service.log" &
    pid=$!
    port=
    for _ in $(seq 1 100); do
        port=$(sed -n 's/^listening on https:\/\/localhost:\([0-9]*\).*/\1/p' "$work/service.out")
        [ -n "$port" ] && break
        sleep 0.1
    done
    [ -n "$port" ] || { echo "the service did not start"; cat "$work/service.log"; exit 1; }
}

phone() {
    folder=$1
    shift
    "$drive" --data "$work/$folder" --service "localhost:$port" --ca "$work/service/cert.pem" --seed 7 "$@"
}

# `play NAME ARGS...` runs the script $work/NAME.drive on the phone NAME, its output in $work/NAME.out; a failure
# ends the journey with the end of the driver's log.
play() {
    name=$1
    shift
    phone "$name" "$@" "$work/$name.drive" >"$work/$name.out" 2>"$work/$name.log" ||
        { tail -20 "$work/$name.log"; exit 1; }
}
