#pragma once
// The game's files in memory, as the browser keeps them, with what tests need besides: the
// content of a file as text, and writes that fail on cue. Paths are as the game names them
// ("/game/HALL.DA1").

#include <memory>
#include <string>

#include "base/memory_file_system.h"

namespace quelm::testing {

class MemoryFileSystem : public quelm::MemoryFileSystem {
 public:
  // The file's bytes; empty when there is none.
  std::string Contents(const std::string& path) const;
  // From now on every write, atomic or appended, fails with this outcome (Written: none fails).
  void FailWrites(WriteOutcome outcome) { failure_ = outcome; }

  WriteOutcome WriteFileAtomically(const std::string& path, std::string_view bytes) override;
  std::unique_ptr<AppendFile> OpenForAppend(const std::string& path) override;

 private:
  class FailingAppend;
  WriteOutcome failure_ = WriteOutcome::Written;
};

}  // namespace quelm::testing
