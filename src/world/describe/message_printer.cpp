/*
 * Prints author-written texts. PrintText looks up a text's first record and line count, reads each
 * record from the description file, fills in its placeholders and writes it, pausing when the page
 * is full. Number placeholders come from the world's variables and counters. Word placeholders
 * come from the last parsed command.
 */
#include "world/describe/message_printer.h"

#include <functional>

#include "base/text_helpers.h"
#include "game/game.h"
#include "parser/noun_resolution.h"
#include "world/describe/room_description.h"

namespace quelm {
namespace {

bool IsNumberText(std::string_view text) {
  if (text.empty()) return false;
  for (char c : text) {
    if (c < '0' || c > '9') return false;
  }
  return true;
}

// Fills in every well-formed "#VAR n#" (or "#CTR n#") of the line: n is one or two digits
// naming 0..50. A malformed marker is left as it stands and the search goes on after it.
void FillNumberPlaceholders(Line& line, std::string_view marker, const std::function<int(int)>& value) {
  const std::string filled = std::string(marker) + "#";
  std::size_t from = 0;
  for (std::size_t p; (p = line.view().find(marker, from)) != std::string_view::npos;) {
    std::string text = line.str();
    std::string_view digits = std::string_view(text).substr(p + marker.size(), 2);
    // A '#' as the second character means a one-digit index, so "7#" keeps only "7".
    if (digits.size() == 2 && digits[1] == '#') digits = digits.substr(0, 1);
    const std::size_t close = p + marker.size() + digits.size();
    if (!IsNumberText(digits) || std::stoi(std::string(digits)) > 50 || close >= text.size() || text[close] != '#') {
      from = p + 1;
      continue;
    }
    const int index = std::stoi(std::string(digits));
    // Erasing the digits leaves the bare marker with '#', which ReplaceAll swaps for the value.
    // For example, "#VAR12#" with variable 12 at 5 becomes "5".
    text.erase(p + marker.size(), digits.size());
    line = text;
    ReplaceAll(filled, NumberText(value(index)), line, false);
    // The search restarts from the front because the replacement changed the line's length and
    // positions.
    from = 0;
  }
}

void PrintTextLines(Game& game, DescriptionRef ref) {
  // Records first to first+count-1 are read in order, and a count of zero or less prints nothing.
  // The page pause comes before each line.
  for (long i = 0; i < ref.count; ++i) {
    game.PauseIfPageFull();
    Line line = game.descriptions.ReadRecord(long{ref.first} + i);
    game.out.WriteLine(FillPlaceholders(game, line));
    game.CountLine();
  }
}

}  // namespace

Line FillPlaceholders(Game& game, const Line& original) {
  Line line = original;
  const World& world = game.world;
  FillNumberPlaceholders(line, "#VAR", [&](int n) { return world.Variable(n); });
  FillNumberPlaceholders(line, "#CTR", [&](int n) { return world.Counter(n); });
  // Word placeholders are looked for only when the line has a '$', so the noun is resolved only
  // then.
  if (Contains(line, "$")) {
    const ParsedCommand& command = game.parser.command;
    const Word adjective = world.AdjectiveOf(ResolveNoun(game, command.nounWord));
    ReplaceAll("$ADJECTIVE$", adjective, line, true);
    ReplaceAll("$PREPOSITION$", command.prepositionWord, line, true);
    ReplaceAll("$NOUN$", command.nounWord, line, true);
    ReplaceAll("$VERB$", command.typedVerb, line, true);
    ReplaceAll("$OBJECT$", command.objectWord, line, true);
    ReplaceAll("$NAME$", game.parser.addresseeName, line, false);
  }
  return line;
}

void PrintText(Game& game, TextKind kind, int number) {
  World& world = game.world;
  const DescriptionRef ref = world.TextRef(kind, number);
  const bool thingKind = kind == TextKind::CreatureDescription || IsNounTextKind(kind);
  // A text with no first record falls back to a short description, but only for the noun and
  // creature description kinds. Any other kind gets the apology.
  if (ref.first <= 0) {
    if (thingKind && world.IsNoun(number)) game.out.WriteLine(world.Noun(number).shortDescription);
    else if (thingKind && world.IsCreature(number)) game.out.WriteLine(world.Creature(number).shortDescription);
    else game.out.WriteLine("Sorry, I can't describe that.");
  } else {
    PrintTextLines(game, ref);
  }
  // Describing an open container shows what is in it.
  if (IsNounTextKind(kind) && world.IsNoun(number) && world.Noun(number).isOpen) ListNouns(game, number, 2);
}

void PrintText(Game& game, std::string_view kind, int number) { PrintText(game, TextKindFromKeyword(kind), number); }

}  // namespace quelm
