#include "engine/naming.h"

#include <algorithm>
#include <cstdio>
#include <string_view>

#include "app/text_util.h"
#include "platform/clock.h"
#include "platform/files.h"

namespace {

std::string TitleCase(const std::string& text) {
  if (text.empty()) return text;
  std::string result = AsciiLower(text);
  result[0] = AsciiUpper(result.substr(0, 1))[0];
  return result;
}

std::string TwoDigits(int value) {
  char buffer[16];
  std::snprintf(buffer, sizeof buffer, "%02d", value);
  return buffer;
}

// Left-padded with "0" to five characters; a longer number keeps its first five.
std::string FiveCharacters(int32_t value) {
  std::string text = std::to_string(value);
  if (text.size() < 5) text.insert(0, 5 - text.size(), '0');
  return text.substr(0, 5);
}

std::string InputName(const NamingValues& values) { return NameWithoutExtension(values.input); }

// A calendar field as the date variables write it: the year in four digits,
// the others in two.
std::string CalendarField(const struct tm& calendar, int tm::*field) {
  if (field == &tm::tm_year) return std::to_string(calendar.tm_year + 1900);
  if (field == &tm::tm_mon) return TwoDigits(calendar.tm_mon + 1);
  return TwoDigits(calendar.*field);
}

std::string NowField(int tm::*field) { return CalendarField(LocalCalendarNow(), field); }

// The scan date's field; "" when the pack records no scan date.
std::string ScanField(const NamingValues& values, int tm::*field) {
  return values.scanDate ? CalendarField(CalendarOfLocalDate(*values.scanDate), field) : "";
}

struct Variable {
  const char* name;
  std::string (*value)(const NamingValues&);
};

using V = const NamingValues&;
// In expansion order.
const Variable kVariables[] = {
    {"%filename%", [](V v) { return InputName(v); }},
    {"%filename[u]%", [](V v) { return AsciiUpper(InputName(v)); }},
    {"%filename[l]%", [](V v) { return AsciiLower(InputName(v)); }},
    {"%filename[t]%", [](V v) { return TitleCase(InputName(v)); }},
    {"%ext%", [](V v) { return v.format; }},
    {"%ext[u]%", [](V v) { return AsciiUpper(v.format); }},
    {"%ext[t]%", [](V v) { return TitleCase(v.format); }},
    {"%yyyy%", [](V) { return NowField(&tm::tm_year); }},
    {"%mm%", [](V) { return NowField(&tm::tm_mon); }},
    {"%dd%", [](V) { return NowField(&tm::tm_mday); }},
    {"%hh%", [](V) { return NowField(&tm::tm_hour); }},
    {"%ii%", [](V) { return NowField(&tm::tm_min); }},
    {"%ss%", [](V) { return NowField(&tm::tm_sec); }},
    {"%bpp%", [](V v) { return std::to_string(v.bitDepth); }},
    {"%width%", [](V v) { return std::to_string(v.width); }},
    {"%height%", [](V v) { return std::to_string(v.height); }},
    {"%rnd%", [](V v) { return FiveCharacters(v.randomNumber); }},
    {"%n%", [](V v) { return FiveCharacters(v.counter); }},
    // The date variables again, for the date of the scan.
    {"%scanyyyy%", [](V v) { return ScanField(v, &tm::tm_year); }},
    {"%scanmm%", [](V v) { return ScanField(v, &tm::tm_mon); }},
    {"%scandd%", [](V v) { return ScanField(v, &tm::tm_mday); }},
    {"%scanhh%", [](V v) { return ScanField(v, &tm::tm_hour); }},
    {"%scanii%", [](V v) { return ScanField(v, &tm::tm_min); }},
    {"%scanss%", [](V v) { return ScanField(v, &tm::tm_sec); }},
};

const Variable* FindVariable(std::string_view name) {
  for (const Variable& variable : kVariables)
    if (name == variable.name) return &variable;
  return nullptr;
}

}  // namespace

std::string ExpandVariable(const std::string& text, const std::string& variable, const NamingValues& values) {
  const Variable* known = FindVariable(variable);
  if (!known) return text;
  return ReplaceAllIgnoreCase(text, known->name, known->value(values));
}

std::string BuildFileName(const std::string& mask, const NamingValues& values) {
  std::string name = AsciiLower(mask);
  if (name.empty()) name = "%filename%.%ext%";
  for (const Variable& variable : kVariables)
    if (name.find(variable.name) != std::string::npos) name = ExpandVariable(name, variable.name, values);
  return name;
}

std::string OutputPathOf(const std::string& outputFolder, bool keepSubfolders, const std::string& subfolder,
                         const std::string& fileName) {
  return outputFolder + (keepSubfolders ? subfolder : "") + fileName;
}

bool StaysInFolder(const std::string& fileName) {
  if (fileName.starts_with('/')) return false;
  size_t start = 0;
  while (true) {
    const size_t slash = fileName.find('/', start);
    if (fileName.substr(start, slash == std::string::npos ? slash : slash - start) == "..") return false;
    if (slash == std::string::npos) return true;
    start = slash + 1;
  }
}

std::string ExpandWatermarkText(const std::string& text, const NamingValues& values) {
  std::string expanded = text;
  const std::string lower = AsciiLower(text);
  if (std::count(text.begin(), text.end(), '%') <= 1) return expanded;
  for (const Variable& variable : kVariables)
    if (lower.find(variable.name) != std::string::npos) expanded = ExpandVariable(expanded, variable.name, values);
  return expanded;
}

bool UsesVariable(const std::string& text, const std::string& variable) {
  return FindIgnoreCase(text, variable) != std::string::npos;
}
