// The interpreter of the adventure's own commands: picks the set of the verb or the addressee,
// tries every command of it whose words match, and evaluates its token list (conditions joined
// by AND and OR, NOT, then actions) until an action ends the command, the set or the turn, or
// redirects the sentence to another set.

#include "metacmd/run_commands.h"

#include <string>

#include "metacmd/command_sets.h"
#include "metacmd/redirection.h"
#include "metacmd/token_context.h"
#include "metacmd/token_table.h"
#include "metacmd/trace.h"

namespace quelm {
namespace {

// A chain of redirections that comes back to a set it has already entered would go round for
// ever; one call follows at most this many.
constexpr int kMostRedirections = 700;

enum class CommandEnd { NextCommand, EndSet, Redirect };

// Token position k (1 to 30); positions beyond the list read as 0.
std::int16_t TokenAt(const CommandRecord& record, int k) {
  return k >= 1 && k <= kTokenCount ? record.tokens[k - 1] : 0;
}

bool WordMatches(const Word& commandWord, const Word& sentenceWord) {
  return commandWord == "ANY" || commandWord == sentenceWord;
}

bool CommandMatches(const CommandRecord& record, const TokenContext& t) {
  return record.verbNumber < 2000 && WordMatches(record.objectWord, t.object) && WordMatches(record.nounWord, t.noun) &&
         WordMatches(record.verbWord, t.verb);
}

// Evaluates one command's token list. Conditions before the first OR are joined by AND; from the
// condition before an OR on, the alternatives (each the conditions up to the next OR, joined by
// AND) are all evaluated and decided when the next action is reached: A OR B C is A or (B and C).
CommandEnd EvaluateTokens(TokenContext& t, const CommandRecord& record) {
  GameOutput& out = t.game.out;
  bool ok = true, orPending = false, orAccumulated = false, groupOk = true, setEnded = false;
  int k = 1;
  while (ok && k <= kTokenCount) {
    int token = TokenAt(record, k);
    const bool negate = token == kTokenNot;
    if (negate) {
      if (t.tracing) TraceNot(out);
      if (++k > kTokenCount) break;
      token = TokenAt(record, k);
    }
    const TokenRow& row = TokenRowFor(token);
    const int n = static_cast<int>(row.params.size());
    if (n > 0) t.p1 = TokenAt(record, k + 1);
    if (n > 1) t.p2 = TokenAt(record, k + 2);
    if (t.tracing) TraceToken(out, token, n, t.p1, t.p2);
    t.token = token;
    const TokenResult result = row.perform(t, ok);
    if (result.flow == ActionFlow::EndList) break;
    if (result.flow == ActionFlow::Redirect) return CommandEnd::Redirect;
    if (result.flow == ActionFlow::EndSet) setEnded = true;
    ok = negate ? !result.ok : result.ok;

    k += n + 1;
    const int next = TokenAt(record, k);
    if (orPending) {
      groupOk = ok && groupOk;
      ok = true;
      if (next > kTokenOr) {  // an action decides the alternatives
        ok = orAccumulated || groupOk;
        orPending = false;
        orAccumulated = false;
      }
    }
    if (next == kTokenOr) {
      if (t.tracing) TraceOr(out);
      orAccumulated = orAccumulated || (orPending ? groupOk : ok);
      orPending = true;
      ok = true;
      groupOk = true;
      ++k;
    }
  }
  return setEnded ? CommandEnd::EndSet : CommandEnd::NextCommand;
}

// Tries the commands of the set, and of the sets that redirections lead to.
void RunSet(TokenContext& t, int set) {
  World& world = t.world();
  CommandRange range = CommandsOf(world, set);
  int redirections = 0;
  for (int c = range.first; c <= range.last; ++c) {
    const CommandRecord& record = *CommandNumbered(world, c);
    if (!CommandMatches(record, t)) continue;
    if (t.tracing) TraceConsidering(t.game.out, c, record);
    t.command = c;
    const CommandEnd end = EvaluateTokens(t, record);
    if (end == CommandEnd::EndSet) return;
    if (end == CommandEnd::NextCommand) continue;
    if (++redirections > kMostRedirections) return;
    const std::optional<int> target = Redirect(t);
    if (!target || LastCommandOf(world, *target) < 0) return;
    if (t.tracing) {
      TraceRedirect(t.game.out, t.verb, t.noun, t.object, *target, FirstCommandOf(world, *target),
                    LastCommandOf(world, *target));
    }
    range = CommandsOf(world, *target);
    c = range.first - 1;
  }
}

}  // namespace

void RunCommands(Game& game, int set, Word& verb, Word& noun, Word& object) {
  TokenContext context{game, verb, noun, object};
  context.tracing = game.world.state.flags[0];
  if (context.tracing) {
    const ParsedCommand& sentence = game.parser.command;
    TraceEntry(game.out, verb, noun, object, set, sentence.nounId, sentence.objectId, FirstCommandOf(game.world, set),
               LastCommandOf(game.world, set));
  }
  RunSet(context, set);
}

}  // namespace quelm
