/*
 * Answers TELL and ASK with fixed replies. Both resolve the partner and the subject, refuse ALL,
 * then reply by what the partner is: a thing, a creature of gender 0, or any other creature.
 * Nothing in the world changes, and only the wording differs between telling and asking.
 */
#include "verbs/conversation.h"

#include <string>

#include "base/text_helpers.h"
#include "game/game.h"
#include "parser/noun_resolution.h"

namespace quelm {
namespace {

enum class Talk { Tell, Ask };

// What talking and asking share: the partner and the subject, resolved, then shown in lower case.
struct Conversation {
  ObjectId partner = 0;
  std::string noun;
  std::string object;
};

Conversation StartConversation(Game& game, std::string_view noun, std::string_view object) {
  Conversation c;
  c.partner = ResolveNoun(game, noun);
  // The subject is resolved too, but its id is dropped; only its lower-cased word is used in the
  // replies.
  ResolveNoun(game, object);
  c.noun = LowerCase(noun);
  c.object = LowerCase(object);
  return c;
}

void ReplyAsThing(Game& game, Talk talk, const std::string& noun) {
  if (talk == Talk::Tell) {
    game.out.WriteLine("Talking with the " + noun + " is kind of silly, since the ");
    game.out.WriteLine(noun + " can't talk back!");
  } else {
    game.out.WriteLine("Asking the " + noun + " questions is kind of silly, since the ");
    game.out.WriteLine(noun + " can't answer back!");
  }
}

void ReplyAsPersonToTell(Game& game, const Conversation& c) {
  const std::string opening = "You spend a few minutes in pleasant conversation with the " + c.noun;
  // Without a subject the opening line ends the sentence; with one, a second line names it.
  if (c.object.empty()) {
    game.out.WriteLine(opening + ".");
  } else {
    game.out.WriteLine(opening);
    game.out.WriteLine("chatting about the " + c.object + ".");
  }
  game.out.WriteLine("However, you don't learn anything that you didn't already know.");
}

void ReplyAsPersonToAsk(Game& game, const Conversation& c) {
  // ASK needs a subject, while TELL does not.
  if (c.object.empty()) {
    game.out.WriteLine("You must ask the " + c.noun + " ABOUT something!");
    return;
  }
  game.out.WriteLine("The " + c.noun + " tells you all about the " + c.object + ", but the " + c.noun);
  game.out.WriteLine("isn't exactly a fountain of knowledge and you don't learn");
  game.out.WriteLine("anything that you didn't already know.");
}

void Converse(Game& game, Talk talk, std::string_view noun, std::string_view object) {
  const Conversation c = StartConversation(game, noun, object);
  // This is tested on the lower-cased words, so both TELL ALL and ASK X ABOUT ALL end here.
  if (c.noun == "all" || c.object == "all") {
    game.out.WriteLine("You can only talk with one person at a time about one subject at a time!");
    return;
  }
  // Anything that is not a creature gets the thing reply, worded for TELL or for ASK.
  if (!game.world.IsCreature(c.partner)) return ReplyAsThing(game, talk, c.noun);
  // A creature of gender 0 stays silent whether it is told or asked.
  if (game.world.Creature(c.partner).gender == 0) {
    game.out.WriteLine("The " + c.noun + " just listens to you, but remains strangely silent.");
    return;
  }
  if (talk == Talk::Tell) ReplyAsPersonToTell(game, c);
  else ReplyAsPersonToAsk(game, c);
}

}  // namespace

void TalkTo(Game& game, std::string_view noun, std::string_view object) { Converse(game, Talk::Tell, noun, object); }

void AskAbout(Game& game, std::string_view noun, std::string_view object) { Converse(game, Talk::Ask, noun, object); }

}  // namespace quelm
