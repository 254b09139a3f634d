/*
 * Joins the five groups of action rows into one table, indexed by token minus kFirstAction and
 * built once on the first lookup, then runs tokens through it. A token with no handler lets the
 * command continue.
 */
#include "metacmd/actions.h"

#include <array>
#include <initializer_list>

namespace quelm {
namespace {

using ActionTable = std::array<ActionHandler, kLastAction - kFirstAction + 1>;

ActionTable BuildActionTable() {
  ActionTable table{};
  for (std::span<const ActionRow> group :
       {MovingActions(), StateActions(), ScreenActions(), EndingActions(), PassageActions()}) {
    for (const ActionRow& row : group) {
      // Rows outside the action range are skipped, and a later row for the same token replaces an
      // earlier one.
      if (row.token >= kFirstAction && row.token <= kLastAction) table[row.token - kFirstAction] = row.perform;
    }
  }
  return table;
}

}  // namespace

ActionHandler ActionHandlerFor(int token) {
  static const ActionTable kTable = BuildActionTable();
  if (token < kFirstAction || token > kLastAction) return nullptr;
  return kTable[token - kFirstAction];
}

ActionFlow PerformAction(TokenContext& context, int token) {
  ActionHandler perform = ActionHandlerFor(token);
  return perform ? perform(context) : ActionFlow::Continue;
}

}  // namespace quelm
