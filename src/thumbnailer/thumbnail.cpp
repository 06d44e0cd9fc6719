#include "thumbnailer/thumbnail.h"

#include <algorithm>
#include <charconv>

#include "engine/image_pack.h"

namespace {

int LongerSide(BaseScale scale) {
  switch (scale) {
    case BaseScale::Sixteenth: return int(kBaseWidth / 4);
    case BaseScale::Quarter: return int(kBaseWidth / 2);
    case BaseScale::Base: break;
  }
  return int(kBaseWidth);
}

bool IsDecimal(std::string_view text) {
  return !text.empty() && std::all_of(text.begin(), text.end(), [](char c) { return c >= '0' && c <= '9'; });
}

}  // namespace

std::optional<int> ParseThumbnailSize(std::string_view text) {
  if (!IsDecimal(text)) return std::nullopt;
  long long size = 0;
  const auto result = std::from_chars(text.data(), text.data() + text.size(), size);
  // More digits than a number holds ask for more than the largest size anyway.
  if (result.ec == std::errc::result_out_of_range) return kLargestThumbnailSize;
  if (size < 1) return std::nullopt;
  return int(std::clamp<long long>(size, kSmallestThumbnailSize, kLargestThumbnailSize));
}

BaseScale ScaleCovering(int size) {
  for (BaseScale scale : {BaseScale::Sixteenth, BaseScale::Quarter})
    if (LongerSide(scale) >= size) return scale;
  return BaseScale::Base;
}

Bitmap MakeThumbnail(const std::string& path, int size) {
  Bitmap picture = ReadImagePackBase(path, ScaleCovering(size));
  if (!picture) return nullptr;
  const int width = int(WidthOf(picture)), height = int(HeightOf(picture));
  const int longer = std::max(width, height), shorter = std::min(width, height);
  if (longer == size) return picture;
  const int scaledShorter = std::max(1, (shorter * size + longer / 2) / longer);
  const bool landscape = width >= height;
  return Bitmap(FreeImage_Rescale(picture.get(), landscape ? size : scaledShorter, landscape ? scaledShorter : size,
                                  FILTER_CATMULLROM));
}
