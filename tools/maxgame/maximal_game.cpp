/*
 * Builds, as nlohmann JSON, a game whose room, noun, creature, message, question and command
 * tables are filled to the counts below, and the lines a player types into it. Rooms sit on a
 * 15-column grid linked by compass exits. Nouns, creatures and commands derive their words, places
 * and message numbers from their index, so the session can work out where each thing started
 * without reading the JSON back. MaximalSession orders the rooms in a snake, walks to each one
 * with Route and plays Visit there, reversing the snake on every second pass until enough lines
 * exist.
 */
#include "maxgame/maximal_game.h"

#include <algorithm>
#include <array>
#include <string_view>

namespace quelm::maxgame {
namespace {

using nlohmann::json;

// The rooms lie on a grid, 15 a row; the player walks it row by row, east and west in turn.
constexpr int kRooms = 298;  // 2..299
constexpr int kNouns = 200;  // 300..499
constexpr int kCreatures = 200;  // 500..699
// 298 rooms at 15 a row give 19 full rows (0..284) and a short last row of 13 rooms (285..297), so
// Rooms and Route check that a grid position holds a room before using it.
constexpr int kColumns = 15;
constexpr int kMessages = 500;
constexpr int kQuestions = 25;
constexpr int kCommandRecords = 700;

int Column(int k) { return k % kColumns; }
int Row(int k) { return k / kColumns; }

// Made-up words no verb, preposition or direction shares: BAKELO, MIRUTA, ...
std::string Word(int i, std::string_view ending) {
  static constexpr std::array<std::string_view, 16> kSyllables = {
      "BA", "KE", "LO", "MI", "RU", "TA", "VE", "ZO", "PI", "DU", "GA", "NE", "SO", "FI", "HU", "JE"};
  // The first syllable comes from i's low four bits and the second from the next four, so indexes
  // 0..255 give distinct words; i = 17 gives KE then KE.
  std::string word(kSyllables[static_cast<std::size_t>(i % 16)]);
  word += kSyllables[static_cast<std::size_t>(i / 16 % 16)];
  word += ending;
  return word;
}
std::string NounWord(int i) { return Word(i, "LO"); }
std::string CreatureWord(int i) { return Word(i, "RAK"); }

// Keys: r0.., n0.., c0.. (appended, not prefixed: GCC 12 warns falsely on "x" + std::string).
std::string Key(char kind, int i) { return std::string(1, kind).append(std::to_string(i)); }
std::string RoomKey(int k) { return Key('r', k); }
std::string NounKey(int i) { return Key('n', i); }
std::string CreatureKey(int i) { return Key('c', i); }

// Every fifth noun is a container, open; the first, carried from the start, is the sack the
// session puts things in.
bool IsContainer(int i) { return i % 5 == 0; }

// Three lines with every placeholder; first names what the text belongs to (at most 40 characters).
json Texts(std::string_view first, int n) {
  // The first line is the given text, a space, n and a full stop.
  return json::array({std::string(first).append(" ").append(std::to_string(n)).append("."),
                      "You said $VERB$ $ADJECTIVE$ $NOUN$ $PREPOSITION$ $OBJECT$.",
                      "Still air; a clock ticks (#VAR1# and #CTR2#), $NAME$."});
}

json Rooms() {
  json rooms = json::array();
  for (int k = 0; k < kRooms; ++k) {
    json exits = json::object();
    auto link = [&](const char* direction, int to) {
      // Drops neighbours past either end of the room range: nothing north of row 0, and nothing
      // south of a room whose southern neighbour would be past 297.
      if (to >= 0 && to < kRooms) exits[direction] = RoomKey(to);
    };
    // East and west are bounded by column, so a row's last room does not link to the next row's
    // first.
    if (Column(k) + 1 < kColumns) link("east", k + 1);
    if (Column(k) > 0) link("west", k - 1);
    link("south", k + kColumns);
    link("north", k - kColumns);
    // Every seventh room gets an up exit that only shows message 1 + k % 500; room 14 shows
    // message 15.
    if (k % 7 == 0) exits["up"] = json{{"message", 1 + k % kMessages}};
    rooms.push_back({{"key", RoomKey(k)},
                     {"name", "Hall " + std::to_string(Row(k)) + "-" + std::to_string(Column(k)) + " of the maze"},
                     {"exits", exits},
                     {"points", k % 10 == 0 ? 1 : 0},
                     {"description", Texts("A hall of the great maze, number", k)},
                     {"help", json::array({"Try taking what you find here."})}});
  }
  return rooms;
}

json Nouns() {
  json nouns = json::array();
  for (int i = 0; i < kNouns; ++i) {
    // Noun i starts in room i, since i < 298, except noun 0, which starts carried; every noun
    // weighs 1 and takes size 1 unless it is a container.
    json noun = {{"key", NounKey(i)},
                 {"name", NounWord(i)},
                 {"adjective", Word(i + 7, "")},
                 {"shortDescription", "a " + Word(i + 7, "") + " " + NounWord(i) + " lies here"},
                 {"synonyms", json::array({NounWord(i), Word(i, "LOS")})},
                 {"location", i == 0 ? json("carried") : json(RoomKey(i % kRooms))},
                 {"isMovable", true},
                 {"weight", 1},
                 {"size", 1},
                 {"points", i % 4 == 0 ? 2 : 0},
                 {"isReadable", i % 3 == 0},
                 {"description", Texts("A thing of the maze, number", i)}};
    if (i % 3 == 0) noun["text"] = Texts("Written on it, line", i);
    if (IsContainer(i)) {
      noun["isOpenable"] = true;
      noun["isOpen"] = true;
      // The carried sack, noun 0, gets size 2 and every other container size 5.
      noun["size"] = i == 0 ? 2 : 5;
      noun["weight"] = 1;
    }
    if (i % 11 == 1) noun["isWearable"] = true;
    if (i % 13 == 2) noun["isLightSource"] = true;
    nouns.push_back(noun);
  }
  return nouns;
}

json Creatures() {
  json creatures = json::array();
  for (int i = 0; i < kCreatures; ++i) {
    // Creature i starts in room (3i + 1) % 298, so creature 0 is in room 1 and creature 99 wraps
    // to room 0; Visit repeats this formula to find them. Only creatures 0 and 1 follow the
    // player.
    creatures.push_back({{"key", CreatureKey(i)},
                         {"name", CreatureWord(i)},
                         {"adjective", "OLD"},
                         {"synonyms", json::array({CreatureWord(i), Word(i, "RAKS")})},
                         {"shortDescription", "The old " + CreatureWord(i) + " watches you."},
                         {"location", RoomKey((i * 3 + 1) % kRooms)},
                         {"followsPlayer", i < 2},
                         {"gender", i % 3},
                         {"description", Texts("A creature of the maze, number", i)}});
  }
  return creatures;
}

json Messages() {
  json messages = json::object();
  // Messages are keyed by their number as a string, "1" to "500".
  for (int m = 1; m <= kMessages; ++m) messages[std::to_string(m)] = Texts("Message", m);
  return messages;
}

json Questions() {
  json questions = json::array();
  for (int q = 1; q <= kQuestions; ++q) {
    questions.push_back({{"question", "What is " + std::to_string(q) + " and " + std::to_string(q) + "?"},
                         {"answer", std::to_string(2 * q)}});
  }
  return questions;
}

// A token with parameters is an array of its name and its parameters; a token without any is
// written as its bare name.
json Tk(std::string_view name, json a) { return json::array({name, std::move(a)}); }
json Tk(std::string_view name, json a, json b) { return json::array({name, std::move(a), std::move(b)}); }
json Tokens(std::initializer_list<json> tokens) { return json(std::vector<json>(tokens)); }

// 700 records: conditions and actions as an author writes them. None asks a question or ends the
// game, so that the session goes on.
json Commands() {
  json commands = json::array();
  int records = 0;
  // records counts against kCommandRecords; a command adds 1 unless a size is given, as the
  // redirect command does with 2.
  auto add = [&](json command, int size = 1) {
    commands.push_back(std::move(command));
    records += size;
  };
  // Tried for every sentence.
  add({{"tokens", Tokens({"IsFirstTurn", Tk("PrintMessage", 1), Tk("TurnCounterOn", 2)})}});
  for (int k = 0; k < 9; ++k) {
    add({{"tokens", Tokens({Tk("AtLocation", RoomKey(k * 31)), "FirstVisitToRoom", Tk("PrintMessage", 2 + k), Tk("AddToVariable", 1, 1)})}});
  }
  // Each noun gets its own flag, 50..249, and its own message, 20..219.
  for (int i = 0; i < kNouns; ++i) {  // 200
    add({{"verb", "EXAMINE"}, {"noun", NounWord(i)},
         {"tokens", Tokens({Tk("ThingPresent", NounKey(i)), Tk("FlagOff", i % 200 + 50), Tk("TurnFlagOn", i % 200 + 50),
                     Tk("PrintMessage", 20 + i)})}});
  }
  for (int i = 0; i < 100; ++i) {
    add({{"verb", "GET"}, {"noun", NounWord(i * 2)},
         {"tokens", Tokens({Tk("ThingInRoom", NounKey(i * 2)), Tk("VariableLT", 2, 30000), Tk("AddToVariable", 2, 1)})}});
  }
  for (int i = 0; i < 50; ++i) {
    add({{"verb", "DROP"}, {"noun", NounWord(i * 4)},
         {"tokens", Tokens({Tk("ThingIsCarried", NounKey(i * 4)), "OR", Tk("ThingIsWorn", NounKey(i * 4)), Tk("PrintMessage", 300 + i)})}});
  }
  for (int i = 0; i < kCreatures; ++i) {  // talking to each creature
    // One command per creature, for any verb, tied to that creature's key under "set".
    add({{"set", CreatureKey(i)}, {"verb", "ANY"},
         {"tokens", Tokens({Tk("ThingPresent", CreatureKey(i)), Tk("PrintMessage", 250 + i % 250), "DoneWithTurn"})}});
  }
  // DUMMY_VERB1 gets the synonyms TALK and CHAT in MaximalGame and redirects to EXAMINE; the
  // session's "talk" lines use it.
  add({{"verb", "DUMMY_VERB1"}, {"tokens", Tokens({"RedirectTo"})}, {"redirect", {{"verb", "EXAMINE"}}}}, 2);
  // The commands before this loop make 1 + 9 + 200 + 100 + 50 + 200 + 2 = 562 records, so this
  // loop adds 138 more, i = 0..137, to reach exactly 700.
  for (int i = 0; records < kCommandRecords; ++i) {
    add({{"verb", i % 2 ? "LOOK" : "INVENTORY"},
         {"tokens", Tokens({Tk("AtLocation", RoomKey(i * 2 % kRooms)), Tk("CounterGT", 2, i), Tk("RandomMessage", 400, 420),
                     Tk("SetVariableTo", 3, i)})}});
  }
  return commands;
}

// The moves from one room to another: along the row first when that room exists, else along the
// column first (the last row is short).
std::vector<std::string> Route(int from, int to) {
  std::vector<std::string> moves;
  auto alongRow = [&] {
    for (; Column(from) < Column(to); ++from) moves.push_back("east");
    for (; Column(from) > Column(to); --from) moves.push_back("west");
  };
  auto alongColumn = [&] {
    for (; Row(from) < Row(to); from += kColumns) moves.push_back("south");
    for (; Row(from) > Row(to); from -= kColumns) moves.push_back("north");
  };
  // Tests whether from's row has a room in to's column. From 296 (row 19, column 11) to 14: 19 *
  // 15 + 14 = 299 is past the last room, so the walk goes north to room 11 first, then east three
  // rooms to 14.
  if (Row(from) * kColumns + Column(to) < kRooms) {
    alongRow();
    alongColumn();
  } else {
    alongColumn();
    alongRow();
  }
  return moves;
}

// What the player does in a room: the noun that started there is handled every way the session
// knows, and the creatures there are talked to.
void Visit(int room, int visit, std::vector<std::string>& lines) {
  // Rooms 0..199 handle the noun that starts in them, rooms 201..297 handle noun room - 200, which
  // starts elsewhere, and room 200 handles noun 0, the sack.
  const int noun = room % kNouns;
  const std::string word = NounWord(noun);
  lines.push_back("examine " + word);
  lines.push_back("get " + word);
  lines.push_back("put " + word + " in " + NounWord(0));
  lines.push_back("get " + word);
  lines.push_back("drop " + word);
  if (IsContainer(noun)) lines.push_back("open " + word);
  for (int c = 0; c < kCreatures; ++c) {
    // Only creatures whose starting room, by the Creatures formula, is this room are addressed.
    if ((c * 3 + 1) % kRooms != room) continue;
    // Odd visits give the creature an order, even visits ask it about the room's noun.
    lines.push_back(visit % 2 ? CreatureWord(c) + ", wait" : "ask " + CreatureWord(c) + " about " + word);
  }
  if (visit % 5 == 0) lines.push_back("talk " + word);
  if (visit % 9 == 0) lines.push_back("inventory");
  if (visit % 13 == 0) lines.push_back("look");
}

}  // namespace

json MaximalGame() {
  return {{"name", kBaseName},
          {"start", RoomKey(0)},
          {"treasureRoom", RoomKey(0)},
          {"intro", json::array({"Welcome to the maximal game: every table full.", "Walk, take and talk."})},
          {"questions", Questions()},
          {"messages", Messages()},
          {"verbSynonyms", {{"DUMMY_VERB1", json::array({"TALK", "CHAT"})}}},
          {"rooms", Rooms()},
          {"nouns", Nouns()},
          {"creatures", Creatures()},
          {"commands", Commands()}};
}

std::vector<std::string> MaximalSession(int minimumLines) {
  // Every room in turn, row by row, east along even rows and west along odd ones; then back.
  std::vector<int> order;
  // Rows 0..19; the loop stops once a row would start past the last room, so row 19 holds rooms
  // 285..297.
  for (int row = 0; row * kColumns < kRooms; ++row) {
    std::vector<int> rowRooms;
    for (int k = row * kColumns; k < std::min(kRooms, (row + 1) * kColumns); ++k) rowRooms.push_back(k);
    if (row % 2) std::reverse(rowRooms.begin(), rowRooms.end());
    order.insert(order.end(), rowRooms.begin(), rowRooms.end());
  }
  std::vector<std::string> lines = {"", "look"};  // the introduction's pause, then a look round
  int at = 0;
  // The count is checked only before each visit, so the result can exceed minimumLines by one
  // visit's moves and actions.
  for (int visit = 0; static_cast<int>(lines.size()) < minimumLines; ++visit) {
    const std::size_t step = static_cast<std::size_t>(visit) % order.size();
    // Visits 0..297 follow the snake forward and visits 298..595 follow it backward, so every pass
    // starts in the room where the previous one ended and its first Route is empty.
    const bool back = visit / order.size() % 2 == 1;
    const int to = back ? order[order.size() - 1 - step] : order[step];
    for (const std::string& move : Route(at, to)) lines.push_back(move);
    at = to;
    Visit(at, visit, lines);
  }
  return lines;
}

}  // namespace quelm::maxgame
