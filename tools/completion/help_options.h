#pragma once
// The options the program's help prints, read back from its text: what the
// completion offers besides the setting table, and what the manuals must
// name.
#include <string>
#include <vector>

struct HelpOption {
  // As printed: "-i" and "--input".
  std::vector<std::string> names;
  // The value's placeholder ("FILE"); "" for an option without a value.
  std::string placeholder;
  // Each name as the help shows it: "-i FILE", "--input=FILE".
  std::vector<std::string> forms;
};

// One entry per help line that starts with an option: the option column up
// to the first run of two blanks, split at ", ".
std::vector<HelpOption> ParseHelpOptions(const std::string& helpText);
