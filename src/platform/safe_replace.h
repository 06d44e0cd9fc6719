#pragma once
// Replacing a file without ever leaving a partial one: the new content is
// written to a temporary file beside the target, which is renamed over the
// target only when every byte reached the disk. A symbolic link is followed
// (the file it names is replaced, the link stays); a write-protected file,
// or anything at the path that is not a regular file, is left alone, as is
// the target whenever writing fails. An existing file keeps its permissions
// and, where possible, its owner.
#include <cstdio>
#include <functional>
#include <string>

// `write` fills the open temporary file and says whether it succeeded.
bool ReplaceFileSafely(const std::string& path, const std::function<bool(FILE*)>& write);

// ReplaceFileSafely; but when the folder refuses the temporary file (a
// folder the user may not write to, holding a file the user may), the file
// is rewritten in place instead: created or truncated, then written. Only
// then, since a write that fails half-way leaves a partial file.
bool ReplaceOrRewriteFile(const std::string& path, const std::function<bool(FILE*)>& write);
