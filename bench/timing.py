"""Timing one command for the benchmarks: wall time and the peak resident
memory of its whole process tree (GNU time reports the largest process)."""
import re
import subprocess
import sys
import time


def run_timed(command, env):
    """Wall seconds and peak resident kilobytes of one run; stops the benchmark when it fails."""
    start = time.perf_counter()
    done = subprocess.run(["/usr/bin/time", "-v"] + command, env=env, capture_output=True, text=True)
    elapsed = time.perf_counter() - start
    if done.returncode != 0:
        sys.exit(f"failed: {' '.join(command)}\n{done.stdout}{done.stderr}")
    peak = int(re.search(r"Maximum resident set size \(kbytes\): (\d+)", done.stderr).group(1))
    return elapsed, peak
