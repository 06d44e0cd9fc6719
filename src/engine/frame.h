#pragma once
// The solid frame: four bands of given widths and colours with mitred
// corners, laid over the edges of the image with one opacity.
#include <array>
#include <string>

#include "app/settings.h"
#include "engine/bitmap.h"

struct FrameWidths {
  int left, right, top, bottom;
};

// The widths of the frame as it is drawn: bounded to what cairo draws
// correctly and no sum overflows; a wider band covers the picture the same.
FrameWidths DrawnFrameWidths(const FrameSettings& frame);

// The four band outlines (top, right, bottom, left) as SVG path text, for
// drawn widths.
std::array<std::string, 4> FrameBandPaths(int width, int height, const FrameWidths& widths);
// Draws the frame over a w x h image.
Bitmap FrameStep(Bitmap bitmap, const FrameSettings& frame, int width, int height);
