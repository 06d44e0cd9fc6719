#pragma once
// The picture watermark drawn as an RGBA layer.
#include <string>

#include "platform/drawing.h"

// Whether the checks before a run accept the file: a BMP, JPEG or PNG
// picture that loads, so a run never goes on to leave every watermark out.
bool WatermarkImageAccepted(const std::string& path);
// The BMP, JPEG or PNG file at path, alpha kept, optionally in grey, at the
// constant opacity; nullptr when it cannot be loaded.
Surface DrawPictureLayer(const std::string& path, bool greyscale, int opacity);
