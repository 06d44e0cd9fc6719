#!/usr/bin/env python3
"""Console conversion against ImageMagick, side by side on this machine.

  (a) the bundled sample through velmora (real ImageMagick decoder) against
      ImageMagick converting the sample's base image straight to JPEG;
  (b) a 3072 x 2048 conversion whose decoder is the test suite's fake
      standing in for ImageMagick and copying a prepared TGA, against
      ImageMagick converting that TGA to JPEG;
  (c) the cost of a frame plus a text watermark on top of (b);
  (d) the cost of a profile of 100,000 sections on top of (b): reading it
      is one pass, so it should add tens of milliseconds, not seconds.

Both sides write baseline JPEG at quality 95 without chroma subsampling and
without Huffman optimisation (velmora's defaults), and both sides' outputs
are checked (size, the right way up, the same picture) before any time is
reported. Runs alternate between the two sides; the figures are medians of
wall time and the peak resident memory of the whole process tree. Both
sides find ImageMagick in /usr/bin only.

Run by hand after a build: bench/run.py [runs]
"""
import os
import shutil
import statistics
import subprocess
import sys
import tempfile

from pictures import SYSTEM_PATH, check_same_picture, pixel, size
from timing import run_timed

TOP = os.path.dirname(os.path.dirname(os.path.abspath(__file__)))
BUILD = os.environ.get("VELMORA_BUILD_DIR", os.path.join(TOP, "build"))
VELMORA = os.path.join(BUILD, "src", "velmora")
FAKE = os.path.join(BUILD, "tests", "fake_convert")
SAMPLE = os.path.join(TOP, "samples", "sample.pcd")
RUNS = int(sys.argv[1]) if len(sys.argv) > 1 else 21
JPEG_SETTINGS = ["-quality", "95", "-sampling-factor", "1x1", "-define", "jpeg:optimize-coding=false"]


def check_output(jpeg, reference, width, height, top_is, bottom_is):
    """The output has the size, its top and bottom look as expected, and it is the reference's picture."""
    found = size(jpeg)
    if found != (width, height):
        sys.exit(f"{jpeg}: {found[0]} x {found[1]}, expected {width} x {height}")
    if not top_is(pixel(jpeg, width // 2, 4)) or not bottom_is(pixel(jpeg, width // 2, height - 5)):
        sys.exit(f"{jpeg}: not the right way up")
    psnr = check_same_picture(jpeg, reference)
    print(f"  outputs checked: {width} x {height}, the right way up, PSNR {psnr} dB between the two sides")


def compare(title, sides, check):
    """Runs the sides alternately; prints and returns (name, median seconds, peak KiB) per side."""
    for _, command, env in sides:  # once each, also for the output check
        run_timed(command, env)
    check()
    samples = {name: [] for name, _, _ in sides}
    for _ in range(RUNS):
        for name, command, env in sides:
            samples[name].append(run_timed(command, env))
    rows = [(name, statistics.median(s[0] for s in samples[name]), max(s[1] for s in samples[name]))
            for name, _, _ in sides]
    print(title)
    for name, seconds, peak in rows:
        print(f"  {name:12} median {seconds * 1000:8.1f} ms   peak {peak / 1024:7.1f} MiB")
    if len(rows) == 2:
        print(f"  ratio {rows[0][0]} / {rows[1][0]}: {rows[0][1] / rows[1][1]:.2f}")
    return rows


def main():
    work = tempfile.mkdtemp(prefix="velmora-bench-")
    try:
        base = dict(os.environ, XDG_RUNTIME_DIR=work, HOME=work, XDG_CONFIG_HOME=work, PATH=SYSTEM_PATH)
        out = os.path.join(work, "out")
        os.mkdir(out)
        sky = lambda p: p[2] > 150 and p[2] > p[0] + 40
        grass = lambda p: p[1] > 90 and p[1] > p[0] + 30 and p[1] > p[2] + 30
        compare("(a) sample.pcd to JPEG, real decoding",
                [("velmora", [VELMORA, "-q", "-i", SAMPLE, "-o", out], base),
                 ("ImageMagick", ["convert", SAMPLE + "[3]"] + JPEG_SETTINGS + [os.path.join(out, "im.jpg")], base)],
                lambda: check_output(os.path.join(out, "sample.jpg"), os.path.join(out, "im.jpg"), 768, 512,
                                     sky, grass))

        # Red at the top, blue at the bottom, texture between: a TGA written
        # top row first under a header that says so.
        big = os.path.join(work, "big.tga")
        subprocess.run(["convert", "-size", "3072x2048", "-seed", "7", "plasma:fractal",
                        "-fill", "red", "-draw", "rectangle 0,0 3071,99",
                        "-fill", "blue", "-draw", "rectangle 0,1948 3071,2047",
                        "-orient", "TopLeft", "tga:" + big], check=True, env=base)
        fake_bin = os.path.join(work, "bin")
        os.mkdir(fake_bin)
        os.symlink(FAKE, os.path.join(fake_bin, "magick"))
        fake_env = dict(base, PATH=fake_bin + os.pathsep + SYSTEM_PATH, FAKE_CONVERT_PLAN="*=copy:" + big)
        source = os.path.join(work, "big.pcd")
        with open(source, "wb") as f:
            f.write(b"x")
        plain = [VELMORA, "-q", "-i", source, "-o", out]
        red = lambda p: p[0] > 200 and p[1] < 60 and p[2] < 60
        blue = lambda p: p[2] > 200 and p[0] < 60 and p[1] < 60
        rows = compare("(b) 3072 x 2048, the decoder copies a prepared TGA",
                       [("velmora", plain, fake_env),
                        ("ImageMagick", ["convert", big] + JPEG_SETTINGS + [os.path.join(out, "im2.jpg")], base)],
                       lambda: check_output(os.path.join(out, "big.jpg"), os.path.join(out, "im2.jpg"), 3072, 2048,
                                            red, blue))
        decorated = plain + ["--fr-solid-left=20", "--fr-solid-right=20", "--fr-solid-top=20",
                             "--fr-solid-bottom=20", "--fr-solid-top-color=FF0000",
                             "--wm-text=%filename% %yyyy%%eol%Tarnwick", "--wm-text-antialiasing",
                             "--wm-font-size=24"]
        decorated_rows = compare("(c) (b) plus a frame and a text watermark",
                                 [("velmora", decorated, fake_env)], lambda: None)
        print(f"  cost of frame and watermark: {(decorated_rows[0][1] - rows[0][1]) * 1000:.1f} ms")

        profile = os.path.join(work, "sections.ini")
        with open(profile, "w") as f:
            f.writelines(f"[S{i}]\n" for i in range(100000))
            f.write("[CLI]\n--jpg-quality=90\n")
        profiled_rows = compare("(d) (b) with a profile of 100,000 sections",
                                [("velmora", plain + ["--profile=" + profile], fake_env)], lambda: None)
        print(f"  cost of the profile: {(profiled_rows[0][1] - rows[0][1]) * 1000:.1f} ms")
    finally:
        shutil.rmtree(work)


if __name__ == "__main__":
    main()
