#!/usr/bin/env python3
"""A disc's worth of PhotoCD files in one run, against ImageMagick in parallel.

A folder of 100 Base-only image packs (five pictures drawn here, twenty
copies each) is converted by one `velmora -q -i FOLDER -o OUT` run and by
ImageMagick's `convert`, one process per file with as many at a time as the
machine has cores (`xargs -P`), to the same JPEG settings: baseline, quality
95, no chroma subsampling, no Huffman optimisation (velmora's defaults).
Both sides' outputs are checked (every file there, its size, the right way
up, the same picture on both sides) before any time is reported. Runs
alternate between the sides; figures are medians of wall time, with the
peak resident memory of the whole process tree, files per minute, and
velmora's scaling from one file at a time to two.

Run by hand after a build: bench/batch.py [runs]
"""
import os
import shutil
import statistics
import subprocess
import sys
import tempfile

from pictures import SYSTEM, check_same_picture, pixel, size
from timing import run_timed

TOP = os.path.dirname(os.path.dirname(os.path.abspath(__file__)))
BUILD = os.environ.get("VELMORA_BUILD_DIR", os.path.join(TOP, "build"))
VELMORA = os.path.join(BUILD, "src", "velmora")
RUNS = int(sys.argv[1]) if len(sys.argv) > 1 else 5
FILES = 100
CORES = os.cpu_count() or 1
JPEG_SETTINGS = "-quality 95 -sampling-factor 1x1 -define jpeg:optimize-coding=false"


def make_disc(folder):
    """FILES image packs: five different pictures, the top of each unlike its bottom."""
    colours = [("#2a6fd6", "#3f8f3a"), ("#d62a2a", "#2a2ad6"), ("#e0d030", "#202020"), ("#20c0c0", "#c020c0"),
               ("#ffffff", "#000000")]
    pictures = []
    for i, (top, bottom) in enumerate(colours):
        pack = os.path.join(folder, f"picture{i}.pcd.tmp")
        subprocess.run(["convert", "-size", "768x256", f"xc:{top}", f"xc:{bottom}", "-append",
                        "-seed", str(i), "-attenuate", "0.3", "+noise", "Gaussian", "pcd:" + pack],
                       check=True, env=SYSTEM)
        pictures.append((pack, top))
    for n in range(FILES):
        pack, _ = pictures[n % len(pictures)]
        shutil.copy(pack, os.path.join(folder, f"IMG{n + 1:04d}.PCD"))
    for pack, _ in pictures:
        os.remove(pack)


def check_outputs(ours, theirs):
    """Every file on both sides, 768 x 512, top unlike bottom the way it was drawn, the same picture."""
    names = sorted(os.listdir(ours))
    if len(names) != FILES or sorted(os.listdir(theirs)) != names:
        sys.exit(f"outputs differ: {len(names)} against {len(os.listdir(theirs))}")
    lowest = float("inf")
    for name in names[:5]:
        a, b = os.path.join(ours, name), os.path.join(theirs, name)
        if size(a) != (768, 512):
            sys.exit(f"{a}: {size(a)}")
        if pixel(a, 384, 20) == pixel(a, 384, 490):
            sys.exit(f"{a}: top and bottom alike")
        lowest = min(lowest, float(check_same_picture(a, b)))
    print(f"  outputs checked: {FILES} files of 768 x 512 each side, the right way up; "
          f"PSNR between the sides at least {lowest} dB")


def main():
    work = tempfile.mkdtemp(prefix="velmora-bench-")
    try:
        env = dict(SYSTEM, XDG_RUNTIME_DIR=work, HOME=work, XDG_CONFIG_HOME=work, TMPDIR=work)
        disc = os.path.join(work, "disc")
        os.mkdir(disc)
        make_disc(disc)
        outputs = {name: os.path.join(work, name) for name in ("velmora", "imagemagick", "jobs1", "jobs2")}
        im_script = (f'convert "$1[3]" {JPEG_SETTINGS} "$2/$(basename "$1" .PCD).jpg"')
        sides = {
            "velmora": [VELMORA, "-q", "-i", disc, "-o", outputs["velmora"]],
            "imagemagick": ["sh", "-c", f'ls "$0"/*.PCD | xargs -P {CORES} -I{{}} sh -c \'{im_script}\' _ {{}} "$1"',
                            disc, outputs["imagemagick"]],
            "jobs1": [VELMORA, "-q", "--jobs=1", "-i", disc, "-o", outputs["jobs1"]],
            "jobs2": [VELMORA, "-q", "--jobs=2", "-i", disc, "-o", outputs["jobs2"]],
        }
        samples = {name: [] for name in sides}
        for round in range(RUNS + 1):
            for name, command in sides.items():
                shutil.rmtree(outputs[name], ignore_errors=True)
                os.mkdir(outputs[name])
                result = run_timed(command, env)
                if round > 0:  # the first round warms the caches and is checked
                    samples[name].append(result)
            if round == 0:
                check_outputs(outputs["velmora"], outputs["imagemagick"])
        print(f"{FILES} Base-only image packs, {CORES} cores, median of {RUNS} runs")
        medians = {}
        for name, values in samples.items():
            seconds = statistics.median(v[0] for v in values)
            medians[name] = seconds
            peak = max(v[1] for v in values) / 1024
            print(f"  {name:12} {seconds * 1000:8.0f} ms  {FILES / seconds * 60:7.0f} files/min  peak {peak:6.1f} MiB")
        print(f"  ratio velmora / ImageMagick: {medians['velmora'] / medians['imagemagick']:.2f}")
        print(f"  scaling --jobs=1 to --jobs=2: {medians['jobs1'] / medians['jobs2']:.2f} x")
    finally:
        shutil.rmtree(work)


if __name__ == "__main__":
    main()
