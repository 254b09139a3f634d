/*
 * Keeps files as a map from normalised path to content, and directories as a set that starts with
 * ".". Public methods normalise their path first, so "./a" and "a" meet on one key. PutFile and
 * AppendToFile register parent directories through AddDirectory, and CanCreate checks those
 * directories before a write or an append is allowed. Appends go through AppendToFile, which then
 * calls the protected Appended hook.
 */
#include "base/memory_file_system.h"

#include <algorithm>
#include <climits>

namespace quelm {
namespace {

// "./NAME" and "NAME" are one file; a directory loses its trailing "/".
std::string Normalised(std::string path) {
  while (path.size() > 2 && path.compare(0, 2, "./") == 0) path.erase(0, 2);
  while (path.size() > 1 && path.back() == '/') path.pop_back();
  // An empty path becomes "." and "./a/" becomes "a". A lone "/" keeps its slash, because only
  // paths longer than one character lose trailing slashes.
  return path.empty() ? "." : path;
}

// Appends to one file of the memory file system, which outlives it.
class MemoryAppendFile : public AppendFile {
 public:
  MemoryAppendFile(MemoryFileSystem& files, std::string path) : files_(files), path_(std::move(path)) {}
  bool Append(std::string_view bytes) override {
    // Going through AppendToFile makes the Appended hook fire on every append; this path never
    // reports failure.
    files_.AppendToFile(path_, bytes);
    return true;
  }

 private:
  MemoryFileSystem& files_;
  std::string path_;
};

}  // namespace
void MemoryFileSystem::AddDirectory(const std::string& path) {
  // Walks up through DirectoryOf, inserting each ancestor, and stops at the root, at ".", or at
  // the first directory already present. For example, "a/b/c" inserts "a/b/c", "a/b" and "a", then
  // stops because "." is already in the set.
  for (std::string dir = Normalised(path); directories_.insert(dir).second && dir != "/" && dir != ".";) {
    dir = DirectoryOf(dir);
  }
}

void MemoryFileSystem::PutFile(const std::string& path, std::string bytes) {
  const std::string name = Normalised(path);
  AddDirectory(DirectoryOf(name));
  files_[name] = std::move(bytes);
}

const std::string* MemoryFileSystem::Content(const std::string& path) const {
  const auto found = files_.find(Normalised(path));
  return found == files_.end() ? nullptr : &found->second;
}

void MemoryFileSystem::AppendToFile(const std::string& path, std::string_view bytes) {
  const std::string name = Normalised(path);
  // A missing file is made through PutFile so that its directory is registered too.
  if (!Content(name)) PutFile(name, "");
  files_[name].append(bytes);
  Appended(name, bytes);
}

bool MemoryFileSystem::CanCreate(const std::string& path) const {
  const std::string name = Normalised(path);
  return directories_.count(DirectoryOf(name)) != 0 && directories_.count(name) == 0;
}

bool MemoryFileSystem::IsDirectory(const std::string& path) { return directories_.count(Normalised(path)) != 0; }

std::vector<std::string> MemoryFileSystem::ListFiles(const std::string& directory) {
  const std::string dir = Normalised(directory);
  std::vector<std::string> names;
  for (const auto& [path, bytes] : files_) {
    // Scans every file and keeps those whose DirectoryOf equals dir. Names under "." are their
    // whole path; others drop everything up to the last slash. Only files are listed, never
    // subdirectories.
    if (DirectoryOf(path) == dir) names.push_back(path.substr(dir == "." ? 0 : path.rfind('/') + 1));
  }
  return names;
}

std::optional<std::string> MemoryFileSystem::ReadFile(const std::string& path, std::size_t maxBytes) {
  const std::string* content = Content(path);
  if (!content) return std::nullopt;
  // substr clamps maxBytes to the content length, so a short file comes back whole.
  return content->substr(0, maxBytes);
}

std::optional<RecordFile> MemoryFileSystem::ReadRecords(const std::string& path, std::size_t recordSize,
                                                        std::size_t maxRecords) {
  const std::string* content = Content(path);
  if (!content || recordSize == 0) return std::nullopt;
  const std::size_t held = content->size() / recordSize;
  const std::size_t wanted = std::min(held, maxRecords);
  // For example, 10 bytes with recordSize 4 hold 2 records, and the 2 trailing bytes are dropped.
  return RecordFile{content->substr(0, wanted * recordSize), static_cast<long>(std::min<std::size_t>(held, LONG_MAX))};
}

WriteOutcome MemoryFileSystem::WriteFileAtomically(const std::string& path, std::string_view bytes) {
  if (!CanCreate(path)) return WriteOutcome::Failed;
  PutFile(path, std::string(bytes));
  return WriteOutcome::Written;
}

std::unique_ptr<AppendFile> MemoryFileSystem::OpenForAppend(const std::string& path) {
  // Nothing is created yet; the file appears on the first append.
  if (!CanCreate(path)) return nullptr;
  return std::make_unique<MemoryAppendFile>(*this, Normalised(path));
}

bool MemoryFileSystem::RemoveFile(const std::string& path) {
  if (IsDirectory(path)) return false;
  // Erasing a missing key does nothing, so a path with no file also gives true.
  files_.erase(Normalised(path));
  return true;
}

// Does nothing by default; a subclass overrides it to see appends.
void MemoryFileSystem::Appended(const std::string&, std::string_view) {}

}  // namespace quelm
