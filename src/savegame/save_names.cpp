#include "savegame/save_names.h"

#include <algorithm>

namespace quelm {
namespace {

// Only these could lead elsewhere: a separator of directories or of a drive, and characters a
// file name on the disk should never hold. A name that started with "." is already empty.
bool CouldLeaveDirectory(char c) {
  const auto code = static_cast<unsigned char>(c);
  return c == '/' || c == '\\' || c == ':' || code < 0x20 || code >= 0x7F;
}

}  // namespace

SaveName MakeSaveName(std::string_view typed) { return MakeFileName(typed, kSaveExtension); }

SaveName MakeFileName(std::string_view typed, std::string_view extension) {
  std::string_view name = typed.substr(0, typed.find('.'));
  name = name.substr(0, std::min(name.size(), kSaveNameLength));
  if (name.empty()) return {SaveNameKind::Abort, ""};
  if (std::any_of(name.begin(), name.end(), CouldLeaveDirectory)) return {SaveNameKind::Refused, ""};
  return {SaveNameKind::Usable, std::string(name) + std::string(extension)};
}

}  // namespace quelm
