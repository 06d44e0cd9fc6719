#pragma once
// What a run is prepared with: the save parameters of the job, and the plan
// every file of the run is converted by, taken from the settings and the
// job when the run starts.
#include "engine/conversion_plan.h"

// Fills OutputFormatId, OutputBitDepth, AutoBitDepth and SaveFlags of the
// job for its OutputFormat.
void PrepareSaveParameters();
// The plan of a run from the settings, the job and the run's watermark font.
ConversionPlan MakeConversionPlan();
