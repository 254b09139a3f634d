#pragma once
// The action tokens 92 to 171, kept in groups by what they act on; each group gives one row per
// token, and the rows together make the table that PerformAction looks a token up in.

#include <span>

#include "metacmd/token_context.h"

namespace quelm {

struct ActionRow {
  int token;
  ActionHandler perform;
};

std::span<const ActionRow> MovingActions();   // the player, things and followers
std::span<const ActionRow> StateActions();    // flags, counters, variables, score, doors
std::span<const ActionRow> ScreenActions();   // texts, lists, pauses, sounds and questions
std::span<const ActionRow> EndingActions();   // ending the command, the set, the turn or the game
std::span<const ActionRow> PassageActions();  // changing the map

// The handler of an action token; nothing for a number that is no action or has no row.
ActionHandler ActionHandlerFor(int token);

}  // namespace quelm
