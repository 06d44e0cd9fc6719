"""Looking at the benchmarks' outputs, with ImageMagick from /usr/bin, before
any time is reported."""
import re
import subprocess
import sys

SYSTEM_PATH = "/usr/bin:/bin"
SYSTEM = {"PATH": SYSTEM_PATH}


def pixel(picture, x, y):
    """(r, g, b) of one pixel."""
    text = subprocess.run(["convert", picture, "-crop", f"1x1+{x}+{y}", "-depth", "8", "txt:-"],
                          capture_output=True, text=True, check=True, env=SYSTEM).stdout
    return tuple(int(v) for v in re.search(r"\((\d+),(\d+),(\d+)", text).groups())


def size(picture):
    """(width, height)."""
    text = subprocess.run(["identify", "-format", "%w %h", picture], capture_output=True, text=True, check=True,
                          env=SYSTEM).stdout
    return tuple(int(v) for v in text.split())


def check_same_picture(picture, reference):
    """The PSNR between the two as ImageMagick gives it ("inf" when identical);
    stops the benchmark when they are not the same picture."""
    psnr = subprocess.run(["compare", "-metric", "PSNR", picture, reference, "null:"], capture_output=True,
                          text=True, env=SYSTEM).stderr.split()[0]
    if psnr != "inf" and float(psnr) < 35:
        sys.exit(f"{picture}: PSNR {psnr} dB against {reference}")
    return psnr
