// The bytes the builder writes: the index file of a tiny game in full, and fields of each kind
// of record at their offsets.

#include <gtest/gtest.h>

#include "built_game.h"
#include "gamefile/game_builder.h"
#include "support/test_game.h"
#include "world/record_layout.h"

namespace quelm::testing {
namespace {

// Compiles small games in memory with Compile and inspects the bytes of the files in the result.
// These are text files of CRLF-terminated lines, a description file of fixed-size records, and
// binary record files whose fields are read at fixed offsets. Lines and Repeat rebuild expected
// text files, while Int16At and TextAt decode single fields of a record. The last test loads a
// game through TestGame to see text stored as code page 437.
std::string Lines(std::initializer_list<std::string> lines) {
  std::string text;
  for (const auto& line : lines) text += line + "\r\n";
  return text;
}

std::string Repeat(const std::string& text, int times) {
  std::string result;
  for (int i = 0; i < times; ++i) result += text;
  return result;
}

// Reads a little-endian 16-bit value and sign-extends it through int16_t: the bytes 0xFE 0xFF give
// -2, as the creature's turnsTolerated does below.
int Int16At(const std::string& bytes, std::size_t offset) {
  return static_cast<std::int16_t>(static_cast<std::uint8_t>(bytes[offset]) |
                                   (static_cast<std::uint8_t>(bytes[offset + 1]) << 8));
}

// A str[N] field: the length byte and the characters it counts.
std::string TextAt(const std::string& bytes, std::size_t offset) {
  // The length byte is read as unsigned, so counts above 127 are not taken as negative.
  return bytes.substr(offset + 1, static_cast<std::uint8_t>(bytes[offset]));
}

TEST(FileLayout, IndexFileOfATinyGame) {
  auto result = Compile(R"({
    "name": "tiny", "lives": 2,
    "intro": ["Hello."],
    "questions": [{"question": "Why?", "answer": "BECAUSE"}],
    "messages": {"2": ["Two.", "Lines."]},
    "verbSynonyms": {"NORTH": ["FORTH"]},
    "rooms": [{"name": "Hall", "help": ["Help!"]}],
    "nouns": [{"name": "lamp", "location": "carried", "text": ["Made here."]}]
  })");
  ASSERT_TRUE(result.ok());
  EXPECT_EQ(result.baseName, "TINY");
  const std::string header = Lines({"2", "0", "2", "2", "0", "2", "300", "0", "0", "1", "0", "1", "1"});
  // One written question and 24 NONE pairs fill the 25 question slots a game has.
  const std::string questions = Lines({"Why?", "BECAUSE"}) + Repeat(Lines({"NONE", "NONE"}), 24);
  const std::string verbs = Lines({"none", " FORTH "}) + Repeat(Lines({"none"}), 104);
  // Texts in slot order: the intro, message 2, the room's help, the noun's text.
  const std::string messages = Lines({"0", "0", "2", "2"}) + Repeat(Lines({"0", "0"}), 498);
  const std::string room = Lines({"0", "0", "4", "1", "0", "0"});
  const std::string noun = Lines({"0", "0", "0", "0", "0", "0", "5", "1", "0", "0", "0", "0"});
  // The index file is these sections back to back, with a FALSE line between the questions and the
  // verb lists.
  EXPECT_EQ(FileBytes(result, ".DA1"), header + questions + Lines({"FALSE"}) + verbs + messages + room + noun);

  const std::string descriptions = FileBytes(result, ".D$$");
  // Record 0 stays empty and the five text lines take records 1 to 5, giving six records.
  ASSERT_EQ(descriptions.size(), 6 * kDescriptionLineSize);
  EXPECT_EQ(descriptions.substr(0, kDescriptionLineSize), std::string(kDescriptionLineSize, '\0'));
  const char* expected[] = {"Hello.", "Two.", "Lines.", "Help!", "Made here."};
  for (int record = 1; record <= 5; ++record) {
    EXPECT_EQ(TextAt(descriptions, record * kDescriptionLineSize), expected[record - 1]) << record;
  }
  // A game with no creatures, commands, title or instructions gets no file for them at all.
  EXPECT_FALSE(HasFile(result, ".DA4"));
  EXPECT_FALSE(HasFile(result, ".DA5"));
  EXPECT_FALSE(HasFile(result, ".TTL"));
  EXPECT_FALSE(HasFile(result, ".INS"));
}

TEST(FileLayout, RecordFieldsAtTheirOffsets) {
  auto result = Compile(R"({
    "name": "FIELDS",
    "rooms": [{"name": "Hall", "exits": {"south": {"message": 4}, "exit": "yard"}, "lightRequirement": "lamp",
               "killsPlayer": true},
              {"key": "yard", "number": 4, "name": "Yard"}],
    "nouns": [{"key": "lamp", "name": "lamp", "synonyms": ["LAMP", "LANTERN"], "location": "yard",
               "isMovable": true, "winsGameWhenTaken": true}],
    "creatures": [{"name": "cat", "location": "yard", "gender": "female", "turnsTolerated": -2}],
    "commands": [{"verb": "EAT", "noun": "LAMP", "tokens": [["PrintMessage", 4], "DoneWithTurn"]}],
    "title": ["T"], "instructions": ["I", "END OF FILE"]
  })");
  ASSERT_TRUE(result.ok());

  const std::string rooms = FileBytes(result, ".DA2");
  ASSERT_EQ(rooms.size(), 3 * kRoomRecordSize);  // rooms 2, 3 (unused) and 4
  EXPECT_EQ(TextAt(rooms, 0), "Hall");
  // An exit that prints message 4 is stored as 1004 rather than as a room number.
  EXPECT_EQ(Int16At(rooms, 135 + 2), 1004);  // south
  EXPECT_EQ(Int16At(rooms, 135 + 22), 4);    // exit
  // The light requirement names the noun lamp, stored as its number 300, the first noun number.
  EXPECT_EQ(Int16At(rooms, 169), 300);       // lightRequirement
  EXPECT_EQ(rooms[173], 1);                  // killsPlayer
  EXPECT_EQ(TextAt(rooms, kRoomRecordSize), "none");
  // The yard is the third record, room 4, because rooms 2 and 3 come before it.
  EXPECT_EQ(Int16At(rooms, 2 * kRoomRecordSize + 165), 1);  // the yard's contentsCount

  const std::string nouns = FileBytes(result, ".DA3");
  ASSERT_EQ(nouns.size(), kNounRecordSize);
  EXPECT_EQ(TextAt(nouns, 0), "LAMP");
  // A noun without an adjective gets a single blank rather than an empty text.
  EXPECT_EQ(TextAt(nouns, 104), " ");        // no adjective
  EXPECT_EQ(TextAt(nouns, 128), "none");     // positionText
  EXPECT_EQ(nouns[154], 1);                  // hasSynonyms
  // Synonyms are stored as one text with a blank before each word and after the last.
  EXPECT_EQ(TextAt(nouns, 155), " LAMP LANTERN ");
  EXPECT_EQ(Int16At(nouns, 236), 4);         // location
  EXPECT_EQ(nouns[258], 1);                  // isMovable
  EXPECT_EQ(nouns[267], 1);                  // winsGameWhenTaken

  const std::string creatures = FileBytes(result, ".DA4");
  ASSERT_EQ(creatures.size(), kCreatureRecordSize);
  EXPECT_EQ(TextAt(creatures, 0), "CAT");
  EXPECT_EQ(Int16At(creatures, 210), 4);     // location
  EXPECT_EQ(Int16At(creatures, 223), -2);    // turnsTolerated
  EXPECT_EQ(creatures[227], 1);              // gender

  const std::string commands = FileBytes(result, ".DA5");
  ASSERT_EQ(commands.size(), kCommandRecordSize);
  // The verb is stored both as a number and as its text; the object, not given in the JSON,
  // becomes ANY.
  EXPECT_EQ(Int16At(commands, 0), 23);       // EAT
  EXPECT_EQ(TextAt(commands, 2), "EAT");
  EXPECT_EQ(TextAt(commands, 25), "LAMP");
  EXPECT_EQ(TextAt(commands, 48), "ANY");
  // The token list starts at offset 71 and holds two bytes per value.
  EXPECT_EQ(Int16At(commands, 71), 148);
  EXPECT_EQ(Int16At(commands, 73), 4);
  EXPECT_EQ(Int16At(commands, 75), 171);
  // Every byte after the last token value, up to the end of the record, stays zero.
  for (std::size_t offset = 77; offset < kCommandRecordSize; ++offset) EXPECT_EQ(commands[offset], 0) << offset;

  EXPECT_EQ(FileBytes(result, ".TTL"), "T\r\n");
  EXPECT_EQ(FileBytes(result, ".INS"), "I\r\nEND OF FILE\r\n");
}

// Texts are stored as code page 437, and the dump gives back the same Unicode.
TEST(FileLayout, TextsInCodePage437) {
  TestGame game(TestGameSetup{.json = R"({"name": "CP", "rooms": [{"name": "Café ░", "description": ["½ ≥ π"]}]})"});
  // é becomes 0x82 and ░ becomes 0xB0, their code page 437 bytes.
  EXPECT_EQ(game.world().Room(2).name, "Caf\x82 \xB0");
  EXPECT_EQ(game.game().descriptions.ReadRecord(1), "\xAB \xF2 \xE3");
}

}  // namespace
}  // namespace quelm::testing
