// Helper of bench/photocd_psnr.py: decodes a PhotoCD file's Base picture to
// a TGA with the in-process reader or with FreeImage's own PhotoCD reader,
// or prints the reader's median decode time at each scale.
//   photocd_decode ours|freeimage IN.pcd OUT.tga
//   photocd_decode time IN.pcd [runs]
#include <FreeImage.h>

#include <algorithm>
#include <chrono>
#include <cstdio>
#include <cstdlib>
#include <string>
#include <vector>

#include "engine/bitmap.h"
#include "engine/photocd_reader.h"

namespace {

double MedianMilliseconds(const std::string& path, BaseScale scale, int runs) {
  std::vector<double> times;
  for (int run = 0; run < runs; ++run) {
    const auto start = std::chrono::steady_clock::now();
    const Bitmap bitmap = ReadImagePackBase(path, scale);
    times.push_back(std::chrono::duration<double, std::milli>(std::chrono::steady_clock::now() - start).count());
    if (!bitmap) return -1;
  }
  std::sort(times.begin(), times.end());
  return times[times.size() / 2];
}

int PrintTimes(const std::string& path, int runs) {
  const struct {
    const char* name;
    BaseScale scale;
  } scales[] = {{"Base 768x512", BaseScale::Base},
                {"Quarter 384x256", BaseScale::Quarter},
                {"Sixteenth 192x128", BaseScale::Sixteenth}};
  for (const auto& s : scales) {
    const double milliseconds = MedianMilliseconds(path, s.scale, runs);
    if (milliseconds < 0) return 1;
    std::printf("%-18s median %.3f ms of %d runs\n", s.name, milliseconds, runs);
  }
  return 0;
}

}  // namespace

int main(int argc, char** argv) {
  const std::string mode = argc > 2 ? argv[1] : "";
  if (mode == "time") return PrintTimes(argv[2], argc > 3 ? std::max(1, std::atoi(argv[3])) : 200);
  if (argc != 4 || (mode != "ours" && mode != "freeimage")) {
    std::fprintf(stderr, "usage: photocd_decode ours|freeimage IN.pcd OUT.tga | time IN.pcd [runs]\n");
    return 2;
  }
  FreeImage_Initialise(FALSE);
  const Bitmap bitmap = mode == "ours" ? ReadImagePackBase(argv[2], BaseScale::Base)
                                       : Bitmap(FreeImage_Load(FIF_PCD, argv[2], 0));
  const bool saved = bitmap && FreeImage_Save(FIF_TARGA, bitmap.get(), argv[3], 0);
  FreeImage_DeInitialise();
  return saved ? 0 : 1;
}
