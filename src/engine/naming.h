#pragma once
// Output file names from the filename mask, and the naming variables shared
// with the watermark text.
#include <string>

// Replaces every occurrence of one of the naming variables (any letter case)
// by its current value; any other text is returned unchanged.
std::string ExpandVariable(const std::string& text, const std::string& variable);
std::string BuildFileName();
// The output folder, the input's subfolder when kept, then the file name.
std::string OutputPathOf(const std::string& fileName);
std::string BuildOutputPath();
// A file name from the mask stays inside the output folder: it is relative
// and no part of it is "..".
bool StaysInFolder(const std::string& fileName);
std::string ExpandWatermarkText();
