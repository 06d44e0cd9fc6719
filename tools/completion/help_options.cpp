#include "help_options.h"

#include <sstream>

namespace {

std::string TrimmedStart(const std::string& line) {
  const size_t start = line.find_first_not_of(' ');
  return start == std::string::npos ? "" : line.substr(start);
}

// "-i FILE" or "--input=FILE": the name, and the placeholder after its
// blank or "=".
void AddForm(const std::string& form, HelpOption& option) {
  const size_t end = form.find_first_of(" =");
  option.names.push_back(form.substr(0, end));
  option.forms.push_back(form);
  if (end != std::string::npos) option.placeholder = form.substr(end + 1);
}

}  // namespace

std::vector<HelpOption> ParseHelpOptions(const std::string& helpText) {
  std::vector<HelpOption> options;
  std::istringstream lines(helpText);
  for (std::string line; std::getline(lines, line);) {
    const std::string text = TrimmedStart(line);
    if (!text.starts_with('-')) continue;
    const std::string column = text.substr(0, text.find("  "));
    HelpOption option;
    for (size_t start = 0; start <= column.size();) {
      const size_t comma = column.find(", ", start);
      AddForm(column.substr(start, comma - start), option);
      if (comma == std::string::npos) break;
      start = comma + 2;
    }
    options.push_back(option);
  }
  return options;
}
