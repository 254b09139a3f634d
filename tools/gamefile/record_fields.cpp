/*
 * Holds the field tables for rooms, nouns and creatures, their starting and filler records, and
 * the name lists for text keys, exits and genders. Each table is a function-local static array
 * built on the first call. The span returned views that static storage, so it stays valid for the
 * program's life. Rows are walked in the order listed, and each row pairs a JSON key, the way its
 * value is read or written, and the record member it goes into.
 */
#include "gamefile/record_fields.h"

#include <array>

namespace quelm::gamefile {

std::span<const RecordField<RoomRecord>> RoomFields() {
  using R = RoomRecord;
  // The array size must equal the number of rows given; a larger size would leave rows with an
  // empty key and a null member.
  static const std::array<RecordField<R>, 12> kFields = {{
      {"name", FieldKind::Text, &R::name},
      {"specialVerb", FieldKind::Word, &R::specialVerb},
      {"specialWords", FieldKind::WordList, &R::specialWords},
      {"specialDestination", FieldKind::Room, &R::specialDestination},
      {"visited", FieldKind::Bool, &R::visited},
      {"specialKeyNoun", FieldKind::Noun, &R::specialKeyNoun},
      {"hasDoor", FieldKind::Bool, &R::hasDoor},
      {"points", FieldKind::Number, &R::points},
      {"lightRequirement", FieldKind::Light, &R::lightRequirement},
      {"endsGame", FieldKind::Bool, &R::endsGame},
      {"winsGame", FieldKind::Bool, &R::winsGame},
      {"killsPlayer", FieldKind::Bool, &R::killsPlayer},
  }};
  return kFields;
}

std::span<const RecordField<NounRecord>> NounFields() {
  using N = NounRecord;
  static const std::array<RecordField<N>, 32> kFields = {{
      {"name", FieldKind::Word, &N::name},
      {"shortDescription", FieldKind::Text, &N::shortDescription},
      {"adjective", FieldKind::Word, &N::adjective},
      {"isPlural", FieldKind::Bool, &N::isPlural},
      {"positionText", FieldKind::Text, &N::positionText},
      {"hasPlacedThings", FieldKind::Bool, &N::hasPlacedThings},
      {"placedRelativeTo", FieldKind::Noun, &N::placedRelativeTo},
      {"synonyms", FieldKind::WordList, &N::synonyms},
      {"location", FieldKind::Place, &N::location},
      {"weight", FieldKind::Number, &N::weight},
      {"size", FieldKind::Number, &N::size},
      {"keyNoun", FieldKind::Noun, &N::keyNoun},
      {"isPushable", FieldKind::Bool, &N::isPushable},
      {"isPullable", FieldKind::Bool, &N::isPullable},
      {"isTurnable", FieldKind::Bool, &N::isTurnable},
      {"isPlayable", FieldKind::Bool, &N::isPlayable},
      {"isReadable", FieldKind::Bool, &N::isReadable},
      {"isOn", FieldKind::Bool, &N::isOn},
      {"isOpenable", FieldKind::Bool, &N::isOpenable},
      {"isOpen", FieldKind::Bool, &N::isOpen},
      {"isLockable", FieldKind::Bool, &N::isLockable},
      {"isLocked", FieldKind::Bool, &N::isLocked},
      {"isEdible", FieldKind::Bool, &N::isEdible},
      {"isWearable", FieldKind::Bool, &N::isWearable},
      {"isDrinkable", FieldKind::Bool, &N::isDrinkable},
      {"isPoisonous", FieldKind::Bool, &N::isPoisonous},
      {"isMovable", FieldKind::Bool, &N::isMovable},
      {"isLightSource", FieldKind::Bool, &N::isLightSource},
      {"canShoot", FieldKind::Bool, &N::canShoot},
      {"shotsLeft", FieldKind::Number, &N::shotsLeft},
      {"points", FieldKind::Number, &N::points},
      {"winsGameWhenTaken", FieldKind::Bool, &N::winsGameWhenTaken},
  }};
  return kFields;
}

std::span<const RecordField<CreatureRecord>> CreatureFields() {
  using C = CreatureRecord;
  static const std::array<RecordField<C>, 14> kFields = {{
      {"name", FieldKind::Word, &C::name},
      {"shortDescription", FieldKind::Text, &C::shortDescription},
      {"adjective", FieldKind::Word, &C::adjective},
      {"synonyms", FieldKind::WordList, &C::synonyms},
      {"followsPlayer", FieldKind::Bool, &C::followsPlayer},
      {"location", FieldKind::Room, &C::location},
      {"killingNoun", FieldKind::Noun, &C::killingNoun},
      {"isHostile", FieldKind::Bool, &C::isHostile},
      {"points", FieldKind::Number, &C::points},
      {"timesAttacked", FieldKind::Number, &C::timesAttacked},
      {"attacksTolerated", FieldKind::Number, &C::attacksTolerated},
      {"turnsTolerated", FieldKind::Number, &C::turnsTolerated},
      {"turnsTogether", FieldKind::Number, &C::turnsTogether},
      {"gender", FieldKind::Gender, &C::gender},
  }};
  return kFields;
}

RoomRecord DefaultRoom() { return RoomRecord{}; }

NounRecord DefaultNoun() {
  // Unlike a room, a noun starts with a one-blank adjective and the position text "none", so these
  // are what an entry gets when it leaves them out.
  NounRecord noun;
  noun.adjective = " ";
  noun.positionText = "none";
  return noun;
}

CreatureRecord DefaultCreature() {
  CreatureRecord creature;
  // A creature gets the same one-blank adjective as a noun; the creature table has no position
  // text field.
  creature.adjective = " ";
  return creature;
}

RoomRecord UnusedRoom() {
  // An unused record is the default with the name "none", so filler differs from a fresh entry
  // only in its name.
  RoomRecord room = DefaultRoom();
  room.name = "none";
  return room;
}

NounRecord UnusedNoun() {
  NounRecord noun = DefaultNoun();
  noun.name = "none";
  return noun;
}

CreatureRecord UnusedCreature() {
  CreatureRecord creature = DefaultCreature();
  creature.name = "none";
  return creature;
}

std::span<const TextField<RoomTexts>> RoomTextFields() {
  // Each text key names the DescriptionRef member that receives the text's reference and the
  // TextKind the text is filed under.
  static constexpr std::array<TextField<RoomTexts>, 3> kFields = {{
      {"description", &RoomTexts::description, TextKind::RoomDescription},
      {"help", &RoomTexts::help, TextKind::Help},
      {"special", &RoomTexts::special, TextKind::Special},
  }};
  return kFields;
}

std::span<const TextField<NounTexts>> NounTextFields() {
  static constexpr std::array<TextField<NounTexts>, 6> kFields = {{
      {"description", &NounTexts::description, TextKind::NounDescription},
      {"push", &NounTexts::push, TextKind::PushDescription},
      {"pull", &NounTexts::pull, TextKind::PullDescription},
      {"text", &NounTexts::text, TextKind::Text},
      {"turn", &NounTexts::turn, TextKind::TurnDescription},
      {"play", &NounTexts::play, TextKind::PlayDescription},
  }};
  return kFields;
}

std::span<const std::string_view> ExitNames() {
  // Index i names exit i of the record, so "north" is exit 0.
  static constexpr std::array<std::string_view, kExitCount> kNames = {
      "north", "south", "east", "west", "northeast", "northwest",
      "southeast", "southwest", "up", "down", "enter", "exit",
  };
  return kNames;
}

std::span<const std::string_view> GenderNames() {
  // The index is the stored value: "thing" is 0, "female" 1 and "male" 2.
  static constexpr std::array<std::string_view, 3> kNames = {"thing", "female", "male"};
  return kNames;
}

}  // namespace quelm::gamefile
