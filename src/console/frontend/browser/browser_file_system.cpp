#include "console/frontend/browser/browser_file_system.h"

#include <emscripten.h>

#include "console/frontend/browser/page_bridge.h"

namespace quelm {

BrowserFileSystem& BrowserFileSystem::Instance() {
  static BrowserFileSystem files;
  return files;
}

// The browser's storage first: a save that did not reach it is not made, so closing the page
// right after a save loses nothing and a full storage refuses the save.
WriteOutcome BrowserFileSystem::WriteFileAtomically(const std::string& path, std::string_view bytes) {
  if (!CanCreate(path)) return WriteOutcome::Failed;
  switch (page::StoreFile(path.c_str(), bytes.data(), bytes.size())) {
    case 0: return MemoryFileSystem::WriteFileAtomically(path, bytes);
    case 1: return WriteOutcome::DiskFull;
    default: return WriteOutcome::Failed;
  }
}

bool BrowserFileSystem::RemoveFile(const std::string& path) {
  page::RemoveFile(path.c_str());
  return MemoryFileSystem::RemoveFile(path);
}

void BrowserFileSystem::Appended(const std::string& path, std::string_view bytes) {
  page::Appended(path.c_str(), bytes.data(), bytes.size());
}

}  // namespace quelm

extern "C" EMSCRIPTEN_KEEPALIVE void quelm_put_file(const char* path, const char* bytes, int size) {
  quelm::BrowserFileSystem::Instance().PutFile(path, std::string(bytes, static_cast<std::size_t>(size > 0 ? size : 0)));
}
