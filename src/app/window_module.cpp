#include "app/window_module.h"

#include <dlfcn.h>

#include <vector>

#include "platform/console.h"
#include "platform/files.h"
#include "platform/folders.h"

#ifndef VELMORA_MODULE_DIR
#define VELMORA_MODULE_DIR "lib/velmora"
#endif
#ifndef VELMORA_INSTALL_LIBDIR
#define VELMORA_INSTALL_LIBDIR "/usr/local/lib/velmora"
#endif

namespace {

// Beside the program in the build tree; installed, in the module folder of
// the program's own prefix (lib/velmora/, or lib/<triplet>/velmora/ for
// /usr), then of the configured one.
std::vector<std::string> ModuleCandidates() {
  const std::string beside = ProgramFolder();
  const std::string prefix = FolderPart(beside.substr(0, beside.size() - 1));
  return {beside + kWindowModuleName, prefix + VELMORA_MODULE_DIR "/" + kWindowModuleName,
          WithTrailingSlash(VELMORA_INSTALL_LIBDIR) + kWindowModuleName};
}

}  // namespace

const WindowEntries* LoadWindowModule() {
  std::string why = "not found";
  for (const std::string& candidate : ModuleCandidates()) {
    if (!IsRegularFile(candidate)) continue;
    // Never unloaded: the toolkit keeps threads and handlers to the end.
    if (void* module = dlopen(candidate.c_str(), RTLD_NOW | RTLD_LOCAL)) {
      if (const void* entries = dlsym(module, kWindowEntriesSymbol)) return static_cast<const WindowEntries*>(entries);
    }
    why = dlerror();
    break;
  }
  ConsoleWriteError(std::string("velmora: the window module ") + kWindowModuleName + " cannot be loaded: " + why);
  return nullptr;
}
