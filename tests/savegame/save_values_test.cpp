// The two small rules of the save file: names typed by the player become file names, and
// number lines are read back as 16-bit numbers or refused.

#include <gtest/gtest.h>

#include "savegame/save_file_reader.h"
#include "savegame/save_names.h"

namespace quelm {
namespace {

struct NameCase {
  const char* typed;
  SaveNameKind kind;
  const char* fileName;
};

// Usable names keep at most eight characters from before the first dot, so a / past the eighth
// character or after the dot never reaches the check. A name empty before its dot aborts, while
// separators, a colon, control characters, DEL and bytes from 0x80 are refused.
TEST(SaveName, CutAtTheFirstDotThenToEightThenChecked) {
  const NameCase cases[] = {
      {"CASTLE", SaveNameKind::Usable, "CASTLE.$AV"},
      {"CASTLE.OLD", SaveNameKind::Usable, "CASTLE.$AV"},
      {"ABCDEFGHIJ", SaveNameKind::Usable, "ABCDEFGH.$AV"},
      {"ABCDEFGH/X", SaveNameKind::Usable, "ABCDEFGH.$AV"},  // the "/" was cut off before the check
      {"AB.C/D", SaveNameKind::Usable, "AB.$AV"},
      {"MY GAME", SaveNameKind::Usable, "MY GAME.$AV"},
      {"", SaveNameKind::Abort, ""},
      {".HIDDEN", SaveNameKind::Abort, ""},
      {"../../ETC", SaveNameKind::Abort, ""},
      {"A/B", SaveNameKind::Refused, ""},
      {"/TMP", SaveNameKind::Refused, ""},
      {"A\\B", SaveNameKind::Refused, ""},
      {"C:GAME", SaveNameKind::Refused, ""},
      {"A\tB", SaveNameKind::Refused, ""},
      {"A\x1b" "B", SaveNameKind::Refused, ""},
      {"A\x7f", SaveNameKind::Refused, ""},
      {"\x80", SaveNameKind::Refused, ""},
  };
  for (const NameCase& c : cases) {
    const SaveName name = MakeSaveName(c.typed);
    EXPECT_EQ(name.kind, c.kind) << c.typed;
    EXPECT_EQ(name.fileName, c.fileName) << c.typed;
  }
}

struct NumberCase {
  const char* line;
  std::optional<std::int16_t> value;
};

// The first run of digits counts, with a minus only when it stands right before them, so "- 5"
// reads 5 and "x-12y" reads -12. No digits, or a value outside -32768 to 32767, gives nothing.
TEST(ReadSavedNumber, TheFirstIntegerOnTheLineWithinSixteenBits) {
  const NumberCase cases[] = {
      {"42", 42},       {"-7", -7},         {"  -7", -7},         {"x-12y", -12},  {"- 5", 5},
      {"12 34", 12},    {"007", 7},         {"32767", 32767},     {"-32768", -32768},
      {"", std::nullopt},                   {"abc", std::nullopt}, {"-", std::nullopt},
      {"32768", std::nullopt},              {"40000", std::nullopt}, {"-32769", std::nullopt},
      {"99999999999999999999", std::nullopt},
  };
  for (const NumberCase& c : cases) EXPECT_EQ(ReadSavedNumber(c.line), c.value) << '"' << c.line << '"';
}

}  // namespace
}  // namespace quelm
