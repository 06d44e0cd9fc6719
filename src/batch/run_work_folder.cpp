#include "batch/run_work_folder.h"

#include "app/settings.h"
#include "platform/run_files.h"

RunWorkFolder::RunWorkFolder() : folder_(MakeRunFolder()), previous_(g_settings.App.WorkFolder) {
  if (Created()) g_settings.App.WorkFolder = folder_;
}

RunWorkFolder::~RunWorkFolder() {
  if (!Created()) return;
  RemoveRunFolder(folder_);
  g_settings.App.WorkFolder = previous_;
}
