#pragma once
// Output file names from the filename mask, and the naming variables shared
// with the watermark text.
#include <cstdint>
#include <optional>
#include <string>

// The values of the naming variables for one file.
struct NamingValues {
  std::string input;  // its name without the extension is "%filename%"
  std::string format;  // "%ext%"
  int32_t bitDepth = 0;  // "%bpp%"
  int32_t width = 0, height = 0;
  int32_t randomNumber = 0;  // "%rnd%"
  int32_t counter = 0;       // "%n%"
  // The date of the scan as a local date value, when the image pack
  // records one: "%scanyyyy%" to "%scanss%".
  std::optional<int64_t> scanDate;
};

// Replaces every occurrence of one of the naming variables (any letter case)
// by its value; any other text is returned unchanged.
std::string ExpandVariable(const std::string& text, const std::string& variable, const NamingValues& values);
// The file name the mask gives ("" stands for "%filename%.%ext%").
std::string BuildFileName(const std::string& mask, const NamingValues& values);
// The output folder, the input's subfolder when kept, then the file name.
std::string OutputPathOf(const std::string& outputFolder, bool keepSubfolders, const std::string& subfolder,
                         const std::string& fileName);
// A file name from the mask stays inside the output folder: it is relative
// and no part of it is "..".
bool StaysInFolder(const std::string& fileName);
// The watermark text with its variables expanded, its letter case kept.
std::string ExpandWatermarkText(const std::string& text, const NamingValues& values);
// Whether the text uses one of the variables (any letter case).
bool UsesVariable(const std::string& text, const std::string& variable);
