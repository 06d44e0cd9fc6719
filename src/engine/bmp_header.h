#pragma once
// BMP files with the newer info headers (the 52-, 56-, 108- and 124-byte
// versions, which ImageMagick and most editors write) carry the same
// pixels as the classic 40-byte version, which FreeImage reads; the
// newer ones it refuses.
#include <optional>
#include <string>

// The file rewritten with the classic header (the colour masks, when the
// pixels use them, following it as that version keeps them); nothing when
// it is no BMP with one of the newer headers, or its header does not fit.
std::optional<std::string> WithClassicBmpHeader(const std::string& file);
