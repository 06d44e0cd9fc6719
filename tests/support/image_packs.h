#pragma once
// PhotoCD image packs for tests: real ones written by ImageMagick, and
// synthetic ones that carry nothing but a header.
#include <cstdint>
#include <string>
#include <vector>

// Draws with ImageMagick (`convert` followed by the arguments) and writes
// the result as an image pack; false when ImageMagick fails.
bool MakeImagePack(const std::vector<std::string>& drawing, const std::string& path);
// A 768 x 512 drawing whose top half is red and bottom half blue, and one of
// flat green: two pictures no decoder mistakes for each other.
std::vector<std::string> TopRedBottomBlue();
std::vector<std::string> FlatGreen();
// Sets byte 72 (the row order FreeImage's reader takes from it) and the
// attribute byte at 0xE02 (rotation, levels held) of a pack file.
void SetPackBytes(const std::string& path, uint8_t rowOrder, uint8_t attributes);
// Zeros with the signature and the attribute byte, `size` bytes long.
std::string SyntheticImagePack(uint8_t attributes, int64_t size);
