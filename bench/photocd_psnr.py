#!/usr/bin/env python3
"""Base picture of a PhotoCD file: the in-process reader and FreeImage's own
PhotoCD reader, each against ImageMagick's decode of the same file.

Measured on samples/sample.pcd (byte 72 = 8, what FreeImage expects of Kodak
discs) and on a copy with byte 72 = 0 (what ImageMagick writes). Prints the
PSNR of each reader against ImageMagick ("inf" when identical) and the
reader's median decode time at each scale.

Run by hand after a build: bench/photocd_psnr.py [runs]
(builds the helper bench/photocd_decode.cpp into $VELMORA_BUILD_DIR or build/)
"""
import math
import os
import shutil
import struct
import subprocess
import sys
import tempfile

TOP = os.path.dirname(os.path.dirname(os.path.abspath(__file__)))
BUILD = os.environ.get("VELMORA_BUILD_DIR", os.path.join(TOP, "build"))
HELPER = os.path.join(BUILD, "bench", "photocd_decode")
SAMPLE = os.path.join(TOP, "samples", "sample.pcd")
RUNS = sys.argv[1] if len(sys.argv) > 1 else "200"


def read_tga(path):
    """Width, height and the rows top row first of an uncompressed 24-bit TGA.

    Read here rather than by ImageMagick, whose 6.9.11 reader takes a
    bottom-left TGA (FreeImage's) upside down.
    """
    data = open(path, "rb").read()
    id_length, image_type = data[0], data[2]
    width, height, depth, descriptor = struct.unpack("<HHBB", data[12:18])
    if image_type != 2 or depth != 24:
        sys.exit(f"{path}: not an uncompressed 24-bit TGA")
    start = 18 + id_length
    rows = [data[start + y * width * 3:start + (y + 1) * width * 3] for y in range(height)]
    return width, height, rows if descriptor & 0x20 else rows[::-1]


def psnr(a, b):
    width, height, rows_a = read_tga(a)
    size_b = read_tga(b)
    if (width, height) != size_b[:2]:
        return f"{width}x{height} vs {size_b[0]}x{size_b[1]}"
    squares = sum((p - q) ** 2 for row_a, row_b in zip(rows_a, size_b[2]) for p, q in zip(row_a, row_b))
    if squares == 0:
        return "inf"
    return f"{10 * math.log10(255 * 255 * width * height * 3 / squares):.2f}"


def measure(pack, work):
    # ImageMagick decodes as the pipeline asks it to.
    reference = os.path.join(work, "imagemagick.tga")
    subprocess.run(["convert", "-quiet", "-colorspace", "sRGB", f"pcd:{pack}[3]", "-orient", "TopLeft",
                    f"tga:{reference}"], check=True)
    figures = []
    for reader in ("ours", "freeimage"):
        decoded = os.path.join(work, reader + ".tga")
        subprocess.run([HELPER, reader, pack, decoded], check=True)
        figures.append(psnr(decoded, reference))
    return figures


def main():
    subprocess.run(["cmake", "--build", BUILD, "--target", "photocd_decode"], check=True, stdout=subprocess.DEVNULL)
    work = tempfile.mkdtemp(prefix="velmora-photocd-")
    try:
        zero = os.path.join(work, "byte72-0.pcd")
        shutil.copy(SAMPLE, zero)
        with open(zero, "r+b") as pack:
            pack.seek(72)
            pack.write(b"\0")
        print("PSNR against ImageMagick's decode, dB (768 x 512)")
        print(f"  {'file':24} {'in-process reader':>18} {'FreeImage reader':>18}")
        for name, pack in (("sample.pcd, byte 72 = 8", SAMPLE), ("copy, byte 72 = 0", zero)):
            ours, freeimage = measure(pack, work)
            print(f"  {name:24} {ours:>18} {freeimage:>18}")
        print("In-process reader, median decode time from a file in the page cache")
        subprocess.run([HELPER, "time", SAMPLE, RUNS], check=True)
    finally:
        shutil.rmtree(work)


if __name__ == "__main__":
    main()
