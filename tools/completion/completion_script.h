#pragma once
// The bash completion script of velmora, written from a list of options.
#include <string>
#include <vector>

// What follows an option.
enum class CompletedValue {
  None,        // nothing: the option stands alone
  Free,        // a number or a text: nothing to offer
  InputFiles,  // image packs, and folders to find them in
  Files,
  Folders,
  Words,  // one of the option's words
};

struct CompletedOption {
  // As offered: "-i", "--input", "--resize-algorithm". A long name with a
  // value is offered with its "=".
  std::vector<std::string> names{};
  CompletedValue value = CompletedValue::None;
  std::vector<std::string> words{};
};

// The script, defining _velmora for `complete -F`. Words are offered in
// lower case; option names match in any case, as the program reads them.
// "" when a name or word holds a character the script cannot carry as it is.
std::string CompletionScript(const std::vector<CompletedOption>& options,
                             const std::vector<std::string>& inputExtensions);
