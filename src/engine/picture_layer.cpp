#include "engine/picture_layer.h"

#include <algorithm>
#include <optional>

#include "engine/bitmap.h"
#include "engine/bitmap_loading.h"
#include "engine/bmp_header.h"
#include "engine/overlay.h"
#include "platform/files.h"

namespace {

// The formats the watermark image chooser offers.
bool IsWatermarkFormat(FREE_IMAGE_FORMAT format) {
  return format == FIF_BMP || format == FIF_JPEG || format == FIF_PNG;
}

// A watermark picture is small; anything near this is no watermark.
constexpr size_t kLargestPictureFile = size_t(64) << 20;

// A BMP with one of the newer headers, which FreeImage refuses, read
// through the classic header it takes.
Bitmap LoadNewerBmp(const std::string& path) {
  std::string bytes;
  if (!ReadWholeRegularFile(path, kLargestPictureFile, bytes)) return nullptr;
  const std::optional<std::string> classic = WithClassicBmpHeader(bytes);
  return classic ? LoadBitmapMemory(FIF_BMP, *classic) : nullptr;
}

// Every picture as 32 bits with its alpha: 16 bits a channel are scaled to
// 8, grey and palette pictures take colour, other sample types (16-bit
// grey) their standard 8-bit form first.
Bitmap To32Bits(Bitmap picture) {
  const FREE_IMAGE_TYPE type = FreeImage_GetImageType(picture.get());
  if (type != FIT_BITMAP && type != FIT_RGB16 && type != FIT_RGBA16)
    picture = Bitmap(FreeImage_ConvertToStandardType(picture.get(), TRUE));
  return picture ? Bitmap(FreeImage_ConvertTo32Bits(picture.get())) : nullptr;
}

Bitmap LoadPicture(const std::string& path) {
  const FREE_IMAGE_FORMAT format = FreeImage_GetFileType(path.c_str(), 0);
  if (!IsWatermarkFormat(format)) return nullptr;
  Bitmap picture = LoadBitmapFile(format, path);
  if (!picture && format == FIF_BMP) picture = LoadNewerBmp(path);
  return picture ? To32Bits(std::move(picture)) : nullptr;
}

void MakeGrey(FIBITMAP* bitmap) {
  const unsigned width = FreeImage_GetWidth(bitmap), height = FreeImage_GetHeight(bitmap);
  for (unsigned y = 0; y < height; ++y) {
    BYTE* pixel = FreeImage_GetScanLine(bitmap, y);
    for (unsigned x = 0; x < width; ++x, pixel += 4) {
      const BYTE grey =
          BYTE((77 * pixel[FI_RGBA_RED] + 150 * pixel[FI_RGBA_GREEN] + 29 * pixel[FI_RGBA_BLUE]) >> 8);
      pixel[FI_RGBA_RED] = pixel[FI_RGBA_GREEN] = pixel[FI_RGBA_BLUE] = grey;
    }
  }
}

}  // namespace

bool WatermarkImageAccepted(const std::string& path) { return IsNonEmptyFile(path) && LoadPicture(path) != nullptr; }

Surface DrawPictureLayer(const std::string& path, bool greyscale, int opacity) {
  Bitmap picture = LoadPicture(path);
  if (!picture) return nullptr;
  if (greyscale) MakeGrey(picture.get());
  // Drawn on a transparent surface for every picture, so the opacity makes
  // an opaque JPEG or BMP see-through instead of darkening it.
  return WithConstantOpacity(SurfaceFromBitmap(picture.get()), std::clamp(opacity, 0, 255));
}
