#pragma once
// The debug trace of the command interpreter, printed while the adventure's flag 0 was set when
// RunCommands began. Numbers are written in decimal without leading blanks.

#include <cstdint>
#include <string_view>

namespace quelm {

class GameOutput;
struct CommandRecord;

// On entry: the words and numbers of the call, and the set about to be tried.
void TraceEntry(GameOutput& out, std::string_view verb, std::string_view noun, std::string_view object, int set,
                int nounId, int objectId, int firstCommand, int lastCommand);
// A command whose words match, about to be evaluated.
void TraceConsidering(GameOutput& out, int command, const CommandRecord& record);
// "NOT ", without a line end: the token line follows on the same line.
void TraceNot(GameOutput& out);
void TraceToken(GameOutput& out, int token, int parameterCount, std::int16_t p1, std::int16_t p2);
void TraceOr(GameOutput& out);
void TraceRedirect(GameOutput& out, std::string_view verb, std::string_view noun, std::string_view object, int set,
                   int firstCommand, int lastCommand);
void TracePassage(GameOutput& out, int direction, int opposite, int room, int linked);

}  // namespace quelm
