/*
 * Text-printing entry points: they print nothing and return lines unchanged.
 */
#include "world/message_printer.h"

#include "driver/game.h"

namespace quelm {
void PrintText(Game&, TextKind, int) {}
void PrintText(Game&, std::string_view, int) {}
Line FillPlaceholders(Game&, const Line& line) { return line; }
}  // namespace quelm
