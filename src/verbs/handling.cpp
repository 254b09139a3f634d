#include "verbs/handling.h"

#include <string>

#include "base/text_helpers.h"
#include "game/game.h"
#include "parser/noun_resolution.h"
#include "verbs/special_move.h"
#include "world/describe/message_printer.h"
#include "world/thing_words.h"

namespace quelm {
namespace {

// The thing being handled and the sentence's words around it.
struct Handling {
  Game& game;
  ObjectId id;
  std::string word;  // the word the player used for it, lower case
  std::string_view noun;
  std::string_view preposition;
};

using Reply = void (*)(const Handling&);

// One of the five thing-handling verbs: its flag, its text and its replies. CHANGE_LOCATIONS
// has no flag: every noun answers as if it had one.
struct HandlingVerb {
  bool allInObjectToo;          // TURN, PUSH and PULL refuse ALL as the object as well
  bool objectStandsInForNoun;   // PLAY and CHANGE_LOCATIONS: a noun naming nothing gives way to the object
  bool NounRecord::*flag;       // null: no flag
  TextKind text;                // shown when the noun has the flag and the text
  Reply notANoun;
  Reply flagSetNoText;
  Reply flagNotSet;
};

void Say(const Handling& h, const std::string& text) { h.game.out.WriteLine(text); }

std::string TypedVerb(const Handling& h) { return h.game.parser.command.typedVerb.str(); }

void PlayedForAWhile(const Handling& h) {
  Say(h, "You play with the " + h.word + " for a while. Nothing significant happens.");
}

// Touching a creature: it answers by its temper, and a person by his or her pronoun.
void PushCreature(const Handling& h) {
  const CreatureRecord& creature = h.game.world.Creature(h.id);
  const int gender = creature.GenderIndex();
  const std::string pronoun = kPronounObject[gender];
  if (gender == 0 && creature.isHostile) {
    Say(h, "The " + h.word + " growls and snaps at your hand as you reach toward it.");
  } else if (gender == 0) {
    Say(h, "The " + h.word + " makes a pleasant sound as you pat it gently on the head.");
  } else if (creature.isHostile) {
    Say(h, "The " + h.word + " scowls and pushes your hand away as you reach toward " + pronoun + ".");
  } else {
    Say(h, "The " + h.word + " smiles as your hand touches " + pronoun + ".");
  }
}

// A light source that cannot be turned is switched on by TURN ON and off by any other TURN.
void TurnUnturnable(const Handling& h) {
  if (h.game.world.Noun(h.id).isLightSource) {
    if (h.preposition == "ON") LightThing(h.game, h.noun);
    else ExtinguishThing(h.game, h.noun);
    return;
  }
  Say(h, "You can't seem to turn the " + h.word + ".");
}

const HandlingVerb kTurn = {
    true, false, &NounRecord::isTurnable, TextKind::TurnDescription,
    [](const Handling& h) { Say(h, "I don't know how to turn the " + h.word); },
    [](const Handling& h) { Say(h, "Turning the " + h.word + " doesn't seem to accomplish anything."); },
    TurnUnturnable,
};

const HandlingVerb kPush = {
    true, false, &NounRecord::isPushable, TextKind::PushDescription,
    [](const Handling& h) {
      if (h.game.world.IsCreature(h.id)) PushCreature(h);
      else Say(h, "Nothing happens when you touch the " + h.word);
    },
    [](const Handling& h) { Say(h, "The " + h.word + " cleverly ignores your touch."); },
    [](const Handling& h) { Say(h, "The " + h.word + " cleverly resists your touch."); },
};

const HandlingVerb kPull = {
    true, false, &NounRecord::isPullable, TextKind::PullDescription,
    [](const Handling& h) { Say(h, "Pulling the " + h.word + " doesn't seem possible."); },
    [](const Handling& h) {
      Say(h, "Pulling the " + h.word + " doesn't seem to affect " + ItThemWord(h.game.world, h.id) + " any.");
    },
    [](const Handling& h) { Say(h, "Pulling on the " + h.word + " doesn't seem to work."); },
};

const HandlingVerb kPlay = {
    false, true, &NounRecord::isPlayable, TextKind::PlayDescription,
    [](const Handling& h) { Say(h, "Playing with the " + h.word + " doesn't make much sense!"); },
    PlayedForAWhile,
    PlayedForAWhile,
};

const HandlingVerb kChangeLocations = {
    false, true, nullptr, TextKind::None,
    [](const Handling& h) { Say(h, "To \"" + TypedVerb(h) + "\" the " + h.word + " doesn't make much sense!"); },
    [](const Handling& h) {
      Say(h, "You " + TypedVerb(h) + " the " + h.word + " for a while. Nothing significant happens.");
    },
    nullptr,  // no flag, so never reached
};

bool HasFlag(const World& world, const HandlingVerb& verb, int id) {
  return verb.flag == nullptr || world.Noun(id).*verb.flag;
}

void HandleThing(Game& game, const HandlingVerb& verb, std::string_view noun, std::string_view preposition,
                 std::string_view object) {
  World& world = game.world;
  if (noun == "ALL" || (verb.allInObjectToo && object == "ALL")) {
    game.out.WriteLine("Not everything at once - one at a time!");
    return;
  }
  ObjectId id = ResolveNoun(game, noun);
  const Word objectWord = game.parser.command.objectWord;
  if (verb.objectStandsInForNoun && id == 0 && !objectWord.empty()) {
    noun = objectWord;
    id = ResolveNoun(game, noun);
  }
  const Handling h{game, id, LowerCase(noun), noun, preposition};
  if (!world.IsPresent(id)) {
    Say(h, "I see no " + h.word + " here.");
  } else if (!world.IsNoun(id)) {
    verb.notANoun(h);
  } else if (SpecialMoveApplies(world, id) && HasFlag(world, verb, id)) {
    SpecialMove(game, world.Room(world.state.currentRoom).specialDestination);
  } else if (!HasFlag(world, verb, id)) {
    verb.flagNotSet(h);
  } else if (verb.text != TextKind::None && HasText(world, verb.text, id)) {
    PrintText(game, verb.text, id);
    game.out.BlankLine();
  } else {
    verb.flagSetNoText(h);
  }
}

}  // namespace

void TurnThing(Game& game, std::string_view noun, std::string_view preposition, std::string_view object) {
  HandleThing(game, kTurn, noun, preposition, object);
}

void PushThing(Game& game, std::string_view noun, std::string_view preposition, std::string_view object) {
  HandleThing(game, kPush, noun, preposition, object);
}

void PullThing(Game& game, std::string_view noun, std::string_view preposition, std::string_view object) {
  HandleThing(game, kPull, noun, preposition, object);
}

void PlayThing(Game& game, std::string_view noun) { HandleThing(game, kPlay, noun, "", ""); }

void ChangeLocations(Game& game, std::string_view noun) { HandleThing(game, kChangeLocations, noun, "", ""); }

void SayMagicWord(Game& game) {
  Word& typedVerb = game.parser.command.typedVerb;
  typedVerb = Normalise(typedVerb);
  const RoomRecord& room = game.world.Room(game.world.state.currentRoom);
  if (room.specialKeyNoun == 0 && room.specialDestination != 0) {
    SpecialMove(game, room.specialDestination);
    return;
  }
  game.out.WriteLine("\"" + typedVerb.str() + "\" is a great word, but it doesn't seems to have any effect here.");
}

}  // namespace quelm
