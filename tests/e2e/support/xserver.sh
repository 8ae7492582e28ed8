# The X server number xvfb-run starts looking from for a script: each script
# has its own, so scripts that CTest starts side by side do not race for one
# display (xvfb-run -a finds a free number and takes it in two steps, and the
# loser of a race can end up talking to the winner's server).
xvfb_number() {  # script
  echo $((100 + $(basename "$1" | cksum | cut -d' ' -f1) % 5000))
}
