// velmora-thumbnailer -s SIZE INPUT OUTPUT: the PNG thumbnail of a PhotoCD
// image pack, as the desktop's thumbnailers are run. Files come from anyone:
// only the in-process reader looks at them, and nothing is written unless
// the whole thumbnail is.
#include <cstdio>
#include <optional>
#include <string>
#include <string_view>

#include "engine/safe_save.h"
#include "thumbnailer/thumbnail.h"

namespace {

constexpr int kMadeThumbnail = 0, kUnreadableOrUnwritable = 1, kWrongArguments = 2;

int Usage() {
  std::fprintf(stderr, "Usage: velmora-thumbnailer -s SIZE INPUT OUTPUT\n"
                       "Writes a PNG of the PhotoCD file INPUT, SIZE pixels on its longer side (%d to %d).\n",
               kSmallestThumbnailSize, kLargestThumbnailSize);
  return kWrongArguments;
}

}  // namespace

int main(int argc, char** argv) {
  if (argc != 5 || std::string_view(argv[1]) != "-s") return Usage();
  const auto size = ParseThumbnailSize(argv[2]);
  if (!size) return Usage();
  const Bitmap thumbnail = MakeThumbnail(argv[3], *size);
  if (!thumbnail) {
    std::fprintf(stderr, "velmora-thumbnailer: %s: not a readable PhotoCD image pack\n", argv[3]);
    return kUnreadableOrUnwritable;
  }
  const std::optional<std::string> png = EncodeBitmap(FIF_PNG, thumbnail.get(), PNG_DEFAULT);
  if (!png || !WriteFileSafely(argv[4], *png)) {
    std::fprintf(stderr, "velmora-thumbnailer: %s: cannot be written\n", argv[4]);
    return kUnreadableOrUnwritable;
  }
  return kMadeThumbnail;
}
