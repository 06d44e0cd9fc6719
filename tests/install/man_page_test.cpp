// The manual page has an entry for every option the program reads and its
// help prints, showing whether it takes a value, and listing every keyword
// it accepts.
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "app/setting_table.h"
#include "app/text_util.h"
#include "support/option_entries.h"
#include "support/sandbox.h"

namespace {

std::string ReplaceAll(std::string text, const std::string& from, const std::string& to) {
  for (size_t at = 0; (at = text.find(from, at)) != std::string::npos; at += to.size()) text.replace(at, from.size(), to);
  return text;
}

// The page as a reader sees its words: continued lines joined, "\-" a
// minus, font changes and zero-width marks gone, all in lower case.
std::string PlainPage() {
  std::string text = ReadFile(std::string(VELMORA_SOURCE_DIR) + "/docs/velmora.1");
  text = ReplaceAll(text, "\\\n", "");
  text = ReplaceAll(text, "\\-", "-");
  for (const char* escape : {"\\fB", "\\fI", "\\fR", "\\fP", "\\&"}) text = ReplaceAll(text, escape, "");
  return AsciiLower(text);
}

// The page's tagged entries: the tag line after ".TP" and the text up to
// the next entry, paragraph or heading.
std::vector<OptionEntry> Entries(const std::string& page) {
  std::vector<OptionEntry> entries;
  bool inEntry = false, tagNext = false;
  size_t start = 0;
  while (start < page.size()) {
    size_t end = page.find('\n', start);
    if (end == std::string::npos) end = page.size();
    const std::string line = page.substr(start, end - start);
    start = end + 1;
    if (line.starts_with(".tp")) {
      entries.emplace_back();
      inEntry = tagNext = true;
    } else if (line.starts_with(".pp") || line.starts_with(".sh") || line.starts_with(".ss")) {
      inEntry = false;
    } else if (tagNext) {
      entries.back().tag = line;
      tagNext = false;
    } else if (inEntry) {
      entries.back().body += line + "\n";
    }
  }
  return entries;
}

class ManualPage : public testing::Test {
 protected:
  const std::vector<OptionEntry> entries = Entries(PlainPage());
};

TEST_F(ManualPage, NamesEverySettingOptionWithOrWithoutAValue) { ExpectEverySettingOptionEntered(entries); }

TEST_F(ManualPage, ListsEveryKeywordOfAnOption) { ExpectEveryKeywordListed(entries); }

TEST_F(ManualPage, NamesEveryOptionOfTheHelp) {
  ExpectEveryHelpOptionEntered(entries, ProgramHelpOptions());
}

TEST_F(ManualPage, NamesTheProfileSpellings) {
  const std::string page = PlainPage();
  for (const SettingDef& def : SettingTable()) {
    if (!def.profileOption) continue;
    EXPECT_NE(FindWord(page, AsciiLower(def.profileOption)), std::string::npos) << def.profileOption;
  }
}

}  // namespace
