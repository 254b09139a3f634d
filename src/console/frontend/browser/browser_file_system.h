#pragma once
// The browser's files: the game's files as the player chose them, in memory, and the saved
// games, also kept in the browser's storage before the game goes on. The page puts the files
// in place before the game starts (quelm_put_file) and reads the printer's file as it grows.

#include "base/memory_file_system.h"

namespace quelm {

class BrowserFileSystem : public MemoryFileSystem {
 public:
  // The one instance, which the page fills before the game starts.
  static BrowserFileSystem& Instance();

  WriteOutcome WriteFileAtomically(const std::string& path, std::string_view bytes) override;
  bool RemoveFile(const std::string& path) override;

 protected:
  void Appended(const std::string& path, std::string_view bytes) override;
};

}  // namespace quelm
