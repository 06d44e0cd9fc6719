#pragma once
// The last step before saving: the bitmap takes the output bit depth.
#include <string>

#include "engine/bitmap.h"

// The first of the format's allowed depths that is at least sourceBitDepth,
// else the largest; 0 for a format without a list.
int ChooseBitDepth(const std::string& format, int sourceBitDepth);

// The depth a file is saved at: the requested one, or for 0 (automatic) the
// depth chosen from the depth of the image as loaded, not that of the
// current bitmap, which the tone steps may have lowered.
int OutputBitDepthOf(int requested, const std::string& format, int sourceBitDepth);
// Converts to the depth, when the bitmap has another. An unsupported depth
// gives a null bitmap.
Bitmap BitDepthStep(Bitmap bitmap, int depth, const std::string& format);
