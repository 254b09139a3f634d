#pragma once
// Death and resurrection, the score, and the score report.

#include <cstdint>

namespace quelm {

struct Game;
class World;

// Offers to bring a dead player back; on return playerDead says whether the player stays dead.
void Resurrect(Game& game);
std::int16_t ComputeScore(const World& world);
// The dead or won banner where it applies, then the report of rooms, score, saves and restores.
void ShowScore(Game& game);

}  // namespace quelm
