// The scan's record in an image pack's information block. The bytes are
// what follows the block's signature, so every input reaches the fields;
// they are read from memory and from a file, printed as debug lines and
// written into a small JPEG, where their texts meet Exiv2.
#include <string>

#include "engine/bitmap.h"
#include "engine/embed_scan_record.h"
#include "engine/image_pack.h"
#include "engine/safe_save.h"
#include "engine/scan_record.h"
#include "fuzz_support.h"

namespace {

const std::string& SmallJpeg() {
  static const std::string jpeg = [] {
    const Bitmap bitmap(FreeImage_Allocate(8, 8, 24));
    return EncodeBitmap(FIF_JPEG, bitmap.get(), 0).value_or("");
  }();
  return jpeg;
}

}  // namespace

FUZZ_TARGET(scan_record) {
  std::string pack(size_t(kImagePackSignatureOffset), '\0');
  pack += "PCD_IPI";
  pack.append(reinterpret_cast<const char*>(data), size);
  const auto* bytes = reinterpret_cast<const uint8_t*>(pack.data());
  const ScanRecord record = ParseScanRecord(bytes, pack.size());
  ReadScanRecord(WriteFuzzFile("input.pcd", bytes, pack.size()));
  ScanRecordLines(record);
  std::string jpeg = SmallJpeg();
  EmbedScanRecord(jpeg, record);
  return 0;
}
