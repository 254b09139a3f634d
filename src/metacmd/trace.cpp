/*
 * Formats the command interpreter's debug trace and writes each event as text to GameOutput, with
 * numbers converted by std::to_string. TraceNot writes without a line end, so the TraceToken line
 * that follows continues the same output line. Only TraceEntry's first line quotes the words. The
 * other functions print words bare.
 */
#include "metacmd/trace.h"

#include <string>

#include "console/game_output.h"
#include "world/records.h"

namespace quelm {
namespace {

std::string Quoted(std::string_view word) { return "\"" + std::string(word) + "\""; }
std::string Numeral(int value) { return std::to_string(value); }

}  // namespace

void TraceEntry(GameOutput& out, std::string_view verb, std::string_view noun, std::string_view object, int set,
                int nounId, int objectId, int firstCommand, int lastCommand) {
  // Quoted is joined straight after "Verb" with no blank, so the verb TAKE and the noun LAMP give
  // For  Verb"TAKE"  Noun "LAMP"  Object "...".
  out.WriteLine("For  Verb" + Quoted(verb) + "  Noun " + Quoted(noun) + "  Object " + Quoted(object));
  out.WriteLine("For  Verb# or Name#=" + Numeral(set) + "  Noun#=" + Numeral(nounId) + "  Object#=" + Numeral(objectId));
  out.WriteLine("Verb#= " + Numeral(set) + "  StartIndex= " + Numeral(firstCommand) + " EndIndex= " + Numeral(lastCommand));
}

void TraceConsidering(GameOutput& out, int command, const CommandRecord& record) {
  out.BlankLine();
  out.WriteLine("Considering CMD #" + Numeral(command) + " " + record.verbWord.str() + " " + record.nounWord.str() +
                " " + record.objectWord.str());
}

void TraceNot(GameOutput& out) { out.Write("NOT "); }

// parameterCount controls which of p1 and p2 are printed. Values past the count are ignored, so
// callers can pass anything for unused slots.
void TraceToken(GameOutput& out, int token, int parameterCount, std::int16_t p1, std::int16_t p2) {
  std::string line = "Token #" + Numeral(token) + " " + Numeral(parameterCount) + " parameters ";
  if (parameterCount > 0) line += Numeral(p1) + " ";
  if (parameterCount > 1) line += Numeral(p2) + " ";
  out.WriteLine(line + " ");
}

void TraceOr(GameOutput& out) { out.WriteLine("OR"); }

void TraceRedirect(GameOutput& out, std::string_view verb, std::string_view noun, std::string_view object, int set,
                   int firstCommand, int lastCommand) {
  out.WriteLine("Re-Directing to " + std::string(verb) + " " + std::string(noun) + " " + std::string(object));
  out.WriteLine("Verb# = " + Numeral(set) + "  Start = " + Numeral(firstCommand) + "  End = " + Numeral(lastCommand));
}

void TracePassage(GameOutput& out, int direction, int opposite, int room, int linked) {
  out.WriteLine("Direction   = " + Numeral(direction));
  out.WriteLine("Opposite    = " + Numeral(opposite));
  out.WriteLine("Target Room = " + Numeral(room));
  out.WriteLine("Linked Room = " + Numeral(linked));
}

}  // namespace quelm
