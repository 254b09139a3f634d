#include "verbs/dispatcher.h"

#include <span>
#include <string>

#include "base/text_helpers.h"
#include "console/transcript.h"
#include "fate/score.h"
#include "game/game.h"
#include "parser/noun_resolution.h"
#include "savegame/save_game.h"
#include "verbs/conversation.h"
#include "verbs/doors.h"
#include "verbs/fighting.h"
#include "verbs/handling.h"
#include "verbs/movement.h"
#include "verbs/putting.h"
#include "verbs/refusal.h"
#include "verbs/taking.h"
#include "world/verb_table.h"

namespace quelm {
namespace {

// The sentence's words, copied: a handler may change the parsed sentence the words came from
// (QUIT replaces the verb word), and the words handed on must stay as they were.
struct Words {
  Word verb, noun, preposition, object;
};

using Handler = void (*)(Game&, const Words&);

struct VerbRow {
  std::string_view verb;
  Handler handler;
};

// Verbs that need no noun, tested right after the score.
constexpr VerbRow kVerbsWithoutNoun[] = {
    {"INVENTORY", [](Game& g, const Words&) { ShowInventory(g); }},
    {"HELP", [](Game& g, const Words&) { ShowHelp(g); }},
    {"WAIT", [](Game& g, const Words&) { WaitTurn(g); }},
    {"SCRIPT", [](Game& g, const Words&) { StartTranscript(g.out); }},
    {"UNSCRIPT", [](Game& g, const Words&) { StopTranscript(g.out); }},
    {"YELL", [](Game& g, const Words&) { Yell(g); }},
};

// Settings and verbs that go to their handlers with or without a noun, tested after the exits.
constexpr VerbRow kSettingsAndFreeVerbs[] = {
    {"VERBOSE", [](Game& g, const Words&) { g.world.state.verboseMode = true; }},
    {"BRIEF", [](Game& g, const Words&) { g.world.state.verboseMode = false; }},
    {"QUIT", [](Game& g, const Words&) { ConfirmQuit(g); }},
    {"ATTACK", [](Game& g, const Words& w) { Attack(g, w.noun, w.preposition, w.object); }},
    {"FIRE", [](Game& g, const Words& w) { Fire(g, w.noun, w.preposition, w.object); }},
    {"SAVE", [](Game& g, const Words&) { SaveGame(g); }},
    {"RESTORE", [](Game& g, const Words&) { RestoreGame(g); }},
    {"MAGIC_WORD", [](Game& g, const Words&) { SayMagicWord(g); }},
};

void ExamineIfLit(Game& game, const Words& w) {
  if (game.world.RoomIsLit()) {
    ExamineThing(game, w.noun);
  } else if (game.world.Room(game.world.state.currentRoom).lightRequirement == 1) {
    game.out.WriteLine("It is pitch black.  You can examine nothing, not even your hands.");
  } else {
    game.out.WriteLine("For some reason, you can't see or examine anything here.");
  }
}

// Verbs that need a noun; reached only when the sentence has one.
constexpr VerbRow kVerbsWithNoun[] = {
    {"GET", [](Game& g, const Words& w) { w.noun == "ALL" ? TakeAll(g) : Take(g, w.noun); }},
    {"WEAR", [](Game& g, const Words& w) { w.noun == "ALL" ? WearAll(g) : Wear(g, w.noun); }},
    {"DROP", [](Game& g, const Words& w) { w.noun == "ALL" ? DropAll(g) : DropOrRemove(g, w.noun); }},
    {"REMOVE", [](Game& g, const Words& w) { w.noun == "ALL" ? RemoveAll(g) : DropOrRemove(g, w.noun); }},
    {"PUT", [](Game& g, const Words& w) { Put(g, w.noun, w.preposition, w.object); }},
    {"THROW", [](Game& g, const Words& w) { Throw(g, w.noun, w.preposition, w.object); }},
    {"TELL", [](Game& g, const Words& w) { TalkTo(g, w.noun, w.object); }},
    {"ASK", [](Game& g, const Words& w) { AskAbout(g, w.noun, w.object); }},
    {"OPEN", [](Game& g, const Words& w) { OpenThing(g, w.noun, w.preposition, w.object); }},
    {"CLOSE", [](Game& g, const Words& w) { CloseThing(g, w.noun); }},
    {"LOCK", [](Game& g, const Words& w) { LockThing(g, w.noun, w.preposition, w.object); }},
    {"UNLOCK", [](Game& g, const Words& w) { UnlockThing(g, w.noun, w.preposition, w.object); }},
    {"DRINK", [](Game& g, const Words& w) { DrinkThing(g, w.noun); }},
    {"EAT", [](Game& g, const Words& w) { EatThing(g, w.noun); }},
    {"READ", [](Game& g, const Words& w) { ReadThing(g, w.noun); }},
    {"EXAMINE", ExamineIfLit},
    {"TURN", [](Game& g, const Words& w) { TurnThing(g, w.noun, w.preposition, w.object); }},
    {"PUSH", [](Game& g, const Words& w) { PushThing(g, w.noun, w.preposition, w.object); }},
    {"PULL", [](Game& g, const Words& w) { PullThing(g, w.noun, w.preposition, w.object); }},
    {"PLAY", [](Game& g, const Words& w) { PlayThing(g, w.noun); }},
    {"CHANGE_LOCATIONS", [](Game& g, const Words& w) { ChangeLocations(g, w.noun); }},
    {"LIGHT", [](Game& g, const Words& w) { LightThing(g, w.noun); }},
    {"EXTINGUISH", [](Game& g, const Words& w) { ExtinguishThing(g, w.noun); }},
};

// Runs the handler of the verb's row, if the table has one.
bool RunFrom(std::span<const VerbRow> table, Game& game, const Words& w) {
  for (const VerbRow& row : table) {
    if (row.verb == w.verb) {
      row.handler(game, w);
      return true;
    }
  }
  return false;
}

// A door named as the object that is not here: the sentence is given up before any verb runs.
bool IsAbsentDoorObject(Game& game, const Words& w) {
  if (w.object != "DOOR" && w.object != "DOORS") return false;
  const ObjectId door = ResolveNoun(game, w.object);
  return door == 0 || !game.world.IsPresent(door);
}

// Straight to the screen: this refusal is never copied to the printer.
void RefuseAbsentDoor(Game& game, const Words& w) {
  game.console.Show("To " + LowerCase(w.verb) + " the " + LowerCase(w.noun) + " " + LowerCase(w.preposition) +
                    " the " + LowerCase(w.object) + " suddenly seems rather useless,\r\n");
  game.console.Show("so you decide not to after all.\r\n");
}

bool AsksForScore(const Words& w) { return w.verb == "SCORE" || (w.verb == "SHOW" && w.noun == "SCORE"); }

bool AsksForExits(const Words& w) {
  return w.verb == "LIST_EXITS" || (w.noun == "EXITS" && (w.verb == "SHOW" || w.verb == "LIST"));
}

}  // namespace

void DispatchVerb(Game& game, std::string_view verb, std::string_view noun, std::string_view preposition,
                  std::string_view object) {
  const Words w{verb, noun, preposition, object};
  if (IsAbsentDoorObject(game, w)) return RefuseAbsentDoor(game, w);
  if (IsDirectionVerb(w.verb)) return Move(game, w.verb);
  if (w.verb == "LOOK") {
    // The room description that follows this sentence then gives the full text.
    game.world.Room(game.world.state.currentRoom).visited = false;
    return;
  }
  if (AsksForScore(w)) return ShowScore(game);
  if (RunFrom(kVerbsWithoutNoun, game, w)) return;
  if (AsksForExits(w)) return ListExits(game);
  if (RunFrom(kSettingsAndFreeVerbs, game, w)) return;
  if (w.noun.empty()) {
    game.out.WriteLine("You need to specify a noun!");
    return;
  }
  if (RunFrom(kVerbsWithNoun, game, w)) return;
  if (!w.verb.empty()) CannotDoThat(game);
}

}  // namespace quelm
