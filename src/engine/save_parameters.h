#pragma once
// The save flags of the JPEG writer from the output settings.
#include <cstdint>

int32_t JpegSaveFlags(int32_t quality, int32_t chroma, int32_t saveAs);
