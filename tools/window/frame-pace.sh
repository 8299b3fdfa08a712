#!/usr/bin/env bash
# Watches a running game from outside for a few seconds: how often its main thread wakes from sleep, how
# often it blocks at all, and how many pictures it hands the window.
#   tools/window/frame-pace.sh PID [SECONDS]
# Wake-ups are the main thread's sleeps, counted by strace; pictures are calls of SDL_GL_SwapWindow,
# counted by a gdb breakpoint. Each is taken alone, so that neither slows the other's count.
set -euo pipefail
for tool in strace gdb; do
  command -v "$tool" >/dev/null || { echo "This needs $tool: apt-get install strace gdb" >&2; exit 1; }
done
pid=$1
seconds=${2:-4}

switches() { awk '/^voluntary_ctxt_switches/ {print $2}' "/proc/$pid/task/$pid/status"; }

before=$(switches)
sleep "$seconds"
blocked=$(($(switches) - before))

sleeps=$( (timeout -s INT "$seconds" strace -c -e trace=clock_nanosleep,nanosleep -p "$pid" || true) 2>&1 |
  awk '$NF == "total" {print $4}')

# The game's own SIGINT is caught by gdb and not passed on; it ends the count.
swaps=$(gdb -q -p "$pid" -batch 2>/dev/null \
  -ex 'set pagination off' -ex 'break SDL_GL_SwapWindow' -ex 'ignore 1 1000000000' \
  -ex "python import os, signal, threading, time; threading.Timer($seconds, os.kill, ($pid, signal.SIGINT)).start(); started = time.time()" \
  -ex 'continue' \
  -ex 'python print("swaps", gdb.breakpoints()[0].hit_count / (time.time() - started))' \
  -ex 'detach' | awk '$1 == "swaps" {print $2}')

awk -v s="$seconds" -v w="${sleeps:-0}" -v b="$blocked" -v p="${swaps:-0}" 'BEGIN {
  printf "wake-ups from sleep %.0f a second, blocking waits %.0f a second, pictures %.0f a second\n",
    w / s, b / s, p
}'
