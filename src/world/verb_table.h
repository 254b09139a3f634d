#pragma once
// The 106 built-in verbs. A verb's index is its number throughout a compiled game: the order of
// the synonym lines in the index file and the command-set index of meta-commands. Indices 1 to
// 13 are the direction verbs; the fifty spare verbs are stored interleaved.

#include <array>
#include <string_view>

namespace quelm {

inline constexpr int kLastVerbIndex = 105;

inline constexpr std::array<std::string_view, kLastVerbIndex + 1> kVerbTable = {
    "ANY", "NORTH", "SOUTH", "EAST",
    "WEST", "SOUTHEAST", "SOUTHWEST", "NORTHEAST",
    "NORTHWEST", "UP", "DOWN", "ENTER",
    "EXIT", "SPECIAL", "THROW", "OPEN",
    "CLOSE", "LOCK", "UNLOCK", "LOOK",
    "EXAMINE", "CHANGE_LOCATIONS", "READ", "EAT",
    "DRINK", "SCORE", "ATTACK", "WAIT",
    "YELL", "PUT", "QUIT", "TELL",
    "INVENTORY", "GET", "ASK", "TURN",
    "PUSH", "PULL", "PLAY", "LIST",
    "SHOW", "DROP", "LIST_EXITS", "BRIEF",
    "VERBOSE", "SAVE", "RESTORE", "LIGHT",
    "EXTINGUISH", "FIRE", "HELP", "WEAR",
    "REMOVE", "SCRIPT", "UNSCRIPT", "MAGIC_WORD",
    "DUMMY_VERB1", "DUMMY_VERB26", "DUMMY_VERB2", "DUMMY_VERB27",
    "DUMMY_VERB3", "DUMMY_VERB28", "DUMMY_VERB4", "DUMMY_VERB29",
    "DUMMY_VERB5", "DUMMY_VERB30", "DUMMY_VERB6", "DUMMY_VERB31",
    "DUMMY_VERB7", "DUMMY_VERB32", "DUMMY_VERB8", "DUMMY_VERB33",
    "DUMMY_VERB9", "DUMMY_VERB34", "DUMMY_VERB10", "DUMMY_VERB35",
    "DUMMY_VERB11", "DUMMY_VERB36", "DUMMY_VERB12", "DUMMY_VERB37",
    "DUMMY_VERB13", "DUMMY_VERB38", "DUMMY_VERB14", "DUMMY_VERB39",
    "DUMMY_VERB15", "DUMMY_VERB40", "DUMMY_VERB16", "DUMMY_VERB41",
    "DUMMY_VERB17", "DUMMY_VERB42", "DUMMY_VERB18", "DUMMY_VERB43",
    "DUMMY_VERB19", "DUMMY_VERB44", "DUMMY_VERB20", "DUMMY_VERB45",
    "DUMMY_VERB21", "DUMMY_VERB46", "DUMMY_VERB22", "DUMMY_VERB47",
    "DUMMY_VERB23", "DUMMY_VERB48", "DUMMY_VERB24", "DUMMY_VERB49",
    "DUMMY_VERB25", "DUMMY_VERB50",
};

// The index of the first verb of this name; 0 ("ANY") when there is none.
int VerbIndex(std::string_view word);
// A verb name of the table (entries 0 to 105, so "ANY" counts) or the keyword "VERB".
bool IsVerb(std::string_view word);
// One of the thirteen direction verbs, "NORTH" to "SPECIAL".
bool IsDirectionVerb(std::string_view word);

}  // namespace quelm
