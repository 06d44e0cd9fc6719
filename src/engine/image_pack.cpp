#include "engine/image_pack.h"

#include <fcntl.h>
#include <sys/stat.h>
#include <unistd.h>

#include <cstring>
#include <string_view>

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

std::optional<ImagePackHeader> ReadImagePackHeader(const std::string& path) {
  // Not blocking on a FIFO or a device that merely carries the name.
  const int fd = open(path.c_str(), O_RDONLY | O_CLOEXEC | O_NONBLOCK);
  if (fd < 0) return std::nullopt;
  struct stat info {};
  if (fstat(fd, &info) != 0 || !S_ISREG(info.st_mode)) {
    close(fd);
    return std::nullopt;
  }
  uint8_t bytes[kImagePackAttributesOffset + 1];
  ssize_t length = 0;
  while (length < ssize_t(sizeof bytes)) {
    const ssize_t got = pread(fd, bytes + length, sizeof bytes - size_t(length), length);
    if (got <= 0) break;
    length += got;
  }
  close(fd);
  return ParseImagePackHeader(bytes, size_t(length), int64_t(info.st_size));
}

int DecoderIndexOf(PackLevel level) { return 3 + int(level); }
