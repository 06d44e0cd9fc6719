#pragma once
// Reader of INI files as the program's settings files are written: UTF-8
// with a byte-order mark; without one UTF-8 when the bytes are valid UTF-8,
// otherwise ISO 8859-1; ";" comments; section and key names matched
// regardless of letter case.
#include <optional>
#include <string>
#include <string_view>
#include <unordered_map>
#include <vector>

// What starts a UTF-8 settings file.
inline constexpr std::string_view kUtf8ByteOrderMark = "\xEF\xBB\xBF";
// The largest file Load reads. The program's own files take a few
// kilobytes; a mebibyte leaves room for any profile written by hand while
// keeping memory and reading time small whatever the path names.
inline constexpr size_t kLargestIniFile = size_t(1) << 20;

struct IniEntry {
  std::string key;
  std::string value;
};

struct IniSection {
  std::string name;
  std::vector<IniEntry> entries;  // in file order, repeated keys kept
};

class IniFile {
 public:
  // False, with nothing read, when the path is not a regular file, cannot
  // be read or holds more than kLargestIniFile bytes.
  bool Load(const std::string& path);
  void Parse(std::string_view content);

  const IniSection* Section(std::string_view name) const;
  // The first value of the key in the section.
  std::optional<std::string> Value(std::string_view section, std::string_view key) const;

 private:
  std::vector<IniSection> sections_;
  // Upper-case name to position in sections_: one look-up per section line
  // and per Value, however many sections the file has.
  std::unordered_map<std::string, size_t> index_;
};

// Integer as the file stores it: leading blanks, optional sign, decimal
// digits up to the first other character; no digits give 0.
int64_t ReadIniInteger(std::string_view text);
// Decimal number with "." and an optional exponent; "+Infinity", "-Infinity"
// and "NaN" in any case give the special values; anything else gives 0.
float ReadIniReal(std::string_view text);
