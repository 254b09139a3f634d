#pragma once
// The built-in verbs whose handlers have not landed yet. Each one answers "Sorry, you can't do
// that...." for now; when a handler lands, its one function here is replaced by the real one
// (or by a call to it, for the verbs handled outside the verbs: saving and the transcript).

#include <string_view>

namespace quelm {

struct Game;

// Taking, dropping, wearing and the inventory.
void ShowInventory(Game& game);
void Take(Game& game, std::string_view noun);
void TakeAll(Game& game);
void Wear(Game& game, std::string_view noun);
void WearAll(Game& game);
void DropOrRemove(Game& game, std::string_view noun);
void DropAll(Game& game);
void RemoveAll(Game& game);

// Putting and throwing.
void Put(Game& game, std::string_view noun, std::string_view preposition, std::string_view object);
void Throw(Game& game, std::string_view noun, std::string_view preposition, std::string_view object);

// Doors and containers.
void OpenThing(Game& game, std::string_view noun, std::string_view preposition, std::string_view object);
void CloseThing(Game& game, std::string_view noun);
void LockThing(Game& game, std::string_view noun, std::string_view preposition, std::string_view object);
void UnlockThing(Game& game, std::string_view noun, std::string_view preposition, std::string_view object);

// Fighting.
void Attack(Game& game, std::string_view noun, std::string_view preposition, std::string_view object);
void Fire(Game& game, std::string_view noun, std::string_view preposition, std::string_view object);

// Handling verbs.
void TurnThing(Game& game, std::string_view noun, std::string_view preposition, std::string_view object);
void PushThing(Game& game, std::string_view noun, std::string_view preposition, std::string_view object);
void PullThing(Game& game, std::string_view noun, std::string_view preposition, std::string_view object);
void PlayThing(Game& game, std::string_view noun);
void ChangeLocations(Game& game, std::string_view noun);
void SayMagicWord(Game& game);
void LightThing(Game& game, std::string_view noun);
void ExtinguishThing(Game& game, std::string_view noun);
void EatThing(Game& game, std::string_view noun);
void DrinkThing(Game& game, std::string_view noun);
void ReadThing(Game& game, std::string_view noun);
void ExamineThing(Game& game, std::string_view noun);

// Verbs handled by other subsystems, reached through these so that their own functions never
// clash with a placeholder: SAVE and RESTORE (saved games, still to come), SCRIPT and UNSCRIPT
// (the transcript).
void SaveVerb(Game& game);
void RestoreVerb(Game& game);
void ScriptVerb(Game& game);
void UnscriptVerb(Game& game);

}  // namespace quelm
