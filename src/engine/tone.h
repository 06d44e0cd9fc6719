#pragma once
// The tone steps of the pipeline: colour correction, greyscale, threshold
// and dither. Each runs only when its switch is on.
#include "app/settings.h"
#include "engine/bitmap.h"

// Brightness, contrast, gamma and invert; bitmaps below 8 or above 32 bits
// per pixel are adjusted as a 24-bit copy.
Bitmap ColorCorrectionStep(Bitmap bitmap, const AdjustmentSettings& adjustment);
// An 8-bit greyscale bitmap.
Bitmap GreyscaleStep(Bitmap bitmap, const AdjustmentSettings& adjustment);
// A 1-bit black-and-white bitmap cut at Image Threshold.
Bitmap ThresholdStep(Bitmap bitmap, const AdjustmentSettings& adjustment);
// A 1-bit bitmap dithered with Image Dither Algorithm.
Bitmap DitherStep(Bitmap bitmap, const AdjustmentSettings& adjustment);
