#include "support/image_packs.h"

#include <fstream>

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
