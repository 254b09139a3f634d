/*
 * Wraps the base in-memory file system so that writes fail on cue. Atomic writes check the outcome
 * set by FailWrites before passing on to the base. Each appended file is wrapped in FailingAppend,
 * which reads that same outcome at every Append, so a failure cued after opening still applies.
 */
#include "support/memory_file_system.h"

namespace quelm::testing {

// An appended file that fails once writes do, even when it was opened before.
class MemoryFileSystem::FailingAppend : public AppendFile {
 public:
  FailingAppend(const MemoryFileSystem& files, std::unique_ptr<AppendFile> file)
      : files_(files), file_(std::move(file)) {}
  bool Append(std::string_view bytes) override {
    // Checking the cue first means a failing append never reaches the wrapped file, so its bytes
    // stay unchanged.
    return files_.failure_ == WriteOutcome::Written && file_->Append(bytes);
  }

 private:
  const MemoryFileSystem& files_;
  std::unique_ptr<AppendFile> file_;
};

std::string MemoryFileSystem::Contents(const std::string& path) const {
  const std::string* content = Content(path);
  return content ? *content : "";
}

WriteOutcome MemoryFileSystem::WriteFileAtomically(const std::string& path, std::string_view bytes) {
  // A path that cannot be created fails before the cue is consulted.
  if (!CanCreate(path)) return WriteOutcome::Failed;
  if (failure_ != WriteOutcome::Written) return failure_;
  return quelm::MemoryFileSystem::WriteFileAtomically(path, bytes);
}

std::unique_ptr<AppendFile> MemoryFileSystem::OpenForAppend(const std::string& path) {
  std::unique_ptr<AppendFile> file = quelm::MemoryFileSystem::OpenForAppend(path);
  if (!file) return nullptr;
  return std::make_unique<FailingAppend>(*this, std::move(file));
}

}  // namespace quelm::testing
