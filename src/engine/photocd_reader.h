#pragma once
// Reads the Base parts of a PhotoCD image pack in-process: the picture the
// right way up, turned as the pack records, in the colours ImageMagick gives
// the same file. Byte 72, which FreeImage's own reader takes as an order of
// rows, means nothing here: the rows are stored top row first on every pack.
#include <cstddef>
#include <cstdint>
#include <string>

#include "engine/bitmap.h"

// The three pictures below 4Base that every pack holds: 768 x 512, 384 x 256
// and 192 x 128 (before turning).
enum class BaseScale { Base, Quarter, Sixteenth };

// A 24-bit bitmap of the part asked for; nullptr for a file that is not an
// image pack (see ParseImagePackHeader), is too short for the part, or is not
// a regular file. Reads the header and that part, nothing else.
Bitmap ReadImagePackBase(const std::string& path, BaseScale scale);
// The same from the whole file in memory.
Bitmap ParseImagePackBase(const uint8_t* bytes, size_t length, BaseScale scale);
