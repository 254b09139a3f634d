/*
 * Every verb handler here except SCRIPT and UNSCRIPT writes the one refusal line through the
 * file-local CannotDoThat and changes no game state. Their parameters are left unnamed because
 * nothing reads them. ScriptVerb and UnscriptVerb instead pass the game's output to
 * StartTranscript and StopTranscript. Each definition keeps the signature its header declares, so
 * a caller that dispatches by verb treats a placeholder exactly like a finished handler.
 */
#include "verbs/pending_verbs.h"

#include "console/transcript.h"
#include "driver/game.h"

namespace quelm {
namespace {
// Lives in an unnamed namespace, so only this file sees it; it writes one line to game.out and
// touches nothing else.
void CannotDoThat(Game& game) { game.out.WriteLine("Sorry, you can't do that...."); }
}  // namespace

void ShowInventory(Game& game) { CannotDoThat(game); }
void Take(Game& game, std::string_view) { CannotDoThat(game); }
void TakeAll(Game& game) { CannotDoThat(game); }
void Wear(Game& game, std::string_view) { CannotDoThat(game); }
void WearAll(Game& game) { CannotDoThat(game); }
void DropOrRemove(Game& game, std::string_view) { CannotDoThat(game); }
void DropAll(Game& game) { CannotDoThat(game); }
void RemoveAll(Game& game) { CannotDoThat(game); }

// The noun, preposition and object all go unread; the sentence's shape makes no difference to the
// reply.
void Put(Game& game, std::string_view, std::string_view, std::string_view) { CannotDoThat(game); }
void Throw(Game& game, std::string_view, std::string_view, std::string_view) { CannotDoThat(game); }

void OpenThing(Game& game, std::string_view, std::string_view, std::string_view) { CannotDoThat(game); }
void CloseThing(Game& game, std::string_view) { CannotDoThat(game); }
void LockThing(Game& game, std::string_view, std::string_view, std::string_view) { CannotDoThat(game); }
void UnlockThing(Game& game, std::string_view, std::string_view, std::string_view) { CannotDoThat(game); }

void Attack(Game& game, std::string_view, std::string_view, std::string_view) { CannotDoThat(game); }
void Fire(Game& game, std::string_view, std::string_view, std::string_view) { CannotDoThat(game); }

void TurnThing(Game& game, std::string_view, std::string_view, std::string_view) { CannotDoThat(game); }
void PushThing(Game& game, std::string_view, std::string_view, std::string_view) { CannotDoThat(game); }
void PullThing(Game& game, std::string_view, std::string_view, std::string_view) { CannotDoThat(game); }
void PlayThing(Game& game, std::string_view) { CannotDoThat(game); }
void ChangeLocations(Game& game, std::string_view) { CannotDoThat(game); }
void SayMagicWord(Game& game) { CannotDoThat(game); }
void LightThing(Game& game, std::string_view) { CannotDoThat(game); }
void ExtinguishThing(Game& game, std::string_view) { CannotDoThat(game); }
void EatThing(Game& game, std::string_view) { CannotDoThat(game); }
void DrinkThing(Game& game, std::string_view) { CannotDoThat(game); }
void ReadThing(Game& game, std::string_view) { CannotDoThat(game); }
void ExamineThing(Game& game, std::string_view) { CannotDoThat(game); }

void SaveVerb(Game& game) { CannotDoThat(game); }
void RestoreVerb(Game& game) { CannotDoThat(game); }
// These two are the only handlers here with an effect, and they act on game.out alone, never on
// the world.
void ScriptVerb(Game& game) { StartTranscript(game.out); }
void UnscriptVerb(Game& game) { StopTranscript(game.out); }

}  // namespace quelm
