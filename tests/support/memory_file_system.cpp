#include "support/memory_file_system.h"

#include <algorithm>
#include <climits>

namespace quelm::testing {
namespace {

// The path without a trailing "/" (but "/" itself).
std::string Trimmed(std::string path) {
  while (path.size() > 1 && path.back() == '/') path.pop_back();
  return path;
}

std::string DirectoryOf(const std::string& path) {
  const std::size_t slash = path.rfind('/');
  if (slash == std::string::npos) return ".";
  if (slash == 0) return "/";
  return path.substr(0, slash);
}

}  // namespace

// Appends to the file at path, whichever bytes it holds by then.
class MemoryFileSystem::AppendToMemory : public AppendFile {
 public:
  AppendToMemory(MemoryFileSystem& files, std::string path) : files_(files), path_(std::move(path)) {}
  bool Append(std::string_view bytes) override {
    if (files_.failure_ != WriteOutcome::Written) return false;
    files_.files_[path_].append(bytes);
    return true;
  }

 private:
  MemoryFileSystem& files_;
  std::string path_;
};

MemoryFileSystem::MemoryFileSystem() { directories_.insert("."); }

void MemoryFileSystem::AddDirectory(const std::string& path) {
  for (std::string at = Trimmed(path); directories_.insert(at).second && at != "/" && at != ".";) {
    at = DirectoryOf(at);
  }
}

void MemoryFileSystem::Put(const std::string& path, std::string bytes) {
  AddDirectory(DirectoryOf(path));
  files_[path] = std::move(bytes);
}

void MemoryFileSystem::Remove(const std::string& path) { files_.erase(path); }

bool MemoryFileSystem::Exists(const std::string& path) const { return files_.count(path) != 0; }

std::string MemoryFileSystem::Contents(const std::string& path) const {
  const auto file = files_.find(path);
  return file == files_.end() ? "" : file->second;
}

bool MemoryFileSystem::CanCreate(const std::string& path) const {
  return directories_.count(DirectoryOf(path)) != 0 && directories_.count(Trimmed(path)) == 0;
}

bool MemoryFileSystem::IsDirectory(const std::string& path) { return directories_.count(Trimmed(path)) != 0; }

std::vector<std::string> MemoryFileSystem::ListFiles(const std::string& directory) {
  std::vector<std::string> names;
  const std::string wanted = Trimmed(directory);
  for (const auto& [path, bytes] : files_) {
    if (DirectoryOf(path) == wanted) names.push_back(path.substr(path.rfind('/') + 1));
  }
  return names;
}

std::optional<std::string> MemoryFileSystem::ReadFile(const std::string& path, std::size_t maxBytes) {
  const auto file = files_.find(path);
  if (file == files_.end()) return std::nullopt;
  return file->second.substr(0, maxBytes);
}

std::optional<RecordFile> MemoryFileSystem::ReadRecords(const std::string& path, std::size_t recordSize,
                                                        std::size_t maxRecords) {
  const auto file = files_.find(path);
  if (file == files_.end() || recordSize == 0) return std::nullopt;
  const std::size_t held = file->second.size() / recordSize;
  const std::size_t read = std::min(held, maxRecords);
  return RecordFile{file->second.substr(0, read * recordSize),
                    static_cast<long>(std::min<std::size_t>(held, LONG_MAX))};
}

WriteOutcome MemoryFileSystem::WriteFileAtomically(const std::string& path, std::string_view bytes) {
  if (!CanCreate(path)) return WriteOutcome::Failed;
  if (failure_ != WriteOutcome::Written) return failure_;
  files_[path] = std::string(bytes);
  return WriteOutcome::Written;
}

std::unique_ptr<AppendFile> MemoryFileSystem::OpenForAppend(const std::string& path) {
  if (!CanCreate(path)) return nullptr;
  files_[path];
  return std::make_unique<AppendToMemory>(*this, path);
}

}  // namespace quelm::testing
