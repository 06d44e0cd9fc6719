#include "engine/photocd_reader.h"

#include <array>
#include <vector>

#include "engine/image_pack.h"
#include "engine/photo_ycc.h"
#include "platform/files.h"

namespace {

// Where a Base part lies and its size. Each pair of picture rows is stored
// as two luma rows of `width` bytes, then one row of each chroma plane at
// half width.
struct PartLayout {
  int64_t offset;
  unsigned width, height;
};

PartLayout LayoutOf(BaseScale scale) {
  switch (scale) {
    case BaseScale::Sixteenth: return {0x2000, kBaseWidth / 4, kBaseHeight / 4};
    case BaseScale::Quarter: return {0xB800, kBaseWidth / 2, kBaseHeight / 2};
    case BaseScale::Base: break;
  }
  return {kBaseImageOffset, kBaseWidth, kBaseHeight};
}

size_t RowPairBytes(const PartLayout& part) { return size_t(part.width) * 3; }
size_t PartBytes(const PartLayout& part) { return RowPairBytes(part) * part.height / 2; }
bool HoldsPart(int64_t fileSize, const PartLayout& part) { return fileSize - part.offset >= int64_t(PartBytes(part)); }

// ImageMagick 6.9.11 turns a pack whose rotation bits are 1 a quarter turn
// anticlockwise and one whose bits are 3 clockwise; it leaves 2 as stored.
enum class Turn { None, Anticlockwise, Clockwise };

Turn TurnOf(uint8_t rotation) {
  if (rotation == 1) return Turn::Anticlockwise;
  if (rotation == 3) return Turn::Clockwise;
  return Turn::None;
}

// Where the pixels of picture row y go in the turned bitmap: the first one
// and the step to the next. FreeImage keeps the bottom scan line first.
struct RowPlacement {
  uint8_t* first;
  ptrdiff_t step;
};

RowPlacement PlaceRow(FIBITMAP* bitmap, Turn turn, unsigned y, const PartLayout& part) {
  uint8_t* bits = FreeImage_GetBits(bitmap);
  const ptrdiff_t pitch = ptrdiff_t(FreeImage_GetPitch(bitmap));
  const ptrdiff_t pixel = 3;
  switch (turn) {
    case Turn::Anticlockwise:  // row y becomes column y, its first pixel at the bottom
      return {bits + pixel * y, pitch};
    case Turn::Clockwise:  // row y becomes column height-1-y, its first pixel at the top
      return {bits + pitch * (part.width - 1) + pixel * (part.height - 1 - y), -pitch};
    case Turn::None: break;
  }
  return {bits + pitch * (part.height - 1 - y), pixel};
}

Bitmap DecodePart(const uint8_t* bytes, const PartLayout& part, Turn turn) {
  const bool upright = turn == Turn::None;
  Bitmap bitmap(FreeImage_Allocate(int(upright ? part.width : part.height),
                                   int(upright ? part.height : part.width), 24));
  if (!bitmap) return nullptr;
  const unsigned half = part.width / 2, lastPair = part.height / 2 - 1;
  std::array<uint8_t, kBaseWidth> chroma1, chroma2;
  for (unsigned y = 0; y < part.height; ++y) {
    const unsigned pairIndex = y / 2;
    const uint8_t* pair = bytes + pairIndex * RowPairBytes(part);
    const uint8_t* below = (y % 2 == 1 && pairIndex < lastPair) ? pair + RowPairBytes(part) : pair;
    const size_t chromaAt = size_t(part.width) * 2;
    UpsampleChromaRow(pair + chromaAt, below + chromaAt, half, chroma1.data());
    UpsampleChromaRow(pair + chromaAt + half, below + chromaAt + half, half, chroma2.data());
    const RowPlacement place = PlaceRow(bitmap.get(), turn, y, part);
    YccRowToPixels(pair + (y % 2) * part.width, chroma1.data(), chroma2.data(), part.width, place.first,
                   place.step);
  }
  return bitmap;
}

// All `length` bytes from `offset`, or false (a file that ended early).
bool ReadExactly(const RegularFile& file, uint8_t* into, size_t length, int64_t offset) {
  return file.ReadAt(offset, into, length) == int64_t(length);
}

}  // namespace

Bitmap ReadImagePackBase(const std::string& path, BaseScale scale) {
  const RegularFile file(path);
  if (!file.IsOpen()) return nullptr;
  std::array<uint8_t, kImagePackAttributesOffset + 1> head;
  if (!ReadExactly(file, head.data(), head.size(), 0)) return nullptr;
  const auto header = ParseImagePackHeader(head.data(), head.size(), file.Size());
  const PartLayout part = LayoutOf(scale);
  if (!header || !HoldsPart(file.Size(), part)) return nullptr;
  // A file cut short since it was opened fails here, not in the decoding.
  std::vector<uint8_t> bytes(PartBytes(part));
  if (!ReadExactly(file, bytes.data(), bytes.size(), part.offset)) return nullptr;
  return DecodePart(bytes.data(), part, TurnOf(header->rotation));
}

Bitmap ParseImagePackBase(const uint8_t* bytes, size_t length, BaseScale scale) {
  const auto header = ParseImagePackHeader(bytes, length, int64_t(length));
  const PartLayout part = LayoutOf(scale);
  if (!header || !HoldsPart(int64_t(length), part)) return nullptr;
  return DecodePart(bytes + part.offset, part, TurnOf(header->rotation));
}
