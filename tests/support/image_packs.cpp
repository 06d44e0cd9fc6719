#include "support/image_packs.h"

#include <fstream>

#include "support/sandbox.h"

#include "engine/image_pack.h"
#include "platform/process.h"

bool MakeImagePack(const std::vector<std::string>& drawing, const std::string& path) {
  std::vector<std::string> arguments = drawing;
  arguments.push_back("pcd:" + path);
  return RunProgramAndWait("convert", arguments).Succeeded();
}

std::vector<std::string> TopRedBottomBlue() {
  return {"-size", "768x256", "xc:#d02020", "xc:#2040d0", "-append"};
}

std::vector<std::string> FlatGreen() { return {"-size", "768x512", "xc:#20a040"}; }

void SetPackBytes(const std::string& path, uint8_t rowOrder, uint8_t attributes) {
  std::fstream file(path, std::ios::in | std::ios::out | std::ios::binary);
  file.seekp(72);
  file.put(char(rowOrder));
  file.seekp(kImagePackAttributesOffset);
  file.put(char(attributes));
}

std::string SyntheticImagePack(uint8_t attributes, int64_t size) {
  std::string bytes(size_t(size), '\0');
  bytes.replace(size_t(kImagePackSignatureOffset), 7, "PCD_IPI");
  bytes[size_t(kImagePackAttributesOffset)] = char(attributes);
  return bytes;
}

void PutInInformationBlock(std::string& pack, size_t offset, std::string_view bytes) {
  const size_t at = size_t(kImagePackSignatureOffset) + offset;
  if (pack.size() < at + bytes.size()) pack.resize(at + bytes.size(), '\0');
  pack.replace(at, bytes.size(), bytes);
}

std::string BigEndian(uint32_t value, size_t width) {
  std::string bytes(width, '\0');
  for (size_t i = 0; i < width; ++i) bytes[width - 1 - i] = char((value >> (8 * i)) & 0xFF);
  return bytes;
}

// At the offsets of the public PhotoCD tag tables.
void PutExampleScanRecord(std::string& pack) {
  PutInInformationBlock(pack, 13, BigEndian(uint32_t(kExampleScanTime), 4));
  PutInInformationBlock(pack, 21, "\x01");  // color reversal
  PutInInformationBlock(pack, 42, "KODAK               ");
  PutInInformationBlock(pack, 62, "PCD FILM SCANNER");  // the whole width, no padding
  PutInInformationBlock(pack, 225, "SBA");
  PutInInformationBlock(pack, 325, BigEndian(61, 2));
}

void PutExampleScanRecordInFile(const std::string& path) {
  std::string pack = ReadFile(path);
  PutExampleScanRecord(pack);
  WriteFile(path, pack);
}
