// READ and EXAMINE: the author's texts for a thing. Declared in handling.h.

#include <string>

#include "base/text_helpers.h"
#include "game/game.h"
#include "parser/noun_resolution.h"
#include "verbs/handling.h"
#include "world/describe/message_printer.h"
#include "world/thing_words.h"

namespace quelm {

// ALL is refused before any lookup. A present readable noun shows its Text. A present thing that
// cannot be read, including any creature, gets an apology and is then described through
// ExamineThing.
void ReadThing(Game& game, std::string_view noun) {
  if (noun == "ALL") {
    game.out.WriteLine("Not everything at once - one at a time!");
    return;
  }
  const World& world = game.world;
  const ObjectId id = ResolveNoun(game, noun);
  const std::string word = LowerCase(noun);
  if (!world.IsPresent(id)) {
    game.out.WriteLine("The " + word + " " + IsAreWord(world, id) + " not here -- which makes " +
                       ItThemWord(world, id) + " difficult to read!");
  } else if (world.IsNoun(id) && world.Noun(id).isReadable) {
    PrintText(game, TextKind::Text, id);
  } else {
    // Creatures are never readable.
    game.out.WriteLine("It is somewhat difficult to read the " + word + "...let me try to describe " +
                       ItThemWord(world, id) + ".");
    // ExamineThing decides by the parsed command's noun word and number, not by this argument, so
    // it describes whatever the sentence named; word only fills its messages.
    ExamineThing(game, word);
  }
}

// Decided by the sentence's own noun word and number; the argument only gives the word shown.
void ExamineThing(Game& game, std::string_view noun) {
  const World& world = game.world;
  const ParsedCommand& command = game.parser.command;
  const std::string word = LowerCase(noun);
  const ObjectId here = world.state.currentRoom;
  if (command.nounWord == "ALL") {
    game.out.WriteLine("Not everything at once! Pick one thing at a time!");
  } else if (command.nounWord == "DOOR" && world.LocationOf(command.nounId) != here) {
    game.out.WriteLine(world.Room(here).hasDoor ? "It looks like a solid, locked door."
                                                : "The doors here all look pretty much like doors.");
  } else if (command.nounId == 0 || world.IsNoun(command.nounId)) {
    // A carried noun is described even if IsPresent would not count it.
    if (world.LocationOf(command.nounId) == kCarried || world.IsPresent(command.nounId)) {
      PrintText(game, TextKind::NounDescription, command.nounId);
    } else {
      game.out.WriteLine("I see no " + word + " here.");
    }
  } else if (const ObjectId c = ResolveCreature(game, word); world.Creature(c).location == here) {
    PrintText(game, TextKind::CreatureDescription, c);
  } else {
    game.out.WriteLine("The " + word + " isn't here.");
  }
}

}  // namespace quelm
