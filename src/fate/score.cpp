#include "fate/score.h"

#include "driver/game.h"

namespace quelm {
// Placeholder until fate lands.
void Resurrect(Game&) {}
std::int16_t ComputeScore(const World&) { return 0; }
void ShowScore(Game&) {}
}  // namespace quelm
