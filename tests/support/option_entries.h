#pragma once
// The option entries of a manual as its reader sees them, in lower case:
// each entry's tag (its options as they are typed) and its text; and the
// checks that tie them to the option table and to the program's help.
#include <string>
#include <vector>

#include "help_options.h"

struct OptionEntry {
  std::string tag;
  std::string body;
};

// Where `word` stands in `text` as a whole word (letters, digits and "-"
// make up words); npos when it does not.
size_t FindWord(const std::string& text, const std::string& word);
// The first entry whose tag names the option; nullptr when none does.
const OptionEntry* EntryNaming(const std::vector<OptionEntry>& entries, const std::string& option);

// Every setting option of the table has an entry, showing it with "=" exactly
// when it takes a value.
void ExpectEverySettingOptionEntered(const std::vector<OptionEntry>& entries);
// The entry of every keyword option lists each of its keywords.
void ExpectEveryKeywordListed(const std::vector<OptionEntry>& entries);
// Every option of the help has an entry, showing it as the help does: a long
// name with "=" when the help shows one, a short one with its value after a
// blank.
void ExpectEveryHelpOptionEntered(const std::vector<OptionEntry>& entries, const std::vector<HelpOption>& help);
// The options the program's own --help prints.
std::vector<HelpOption> ProgramHelpOptions();
