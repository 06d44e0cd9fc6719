#include "ui/main/input_field.h"

#include <QString>
#include <QStringList>

#include "app/text_util.h"
#include "platform/files.h"
#include "ui/main/main_window.h"

namespace {

std::vector<std::string> g_keptInputs;
QString g_keptText;

// "photos/" for "/home/me/photos/", "IMG0001.PCD" for a file.
std::string ShortName(const std::string& input) {
  if (!input.ends_with('/')) return FilePart(input);
  return FilePart(input.substr(0, input.size() - 1)) + "/";
}

}  // namespace

std::string InputsText(const std::vector<std::string>& inputs) {
  if (inputs.empty()) return "";
  if (inputs.size() == 1) return inputs.front();
  return ShortName(inputs.front()) + " (+" + std::to_string(inputs.size() - 1) + " more)";
}

void ShowInputs(const std::vector<std::string>& inputs) {
  MainWindow* window = TheMainWindow();
  if (!window) return;
  g_keptInputs = inputs;
  g_keptText = QString::fromStdString(InputsText(inputs));
  window->InputFileField->setText(g_keptText);
  // The field shows names only; the tooltip says where they are.
  QStringList paths;
  if (inputs.size() > 1)
    for (const std::string& input : inputs) paths << QString::fromStdString(input);
  window->InputFileField->setToolTip(paths.join('\n'));
}

std::vector<std::string> FieldInputs() {
  MainWindow* window = TheMainWindow();
  if (!window) return {};
  const QString text = window->InputFileField->text();
  if (!g_keptInputs.empty() && text == g_keptText) return g_keptInputs;
  const std::string typed = Trim(text.toStdString(), " \t");
  if (typed.empty()) return {};
  return {typed};
}

bool IsFolderInput(const std::string& input) { return input.ends_with('/') || IsFolder(input); }
