#include "platform/safe_replace.h"

#include <fcntl.h>
#include <sys/stat.h>
#include <unistd.h>

#include <cerrno>
#include <filesystem>
#include <system_error>

#include "platform/files.h"
#include "platform/run_files.h"

namespace {

// A chain of links longer than this is taken for a loop.
constexpr int kMaxLinkHops = 40;

// The kernel's rule for links in shared folders such as /tmp: a link in a
// world-writable sticky folder is followed only when it belongs to us or
// to the folder's owner, so nobody can plant one that redirects our write.
bool MayFollow(const std::string& link, const struct stat& linkInfo) {
  struct stat folder {};
  if (stat(FolderPart(link).empty() ? "." : FolderPart(link).c_str(), &folder) != 0) return false;
  const bool shared = (folder.st_mode & S_ISVTX) && (folder.st_mode & S_IWOTH);
  return !shared || linkInfo.st_uid == geteuid() || linkInfo.st_uid == folder.st_uid;
}

// The file a path finally names; "" for a loop or a link not to follow.
std::string LinkTarget(std::string path) {
  for (int hop = 0; hop < kMaxLinkHops; ++hop) {
    struct stat info {};
    if (lstat(path.c_str(), &info) != 0 || !S_ISLNK(info.st_mode)) return path;
    if (!MayFollow(path, info)) return "";
    std::error_code error;
    const std::string target = std::filesystem::read_symlink(path, error).string();
    if (error || target.empty()) return "";
    path = target.front() == '/' ? target : FolderPart(path) + target;
  }
  return "";
}

// The mode a plainly created file would get: 0666 less the umask.
mode_t NewFileMode() {
  static const mode_t mask = [] {
    const mode_t current = umask(022);
    umask(current);
    return current;
  }();
  return 0666 & ~mask;
}

void SyncFolder(const std::string& folder) {
  const int fd = open(folder.empty() ? "." : folder.c_str(), O_RDONLY | O_DIRECTORY | O_CLOEXEC);
  if (fd < 0) return;
  fsync(fd);
  close(fd);
}

// Writes through `write`, then flushes and syncs; the stream is closed on
// every path.
bool WriteAndClose(int fd, const std::function<bool(FILE*)>& write) {
  FILE* stream = fdopen(fd, "wb");
  if (!stream) {
    close(fd);
    return false;
  }
  const bool written = write(stream) && std::fflush(stream) == 0 && !std::ferror(stream) && fsync(fd) == 0;
  const bool closed = std::fclose(stream) == 0;
  return written && closed;
}

// NoTemporaryFile: the folder's permissions refused the temporary file and
// nothing was touched. A full disk is a failure: rewriting in place there
// would lose the file.
enum class Outcome { Replaced, Failed, NoTemporaryFile };

// The replacement through a temporary file; `path` is the link target.
Outcome Replace(const std::string& path, const std::function<bool(FILE*)>& write) {
  struct stat existing {};
  const bool exists = stat(path.c_str(), &existing) == 0;
  if (exists && (!S_ISREG(existing.st_mode) || access(path.c_str(), W_OK) != 0)) return Outcome::Failed;
  SweepStaleRunFiles(FolderPart(path));
  std::string temporary = RunFilePattern(FolderPart(path));
  int fd = -1;
  {
    const auto lock = LockRunFiles();
    fd = mkstemp(temporary.data());
    if (fd < 0) return errno == EACCES || errno == EPERM ? Outcome::NoTemporaryFile : Outcome::Failed;
    RememberRunFile(temporary);
  }
  fchmod(fd, exists ? existing.st_mode & 07777 : NewFileMode());
  if (exists) {
    // Keeps the owner when an administrator saves a user's file; refused
    // for anyone else, which changes nothing.
    [[maybe_unused]] const int ownerKept = fchown(fd, existing.st_uid, existing.st_gid);
  }
  const bool written = WriteAndClose(fd, write);
  bool replaced = false;
  {
    const auto lock = LockRunFiles();
    replaced = written && std::rename(temporary.c_str(), path.c_str()) == 0;
    if (!replaced) DeleteFile(temporary);
    ForgetRunFile(temporary);
  }
  if (!replaced) return Outcome::Failed;
  SyncFolder(FolderPart(path));
  return Outcome::Replaced;
}

// The file written through where it is; never through a link.
bool Rewrite(const std::string& path, const std::function<bool(FILE*)>& write) {
  const int fd = open(path.c_str(), O_WRONLY | O_CREAT | O_TRUNC | O_NOFOLLOW | O_CLOEXEC, NewFileMode());
  if (fd < 0) return false;
  struct stat info {};
  if (fstat(fd, &info) != 0 || !S_ISREG(info.st_mode)) {
    close(fd);
    return false;
  }
  return WriteAndClose(fd, write);
}

}  // namespace

bool ReplaceFileSafely(const std::string& requestedPath, const std::function<bool(FILE*)>& write) {
  const std::string path = LinkTarget(requestedPath);
  if (path.empty() || FilePart(path).empty()) return false;
  return Replace(path, write) == Outcome::Replaced;
}

bool ReplaceOrRewriteFile(const std::string& requestedPath, const std::function<bool(FILE*)>& write) {
  const std::string path = LinkTarget(requestedPath);
  if (path.empty() || FilePart(path).empty()) return false;
  switch (Replace(path, write)) {
    case Outcome::Replaced: return true;
    case Outcome::Failed: return false;
    case Outcome::NoTemporaryFile: return Rewrite(path, write);
  }
  return false;
}
