#include "world/loader.h"

#include "driver/game.h"

namespace quelm {
std::optional<LoadError> ReadGameFiles(const GameDirectory&, std::string_view, World&, DescriptionFile&) {
  return LoadError{"", "not built yet"};
}
void LoadGame(Game&) {}
}  // namespace quelm
