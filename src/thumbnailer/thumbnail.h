#pragma once
// Thumbnails of PhotoCD image packs for the desktop's file managers, made
// from the smallest Base picture that covers the size asked for, the right
// way up and turned as the pack records.
#include <optional>
#include <string>
#include <string_view>

#include "engine/bitmap.h"
#include "engine/photocd_reader.h"

// Asked-for sizes are clamped to these: a smaller picture shows nothing, and
// the largest thumbnail size bounds the memory a request can take.
inline constexpr int kSmallestThumbnailSize = 16;
inline constexpr int kLargestThumbnailSize = 1024;

// The size of "-s SIZE": decimal digits naming at least 1, clamped; nothing
// for anything else.
std::optional<int> ParseThumbnailSize(std::string_view text);
// The smallest Base picture whose longer side reaches `size`; the largest
// when none does.
BaseScale ScaleCovering(int size);
// The pack's picture with its longer side `size` pixels long; nullptr for a
// file that is no image pack or too short for the picture.
Bitmap MakeThumbnail(const std::string& path, int size);
