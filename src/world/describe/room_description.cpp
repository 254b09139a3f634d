/*
 * Describes the current room after each sentence and lists what is in sight. DescribeRoom chooses
 * the full description, the heading with the lists, nothing, or the darkness message, and then
 * records the room as described and visited. Each listed item is one counted line, with a pause
 * when the page is full. DescribeRoomAfresh forgets the last described room, so the next
 * description treats the room as newly entered.
 */
#include "world/describe/room_description.h"

#include <algorithm>
#include <vector>

#include "game/game.h"
#include "world/describe/message_printer.h"
#include "world/verb_table.h"

namespace quelm {
namespace {

// Lists the nouns at where; path holds the containers being listed around it, so that a chain
// of containers that leads back to itself is listed once and never followed round.
void ListNounsOnPath(Game& game, int where, int level, std::vector<int>& path) {
  const World& world = game.world;
  // An empty place writes nothing and is not put on the path.
  if (world.ContentsCount(where) < 1) return;
  path.push_back(where);
  for (int n = kFirstNoun; n <= world.state.lastNoun; ++n) {
    const NounRecord& noun = world.Noun(n);
    // A noun already on the path is a container being listed around this one, so it is skipped.
    if (noun.location != where || std::find(path.begin(), path.end(), n) != path.end()) continue;
    game.PauseIfPageFull();
    game.out.Write(std::string(2 * static_cast<std::size_t>(level), ' '));
    game.out.Write(noun.shortDescription);
    if (level == 1 && noun.positionText != "none") game.out.Write(" (" + noun.positionText.str() + ")");
    if (level > 1) game.out.Write(" (in the " + world.NameOf(where).str() + ")");
    game.out.BlankLine();
    game.CountLine();
    // Only open nouns have their contents listed, one level deeper and indented two more spaces.
    if (world.Noun(n).isOpen) ListNounsOnPath(game, n, level + 1, path);
  }
  path.pop_back();
}

void WriteHeading(Game& game) { game.out.WriteLine("<< " + game.world.Room(game.world.state.currentRoom).name.str() + " >>"); }

void ListRoomContents(Game& game) {
  const ObjectId room = game.world.state.currentRoom;
  ListNouns(game, room, 1);
  ListCreatures(game, room);
}

}  // namespace

void ListNouns(Game& game, int where, int level) {
  std::vector<int> path;
  ListNounsOnPath(game, where, level, path);
}

void ListCreatures(Game& game, int where) {
  const World& world = game.world;
  for (int c = kFirstCreature; c <= world.state.lastCreature; ++c) {
    if (world.Creature(c).location != where) continue;
    game.PauseIfPageFull();
    game.out.WriteLine("  " + world.Creature(c).shortDescription.str());
    game.CountLine();
  }
}

void DescribeRoomAfresh(Game& game) {
  // Not a room: no room counts as shown.
  constexpr ObjectId kNoRoomDescribed = 3000;
  game.world.state.lastDescribedRoom = kNoRoomDescribed;
  DescribeRoom(game);
}

void DescribeRoom(Game& game) {
  World& world = game.world;
  GameState& state = world.state;
  // firstVisit is recomputed only on a move, so it keeps its value while the player stays in the
  // room.
  const bool moved = state.currentRoom != state.lastDescribedRoom;
  if (moved) state.firstVisit = !world.Room(state.currentRoom).visited;

  if (!world.RoomIsLit()) {
    // A light requirement of 1 gets the pitch-black message; any other unlit room gets the general
    // one.
    game.out.WriteLine(world.Room(state.currentRoom).lightRequirement == 1
                           ? "It is pitch black. You can see nothing, not even your hands."
                           : "For some reason, you can't see anything here.");
  } else {
    const Word& verb = game.parser.command.verbWord;
    const bool look = verb == "L" || verb == "LOOK";
    // A lit room prints nothing unless the player looked, typed a direction verb or moved.
    if (look || IsDirectionVerb(verb) || moved) {
      if (look || state.firstVisit || (moved && state.verboseMode)) {
        // In the full description the heading appears only with a transcript on, but two page
        // lines are counted either way.
        if (game.out.transcriptOn) WriteHeading(game);
        game.out.page.Count(2);
        PrintText(game, TextKind::RoomDescription, state.currentRoom);
        ListRoomContents(game);
      } else if ((moved || world.Room(state.currentRoom).visited) && !state.verboseMode) {
        WriteHeading(game);
        game.out.page.Count(2);
        ListRoomContents(game);
      }
    }
  }
  // This is set even in darkness, so the next call does not count the same room as moved into.
  state.lastDescribedRoom = state.currentRoom;
  world.Room(state.currentRoom).visited = true;
}

}  // namespace quelm
