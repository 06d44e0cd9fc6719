#include "engine/image_pack.h"

#include <algorithm>
#include <cstring>
#include <string_view>
#include <utility>

#include "platform/files.h"

namespace {
constexpr std::string_view kSignature = "PCD_IPI";
}  // namespace

std::optional<ImagePackHeader> ParseImagePackHeader(const uint8_t* bytes, size_t length, int64_t fileSize) {
  if (fileSize < kBaseImageEnd || length <= size_t(kImagePackAttributesOffset)) return std::nullopt;
  if (std::memcmp(bytes + kImagePackSignatureOffset, kSignature.data(), kSignature.size()) != 0)
    return std::nullopt;
  const uint8_t attributes = bytes[kImagePackAttributesOffset];
  ImagePackHeader header;
  header.rotation = attributes & 0x03;
  // Bits 2-3 name the highest level; 3 is not defined and counts as Base.
  // A file too short for anything above Base holds Base whatever it says.
  const unsigned level = (attributes >> 2) & 0x03;
  if (level <= 2 && fileSize > kLargestBaseOnlyFile) header.highestLevel = PackLevel(level);
  header.hasExtension = (attributes & 0x10) != 0 && header.highestLevel == PackLevel::Base16;
  return header;
}

namespace {

// The first bytes of a regular file, up to and including the attribute
// byte, and its size; nothing for anything else.
std::optional<std::pair<std::string, int64_t>> HeaderBytes(const std::string& path) {
  const RegularFile file(path);
  if (!file.IsOpen()) return std::nullopt;
  std::string bytes(size_t(kImagePackAttributesOffset + 1), '\0');
  bytes.resize(size_t(std::max<int64_t>(file.ReadAt(0, bytes.data(), bytes.size()), 0)));
  return std::pair{bytes, file.Size()};
}

}  // namespace

std::optional<ImagePackHeader> ReadImagePackHeader(const std::string& path) {
  const auto header = HeaderBytes(path);
  if (!header) return std::nullopt;
  return ParseImagePackHeader(reinterpret_cast<const uint8_t*>(header->first.data()), header->first.size(),
                              header->second);
}

std::string ReadImagePackHeaderBytes(const std::string& path) {
  auto header = HeaderBytes(path);
  return header ? std::move(header->first) : std::string();
}

bool HasImagePackSignature(const std::string& path) {
  const auto header = HeaderBytes(path);
  return header && header->first.size() >= size_t(kImagePackSignatureOffset) + kSignature.size() &&
         header->first.compare(size_t(kImagePackSignatureOffset), kSignature.size(), kSignature) == 0;
}

int DecoderIndexOf(PackLevel level) { return 3 + int(level); }
