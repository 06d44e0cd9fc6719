#include "engine/bitmap_loading.h"

#include <memory>

namespace {

struct MemoryCloser {
  void operator()(FIMEMORY* memory) const { FreeImage_CloseMemory(memory); }
};
using Memory = std::unique_ptr<FIMEMORY, MemoryCloser>;

// The header first: a picture that claims more pixels than any real one is
// refused before its pixels are allocated.
template <typename Load>
Bitmap LoadChecked(FREE_IMAGE_FORMAT format, Load load) {
  if (FreeImage_FIFSupportsNoPixels(format)) {
    Bitmap header(load(FIF_LOAD_NOPIXELS));
    if (!header) return nullptr;
    const uint64_t pixels = uint64_t(FreeImage_GetWidth(header.get())) * FreeImage_GetHeight(header.get());
    if (pixels == 0 || pixels > kMaxLoadPixels) return nullptr;
  }
  return Bitmap(load(0));
}

}  // namespace

Bitmap LoadBitmapFile(FREE_IMAGE_FORMAT format, const std::string& path) {
  return LoadChecked(format, [&](int flags) { return FreeImage_Load(format, path.c_str(), flags); });
}

Bitmap LoadBitmapMemory(FREE_IMAGE_FORMAT format, const std::string& bytes) {
  // FreeImage reads the memory without changing it.
  Memory memory(FreeImage_OpenMemory(reinterpret_cast<BYTE*>(const_cast<char*>(bytes.data())), DWORD(bytes.size())));
  if (!memory) return nullptr;
  return LoadChecked(format, [&](int flags) {
    FreeImage_SeekMemory(memory.get(), 0, SEEK_SET);
    return FreeImage_LoadFromMemory(format, memory.get(), flags);
  });
}
