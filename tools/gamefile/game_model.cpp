/*
 * Connects a TextSlot to the description reference the world keeps for it. A room or noun slot's
 * index picks an entry in the room or noun text-field table. That entry supplies the TextKind for
 * reading and the member pointer for writing. The intro reference lives in GameState as a start
 * and a line count.
 */
#include "gamefile/game_model.h"

#include "gamefile/record_fields.h"

namespace quelm::gamefile {
namespace {

TextKind KindOf(const TextSlot& slot) {
  switch (slot.group) {
    case TextSlot::Intro: return TextKind::Intro;
    case TextSlot::Message: return TextKind::Message;
    // slot.index is used unchecked as an index into the field table, so it must be below that
    // table's size.
    case TextSlot::Room: return RoomTextFields()[slot.index].kind;
    case TextSlot::Noun: return NounTextFields()[slot.index].kind;
    case TextSlot::Creature: return TextKind::CreatureDescription;
  }
  return TextKind::None;
}

}  // namespace

DescriptionRef GetTextRef(const World& world, const TextSlot& slot) { return world.TextRef(KindOf(slot), slot.number); }

void SetTextRef(World& world, const TextSlot& slot, DescriptionRef ref) {
  switch (slot.group) {
    case TextSlot::Intro:
      world.state.introStart = ref.first;
      world.state.introLines = ref.count;
      break;
    case TextSlot::Message: world.messages[slot.number] = ref; break;
    // The member pointer from the field table picks which of the room's text references is
    // overwritten.
    case TextSlot::Room: world.RoomTextRefs(slot.number).*(RoomTextFields()[slot.index].member) = ref; break;
    case TextSlot::Noun: world.NounTextRefs(slot.number).*(NounTextFields()[slot.index].member) = ref; break;
    case TextSlot::Creature: world.CreatureTextRef(slot.number) = ref; break;
  }
}

}  // namespace quelm::gamefile
