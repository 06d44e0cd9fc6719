#include "platform/run_files.h"

#include <dirent.h>
#include <sys/stat.h>
#include <unistd.h>

#include <algorithm>
#include <cerrno>
#include <csignal>
#include <cstdlib>
#include <filesystem>
#include <set>
#include <system_error>
#include <vector>

#include "platform/files.h"

namespace {

constexpr const char* kPrefix = "velmora-";

std::mutex g_runFilesMutex;
std::vector<std::string> g_remembered;  // guarded by g_runFilesMutex
std::mutex g_sweptMutex;
std::set<std::string> g_swept;  // guarded by g_sweptMutex

std::string NamePrefix() { return kPrefix + std::to_string(getpid()) + "-"; }

// The process id in "velmora-<pid>-XXXXXX" (after the leading dot of a
// temporary file); 0 for any other name.
pid_t OwnerProcess(std::string_view name) {
  if (!name.starts_with(kPrefix)) return 0;
  name.remove_prefix(std::string_view(kPrefix).size());
  const size_t dash = name.find('-');
  if (dash == 0 || dash == std::string_view::npos || name.size() != dash + 7) return 0;
  pid_t pid = 0;
  for (const char digit : name.substr(0, dash)) {
    if (digit < '0' || digit > '9' || pid > 10000000) return 0;
    pid = pid * 10 + (digit - '0');
  }
  return pid;
}

// Gone for certain: no process of that id exists at all. A process of
// another user answers EPERM and counts as alive.
bool ProcessGone(pid_t pid) { return pid > 0 && kill(pid, 0) != 0 && errno == ESRCH; }

// Calls remove for the entries of folder named by our naming (hidden or
// not), owned by us and left by a process that is gone.
template <typename Remove>
void SweepFolder(const std::string& folder, bool hidden, bool folders, Remove remove) {
  DIR* listing = opendir(folder.empty() ? "." : folder.c_str());
  if (!listing) return;
  std::vector<std::string> stale;
  while (const dirent* entry = readdir(listing)) {
    std::string_view name = entry->d_name;
    if (hidden != name.starts_with('.')) continue;
    if (hidden) name.remove_prefix(1);
    if (!ProcessGone(OwnerProcess(name))) continue;
    const std::string path = WithTrailingSlash(folder) + entry->d_name;
    struct stat info {};
    if (lstat(path.c_str(), &info) != 0 || info.st_uid != geteuid()) continue;
    if (folders ? S_ISDIR(info.st_mode) : S_ISREG(info.st_mode)) stale.push_back(path);
  }
  closedir(listing);
  for (const std::string& path : stale) remove(path);
}

std::string TemporaryFolder() {
  std::error_code error;
  const std::string base = std::filesystem::temp_directory_path(error).string();
  return error || base.empty() ? "/tmp/" : WithTrailingSlash(base);
}

}  // namespace

std::unique_lock<std::mutex> LockRunFiles() { return std::unique_lock(g_runFilesMutex); }

void RememberRunFile(const std::string& path) { g_remembered.push_back(path); }

void ForgetRunFile(const std::string& path) {
  const auto found = std::find(g_remembered.begin(), g_remembered.end(), path);
  if (found != g_remembered.end()) g_remembered.erase(found);
}

std::string MakeRunFolder(const std::string& parent) {
  const std::string base = parent.empty() ? TemporaryFolder() : WithTrailingSlash(parent);
  if (parent.empty()) {
    static std::once_flag swept;
    std::call_once(swept, [&] { SweepFolder(base, false, true, RemoveFolderTree); });
  }
  std::string pattern = base + NamePrefix() + "XXXXXX";
  const auto lock = LockRunFiles();
  if (!mkdtemp(pattern.data())) return "";
  RememberRunFile(pattern);
  return pattern + "/";
}

void RemoveRunFolder(const std::string& folder) {
  if (folder.empty()) return;
  const auto lock = LockRunFiles();
  ForgetRunFile(folder.substr(0, folder.size() - 1));
  RemoveFolderTree(folder);
}

std::string RunFilePattern(const std::string& folder) { return folder + "." + NamePrefix() + "XXXXXX"; }

void SweepStaleRunFiles(const std::string& folder) {
  {
    std::lock_guard lock(g_sweptMutex);
    if (!g_swept.insert(folder).second) return;
  }
  SweepFolder(folder, true, false, [](const std::string& path) { DeleteFile(path); });
}

void RemoveRunFilesForExit() {
  // Never released: nothing may make another file from here on.
  g_runFilesMutex.lock();
  for (const std::string& path : g_remembered) {
    if (IsFolder(path)) RemoveFolderTree(path);
    else DeleteFile(path);
  }
  g_remembered.clear();
}
