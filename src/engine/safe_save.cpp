#include "engine/safe_save.h"

#include <memory>

#include "platform/safe_replace.h"

namespace {

struct MemoryCloser {
  void operator()(FIMEMORY* memory) const { FreeImage_CloseMemory(memory); }
};

}  // namespace

std::optional<std::string> EncodeBitmap(FREE_IMAGE_FORMAT format, FIBITMAP* bitmap, int flags) {
  if (!bitmap) return std::nullopt;
  // In memory first: FreeImage's writers leak their line buffers when a
  // write fails half-way, and a full disk must not cost memory.
  const std::unique_ptr<FIMEMORY, MemoryCloser> memory(FreeImage_OpenMemory());
  if (!memory || !FreeImage_SaveToMemory(format, bitmap, memory.get(), flags)) return std::nullopt;
  BYTE* bytes = nullptr;
  DWORD size = 0;
  if (!FreeImage_AcquireMemory(memory.get(), &bytes, &size)) return std::nullopt;
  return std::string(reinterpret_cast<const char*>(bytes), size);
}

bool WriteFileSafely(const std::string& path, const std::string& bytes) {
  return ReplaceFileSafely(path, [&](FILE* stream) {
    return bytes.empty() || std::fwrite(bytes.data(), 1, bytes.size(), stream) == bytes.size();
  });
}
