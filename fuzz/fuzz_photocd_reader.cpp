// The in-process PhotoCD reader, over the bytes as a file and in memory, and
// over the bytes repeated to the length of a Base-only pack: a header with
// the signature then reaches the pixel decoding with the fuzzer's bytes as
// picture data. The first byte, which no reader looks at, picks the part, so
// a run decodes one picture instead of three.
#include <algorithm>
#include <cstring>
#include <vector>

#include "engine/image_pack.h"
#include "engine/photocd_reader.h"
#include "fuzz_support.h"

FUZZ_TARGET(photocd_reader) {
  constexpr BaseScale kScales[] = {BaseScale::Base, BaseScale::Quarter, BaseScale::Sixteenth};
  ReadImagePackBase(WriteFuzzFile("input.pcd", data, size), BaseScale::Sixteenth);
  for (const BaseScale scale : kScales) ParseImagePackBase(data, size, scale);
  if (size == 0) return 0;
  std::vector<uint8_t> pack(static_cast<size_t>(kBaseImageEnd));
  for (size_t done = 0; done < pack.size(); done += size)
    std::memcpy(pack.data() + done, data, std::min(size, pack.size() - done));
  ParseImagePackBase(pack.data(), pack.size(), kScales[data[0] % 3]);
  return 0;
}
