// The user manual's option tables have an entry for every option the program
// reads and its help prints, showing whether it takes a value, and listing
// every keyword it accepts: the same promises the manual page keeps.
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "app/text_util.h"
#include "support/option_entries.h"
#include "support/sandbox.h"

namespace {

// The text of a piece of HTML as a reader sees it, in lower case: without
// its tags, its entities written out, its blanks and line ends one blank.
std::string PlainText(const std::string& html) {
  static const struct {
    const char* entity;
    const char* text;
  } kEntities[] = {{"&lt;", "<"}, {"&gt;", ">"}, {"&nbsp;", " "}, {"&times;", "x"}, {"&minus;", "-"}, {"&amp;", "&"}};
  std::string text;
  bool inTag = false;
  for (char c : html) {
    if (c == '<') inTag = true;
    else if (c == '>') inTag = false;
    else if (!inTag) text += (c == '\n' || c == '\t') ? ' ' : c;
  }
  for (const auto& [entity, replacement] : kEntities)
    for (size_t at = 0; (at = text.find(entity, at)) != std::string::npos;) text.replace(at, std::string(entity).size(), replacement);
  std::string single;
  for (char c : text)
    if (c != ' ' || (!single.empty() && single.back() != ' ')) single += c;
  return AsciiLower(single);
}

// The text between `open` and `close` from `from` on; npos in `from` when
// there is none.
std::string Between(const std::string& html, const std::string& open, const std::string& close, size_t& from) {
  const size_t start = html.find(open, from);
  const size_t end = start == std::string::npos ? start : html.find(close, start + open.size());
  if (end == std::string::npos) {
    from = std::string::npos;
    return "";
  }
  from = end + close.size();
  return html.substr(start + open.size(), end - start - open.size());
}

// The rows of the tables in "All console options": the first cell is the
// tag, the second the text.
std::vector<OptionEntry> Entries(const std::string& html) {
  const size_t section = html.find("<h2 id=\"options\">");
  const size_t sectionEnd = html.find("<h2", section + 1);
  if (section == std::string::npos) return {};
  const std::string options = html.substr(section, sectionEnd - section);
  std::vector<OptionEntry> entries;
  for (size_t at = 0;;) {
    const std::string row = Between(options, "<tr>", "</tr>", at);
    if (at == std::string::npos) break;
    size_t cell = 0;
    const std::string tag = Between(row, "<td>", "</td>", cell);
    const std::string body = cell == std::string::npos ? "" : Between(row, "<td>", "</td>", cell);
    if (cell != std::string::npos) entries.push_back({PlainText(tag), PlainText(body)});
  }
  return entries;
}

class HtmlManual : public testing::Test {
 protected:
  const std::vector<OptionEntry> entries =
      Entries(ReadFile(std::string(VELMORA_SOURCE_DIR) + "/docs/manual/velmora.html"));
};

TEST_F(HtmlManual, NamesEverySettingOptionWithOrWithoutAValue) { ExpectEverySettingOptionEntered(entries); }

TEST_F(HtmlManual, ListsEveryKeywordOfAnOption) { ExpectEveryKeywordListed(entries); }

TEST_F(HtmlManual, NamesEveryOptionOfTheHelp) {
  ExpectEveryHelpOptionEntered(entries, ProgramHelpOptions());
}

}  // namespace
