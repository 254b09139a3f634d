#pragma once
// Moving between rooms by the thirteen direction verbs, and the list of exits.

#include <string_view>

namespace quelm {

struct Game;
class World;

void Move(Game& game, std::string_view direction);
void ListExits(Game& game);
// Every creature in fromRoom that follows the player goes to toRoom.
void MoveFollowers(World& world, int fromRoom, int toRoom);

}  // namespace quelm
