#pragma once
// Saving without ever leaving a partial file: the picture is encoded in
// memory, then written to a temporary file in the target's folder that is
// renamed over the target only when every byte was written.
#include <FreeImage.h>

#include <optional>
#include <string>

// The file's bytes; nothing when the format cannot take the bitmap.
std::optional<std::string> EncodeBitmap(FREE_IMAGE_FORMAT format, FIBITMAP* bitmap, int flags);
bool WriteFileSafely(const std::string& path, const std::string& bytes);
