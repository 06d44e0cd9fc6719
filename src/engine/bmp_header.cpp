#include "engine/bmp_header.h"

#include <cstdint>
#include <cstring>

namespace {

constexpr size_t kFileHeaderSize = 14;
constexpr uint32_t kClassicInfoSize = 40;
constexpr uint32_t kBitfields = 3, kAlphaBitfields = 6;

uint32_t Read32(const std::string& bytes, size_t at) {
  uint32_t value = 0;
  for (int i = 3; i >= 0; --i) value = (value << 8) | uint8_t(bytes[at + size_t(i)]);
  return value;
}

void Write32(std::string& bytes, size_t at, uint32_t value) {
  for (int i = 0; i < 4; ++i) bytes[at + size_t(i)] = char((value >> (8 * i)) & 0xFF);
}

}  // namespace

std::optional<std::string> WithClassicBmpHeader(const std::string& file) {
  if (file.size() < kFileHeaderSize + 4 || file.compare(0, 2, "BM") != 0) return std::nullopt;
  const uint32_t infoSize = Read32(file, kFileHeaderSize);
  if (infoSize != 52 && infoSize != 56 && infoSize != 108 && infoSize != 124) return std::nullopt;
  const size_t infoEnd = kFileHeaderSize + infoSize;
  const uint32_t pixelOffset = Read32(file, 10);
  if (file.size() < infoEnd || pixelOffset < infoEnd || pixelOffset > file.size()) return std::nullopt;
  const uint32_t compression = Read32(file, kFileHeaderSize + 16);
  // The red, green and blue masks begin the part that follows the classic
  // fields; the classic header takes them as three words after it.
  const size_t masks = (compression == kBitfields || compression == kAlphaBitfields) ? 12 : 0;
  std::string classic = file.substr(0, kFileHeaderSize + kClassicInfoSize);
  Write32(classic, kFileHeaderSize, kClassicInfoSize);
  if (masks) Write32(classic, kFileHeaderSize + 16, kBitfields);
  classic += file.substr(kFileHeaderSize + kClassicInfoSize, masks);
  classic += file.substr(infoEnd);
  const uint32_t shift = infoSize - kClassicInfoSize - uint32_t(masks);
  Write32(classic, 10, pixelOffset - shift);
  Write32(classic, 2, uint32_t(classic.size()));
  return classic;
}
