#pragma once
// PrintText: the only way author-written texts reach the screen. It finds the text by kind and
// number, reads its lines from the description file, fills in the placeholders and writes the
// lines with paging.

#include <string_view>

#include "base/text.h"
#include "world/world.h"

namespace quelm {

struct Game;

void PrintText(Game& game, TextKind kind, int number);
// The same, by the kind's keyword ("ROOM_DESCR", "MESSAGE", ...); another keyword finds no text.
void PrintText(Game& game, std::string_view kind, int number);

// Fills in the placeholders of one line: #VAR n#, #CTR n#, then the six word placeholders.
Line FillPlaceholders(Game& game, const Line& line);

}  // namespace quelm
