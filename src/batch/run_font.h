#pragma once
// The watermark font of a run: created once from the [Watermark] settings
// by the checks before the run, used by every file of it, released after it.
#include "engine/watermark_font.h"

// False when the font cannot be made (see MakeWatermarkFont).
bool CreateWatermarkFont();
void ReleaseWatermarkFont();
// nullptr when no font was created.
const WatermarkFont* CurrentWatermarkFont();
