#pragma once
// PhotoCD image packs for tests: real ones written by ImageMagick, and
// synthetic ones that carry nothing but a header.
#include <cstdint>
#include <ctime>
#include <string>
#include <string_view>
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

// The information block after the signature at byte 2048, where a pack
// records its scan: writes the bytes `offset` bytes after the block's start,
// growing the pack when it is shorter.
void PutInInformationBlock(std::string& pack, size_t offset, std::string_view bytes);
// A number as the block stores it, big-endian in `width` bytes.
std::string BigEndian(uint32_t value, size_t width);
// The tests' scan: 2001-05-06 11:08:09 UTC (07:08:09 in New York), on a
// KODAK PCD FILM SCANNER, from color reversal film Kodak Gold 200 Gen 2
// (film 61, in a scene-balance record).
inline constexpr time_t kExampleScanTime = 989147289;
void PutExampleScanRecord(std::string& pack);
// The same in a pack file.
void PutExampleScanRecordInFile(const std::string& path);
