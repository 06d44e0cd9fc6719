#!/usr/bin/env python3
"""The thumbnailer as a file manager runs it: one whole process per picture.

For each of the four thumbnail sizes the bundled sample is made into a PNG
by velmora-thumbnailer, and the PNG is checked (its size, the blue sky at
the top, the green hills at the bottom) before any time is reported. The
figures are the median, the 90th percentile and the slowest of the wall
times of whole processes, start to exit, the median processor time (user
and system, less sensitive to a busy machine), and the largest peak
resident memory of a run. The target is a 256-pixel thumbnail in at most 50 ms.

Run by hand after a build: bench/thumbnail.py [runs]
"""
import os
import statistics
import subprocess
import sys
import tempfile
import time

from pictures import pixel

TOP = os.path.dirname(os.path.dirname(os.path.abspath(__file__)))
BUILD = os.environ.get("VELMORA_BUILD_DIR", os.path.join(TOP, "build"))
THUMBNAILER = os.environ.get("VELMORA_THUMBNAILER", os.path.join(BUILD, "src", "velmora-thumbnailer"))
SAMPLE = os.path.join(TOP, "samples", "sample.pcd")
RUNS = int(sys.argv[1]) if len(sys.argv) > 1 else 101
SIZES = {128: (128, 85), 256: (256, 171), 512: (512, 341), 1024: (1024, 683)}
TARGET_SIZE, TARGET_MS = 256, 50.0


def check(png, width, height):
    """The PNG has the size, the sky at the top and the hills at the bottom."""
    found = subprocess.run(["identify", "-format", "%m %wx%h", png], capture_output=True, text=True).stdout
    if found != f"PNG {width}x{height}":
        sys.exit(f"{png}: {found!r}, not a {width}x{height} PNG")
    r, g, b = pixel(png, width // 2, 1)
    if not (b > r + 60 and b > g + 20):
        sys.exit(f"{png}: the top is not the blue sky: {(r, g, b)}")
    r, g, b = pixel(png, width // 20, height - 2)
    if not (g > r + 30 and g > b + 30):
        sys.exit(f"{png}: the bottom is not the green hills: {(r, g, b)}")


def run(size, png):
    """Wall and processor milliseconds and peak resident kilobytes of one thumbnailer process."""
    start = time.perf_counter()
    process = subprocess.Popen([THUMBNAILER, "-s", str(size), SAMPLE, png], stderr=subprocess.DEVNULL)
    _, status, usage = os.wait4(process.pid, 0)
    elapsed = time.perf_counter() - start
    process.returncode = os.waitstatus_to_exitcode(status)
    if process.returncode != 0:
        sys.exit(f"velmora-thumbnailer -s {size} ended with {process.returncode}")
    return elapsed * 1000, (usage.ru_utime + usage.ru_stime) * 1000, usage.ru_maxrss


def main():
    if not os.access(THUMBNAILER, os.X_OK):
        sys.exit(f"no {THUMBNAILER}: build first")
    print(f"{THUMBNAILER}, {RUNS} runs per size, whole processes")
    with tempfile.TemporaryDirectory() as folder:
        results = {}
        for size, (width, height) in SIZES.items():
            png = os.path.join(folder, f"{size}.png")
            run(size, png)
            check(png, width, height)
            runs = [run(size, png) for _ in range(RUNS)]
            times = sorted(elapsed for elapsed, _, _ in runs)
            results[size] = times
            p90 = times[int(len(times) * 0.9)]
            processor = statistics.median(cpu for _, cpu, _ in runs)
            peak = max(resident for _, _, resident in runs)
            print(f"  -s {size:4} -> {width}x{height}: median {statistics.median(times):5.1f} ms, "
                  f"90% {p90:5.1f} ms, slowest {times[-1]:5.1f} ms; processor {processor:5.1f} ms; "
                  f"peak resident {peak / 1024:.1f} MiB")
    median = statistics.median(results[TARGET_SIZE])
    verdict = "met" if median <= TARGET_MS else "MISSED"
    print(f"target: a {TARGET_SIZE}-pixel thumbnail in at most {TARGET_MS:.0f} ms: {verdict} ({median:.1f} ms)")


main()
