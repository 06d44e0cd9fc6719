#include "completion_script.h"

#include <algorithm>

#include "app/text_util.h"

namespace {

// Names, words and extensions go into the script unquoted inside single
// quotes and as case patterns: letters, digits and a few marks only.
bool IsPlain(const std::string& text) {
  return !text.empty() && std::all_of(text.begin(), text.end(), [](char c) {
    return (c >= 'a' && c <= 'z') || (c >= 'A' && c <= 'Z') || (c >= '0' && c <= '9') || c == '-' || c == '?' ||
           c == '.' || c == '_' || c == '+';
  });
}

bool AllPlain(const std::vector<std::string>& texts) { return std::all_of(texts.begin(), texts.end(), IsPlain); }

std::string Joined(const std::vector<std::string>& texts, const std::string& separator) {
  std::string joined;
  for (const std::string& text : texts) joined += (joined.empty() ? "" : separator) + text;
  return joined;
}

// Words for a single-quoted list, in lines of moderate length.
std::string WordList(const std::vector<std::string>& words) {
  std::string list, line;
  for (const std::string& word : words) {
    if (!line.empty() && line.size() + word.size() > 90) {
      list += line + "\n" + std::string(12, ' ');
      line.clear();
    }
    line += (line.empty() ? "" : " ") + word;
  }
  return list + line;
}

std::vector<std::string> Lowered(const std::vector<std::string>& texts) {
  std::vector<std::string> lowered;
  for (const std::string& text : texts) lowered.push_back(AsciiLower(text));
  return lowered;
}

std::string ValueCompletion(const CompletedOption& option, const std::string& inputPattern) {
  switch (option.value) {
    case CompletedValue::InputFiles: return "_filedir '" + inputPattern + "'";
    case CompletedValue::Files: return "_filedir";
    case CompletedValue::Folders: return "_filedir -d";
    case CompletedValue::Words:
      return "mapfile -t COMPREPLY < <(compgen -W '" + WordList(Lowered(option.words)) + "' -- \"${cur,,}\")";
    case CompletedValue::None:
    case CompletedValue::Free: break;
  }
  return "";
}

// Options whose values complete alike share one arm of the case on the
// lower-cased previous word; a free value completes to nothing, so a short
// option's value is not taken for a file.
struct CaseArm {
  std::string completion;
  std::vector<std::string> patterns;
};

std::vector<CaseArm> CaseArms(const std::vector<CompletedOption>& options, const std::string& inputPattern) {
  std::vector<CaseArm> arms;
  for (const CompletedOption& option : options) {
    if (option.value == CompletedValue::None) continue;
    const std::string completion = ValueCompletion(option, inputPattern);
    auto arm = std::find_if(arms.begin(), arms.end(), [&](const CaseArm& a) { return a.completion == completion; });
    if (arm == arms.end()) arm = arms.insert(arms.end(), {completion, {}});
    // Quoted, so "-?" stays literal.
    for (const std::string& name : Lowered(option.names)) arm->patterns.push_back("'" + name + "'");
  }
  return arms;
}

std::string CaseArmText(const CaseArm& arm) {
  std::string text, line = "        ";
  for (size_t i = 0; i < arm.patterns.size(); ++i) {
    const std::string pattern = arm.patterns[i] + (i + 1 < arm.patterns.size() ? " | " : ")");
    if (line.size() > 8 && line.size() + pattern.size() > 100) {
      text += line + "\\\n";
      line = "        ";
    }
    line += pattern;
  }
  text += line + "\n";
  if (!arm.completion.empty()) text += "            " + arm.completion + "\n";
  return text + "            return\n            ;;\n";
}

// What "-<Tab>" offers: every name, a long one that takes a value with "=".
std::vector<std::string> OfferedNames(const std::vector<CompletedOption>& options) {
  std::vector<std::string> offered;
  for (const CompletedOption& option : options)
    for (const std::string& name : option.names)
      offered.push_back(name + (name.starts_with("--") && option.value != CompletedValue::None ? "=" : ""));
  return offered;
}

}  // namespace

std::string CompletionScript(const std::vector<CompletedOption>& options,
                             const std::vector<std::string>& inputExtensions) {
  if (!AllPlain(inputExtensions)) return "";
  for (const CompletedOption& option : options)
    if (!AllPlain(option.names) || !AllPlain(option.words)) return "";
  const std::string inputPattern = Joined(Lowered(inputExtensions), "|");

  std::string script =
      "# bash completion for velmora                                  -*- shell-script -*-\n"
      "# Written at build time from the program's option table and help; not to be edited.\n"
      "\n"
      "_velmora()\n"
      "{\n"
      "    local cur prev words cword split\n"
      "    _init_completion -s || return\n"
      "\n"
      "    case ${prev,,} in\n";
  for (const CaseArm& arm : CaseArms(options, inputPattern)) script += CaseArmText(arm);
  script +=
      "    esac\n"
      "    $split && return\n"
      "\n"
      "    if [[ $cur == -* ]]; then\n"
      "        mapfile -t COMPREPLY < <(compgen -W '" + WordList(OfferedNames(options)) + "' -- \"$cur\")\n"
      "        [[ ${COMPREPLY-} == *= ]] && compopt -o nospace\n"
      "        return\n"
      "    fi\n"
      "    # A file named alone opens in the window.\n"
      "    _filedir '" + inputPattern + "'\n"
      "} &&\n"
      "    complete -F _velmora velmora\n"
      "\n"
      "# ex: filetype=sh\n";
  return script;
}
