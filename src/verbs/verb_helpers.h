#pragma once
// Small helpers shared by the verb handlers and the parser.

namespace quelm {

class World;

// "is" or "are" for a noun by its plural flag; "is" for anything else.
const char* IsAreWord(const World& world, int id);
// "it" or "them", the same way.
const char* ItThemWord(const World& world, int id);
// Takes a noun out of every placement made by PUT, and frees the nouns placed relative to it.
void ClearPosition(World& world, int noun);

}  // namespace quelm
