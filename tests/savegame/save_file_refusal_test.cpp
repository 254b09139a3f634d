// Save files that RESTORE refuses, checked whole before the game changes, and the odd but
// well-formed ones it takes as they are.

#include <gtest/gtest.h>

#include <functional>
#include <vector>

#include "base/file_system.h"
#include "savegame/save_fixture.h"
#include "savegame/save_game.h"

namespace quelm::testing {
namespace {


// Cuts the text at each CR LF, and a text ending in CR LF gives no empty last line, so
// "a\r\nb\r\n" becomes {"a", "b"}.
std::vector<std::string> SplitCrLf(const std::string& text) {
  std::vector<std::string> lines;
  for (std::size_t at = 0; at < text.size();) {
    const std::size_t end = text.find("\r\n", at);
    lines.push_back(text.substr(at, end - at));
    at = end + 2;
  }
  return lines;
}

// Puts lineEnd after every line, the last one included; passing "\n" writes the other kind of line
// end.
std::string Join(const std::vector<std::string>& lines, const std::string& lineEnd = "\r\n") {
  std::string text;
  for (const std::string& line : lines) text += line + lineEnd;
  return text;
}

using Edit = std::function<std::string(std::vector<std::string>)>;

// Numbers lines from 1, as the refusal messages do, and the lambda keeps its own copies of number
// and text.
Edit ReplaceLine(std::size_t number, std::string text) {
  return [=](std::vector<std::string> lines) {
    lines.at(number - 1) = text;
    return Join(lines);
  };
}

std::string Repeated(const std::string& text, int times) {
  std::string result;
  for (int i = 0; i < times; ++i) result += text;
  return result;
}

// A fixture game with a GOOD save and a second file, BAD, made from it by an edit.
class RestoreFile : public ::testing::Test {
 protected:
  // Every restore types BAD.
  RestoreFile() : f(TestGameSetup{.input = "good\n" + Repeated("bad\n", 20), .files = &disk}) {
    // The first typed name, GOOD, goes to this save. Variable 0 is -7 and the lamp is carried only
    // in the file, since both are changed right after, so a restore that succeeds shows in them.
    World& w = f.world();
    w.state.variables[0] = -7;
    w.Noun(300).location = kCarried;
    SaveGame(f.game());
    good = f.Read("GOOD.$AV");
    // Drops the save prompt so each test sees only its restore's output.
    f.TakeOutput();
    w.state.variables[0] = 3;
    w.Noun(300).location = 2;
    // Set to 2 so a test can tell whether a restore described a room.
    w.state.lastDescribedRoom = 2;
  }

  // Restores BAD, made from the good file by edit; the screen text.
  std::string RestoreEdited(const Edit& edit) {
    f.Write("BAD.$AV", edit(SplitCrLf(good)));
    RestoreGame(f.game());
    return f.TakeOutput();
  }

  // Files in memory, whose files can be opened but not read once unreadable is set.
  class Disk : public MemoryFileSystem {
   public:
    Disk() { AddDirectory("/game"); }
    bool unreadable = false;
    std::optional<std::string> ReadFile(const std::string& path, std::size_t maxBytes) override {
      // A read that asks for no bytes still passes through, so only reads that want the file's
      // content fail.
      if (unreadable && maxBytes > 0) return std::nullopt;
      return MemoryFileSystem::ReadFile(path, maxBytes);
    }
  };

  // Declared before f so it is built first, because f's constructor is given its address.
  Disk disk;
  SaveFixture f;
  std::string good;
};

struct RefusalCase {
  const char* what;
  Edit edit;
  std::string message;
};

TEST_F(RestoreFile, RefusedFilesLeaveTheGameUnchanged) {
  // 371 header and state lines, then three rooms (2 to 4) of 14 lines, two nouns of 8 and one
  // creature of 5, which makes 434 lines.
  const std::size_t lineCount = 371 + 3 * 14 + 2 * 8 + 1 * 5;
  const RefusalCase cases[] = {
      {"another game", ReplaceLine(1, "OTHER.DAT"), "Saved from game \"OTHER.DAT\" - can't restore"},
      {"identity in another case", ReplaceLine(1, "test.dat"), "Saved from game \"test.dat\" - can't restore"},
      {"an empty file", [](auto) { return std::string(); }, "Saved from game \"\" - can't restore"},
      {"one record more", ReplaceLine(2, "5"), "File changed since this game was saved - can't restore"},
      {"one record less", ReplaceLine(2, "3"), "File changed since this game was saved - can't restore"},
      {"size no number", ReplaceLine(2, "four"), "Saved game is damaged (line 2) - can't restore"},
      {"identity only", [](auto lines) { return lines[0] + "\r\n"; }, "Saved game is incomplete - can't restore"},
      {"a line short",
       [](auto lines) {
         // Drops the creature's last line.
         lines.pop_back();
         return Join(lines);
       },
       "Saved game is incomplete - can't restore"},
      {"turns beyond 16 bits", ReplaceLine(3, "40000"), "Saved game is damaged (line 3) - can't restore"},
      {"a counter no number", ReplaceLine(300, "many"), "Saved game is damaged (line 300) - can't restore"},
      {"last creature line", ReplaceLine(lineCount - 1, "-40000"),
       "Saved game is damaged (line " + std::to_string(lineCount - 1) + ") - can't restore"},
  };
  // Checks the count that the cases' line numbers rest on.
  ASSERT_EQ(SplitCrLf(good).size(), lineCount);
  const std::string before = f.Snapshot();
  // Every case restores its own BAD file over the same game, so each later check also shows that
  // the earlier refusals changed nothing.
  for (const RefusalCase& c : cases) {
    EXPECT_EQ(RestoreEdited(c.edit),
              "Saved files on this disk: BAD GOOD\n\n" + kRestorePrompt + "BAD\n\n" + c.message + "\n")
        << c.what;
    EXPECT_EQ(f.Snapshot(), before) << c.what;
    // Still 2, so no refused restore described a room.
    EXPECT_EQ(f.state().lastDescribedRoom, 2) << c.what;
  }
}

TEST_F(RestoreFile, LineEndsOfEitherKindAndExtraLinesAreRead) {
  // Joined with bare LF endings and given one line past the format's end, yet still read like the
  // good file.
  const std::string shown = RestoreEdited([](auto lines) {
    lines.push_back("anything after the format");
    return Join(lines, "\n");
  });
  // The saved game stands in room 2, whose text record 1 is the cold cellar, so that description
  // is shown.
  EXPECT_EQ(shown, "Saved files on this disk: BAD GOOD\n\n" + kRestorePrompt + "BAD\n\nA cold cellar.\n");
  EXPECT_EQ(f.state().variables[0], -7);
  EXPECT_EQ(f.world().Noun(300).location, kCarried);
  EXPECT_EQ(f.state().restoreCount, 1);
}

TEST_F(RestoreFile, WordsAndNumbersAreReadAsTheFormatSays) {
  const std::size_t lampText = 371 + 3 * 14 + 8;
  RestoreEdited([&](auto lines) {
    lines[11] = "VERBOSE";                                // only "verbose" is true
    lines[13] = "TRUE";                                   // flag 0
    lines[14] = "true";                                   // flag 1: false
    lines[269] = "about 12 turns";                        // counter 0: the first number on the line
    lines[320] = "x-5";                                   // variable 0
    lines[lampText - 1] = "under the old oak tree by the river";  // cut to 22 characters
    return Join(lines);
  });
  const GameState& s = f.state();
  EXPECT_FALSE(s.verboseMode);
  EXPECT_TRUE(s.flags[0]);
  EXPECT_FALSE(s.flags[1]);
  EXPECT_EQ(s.counters[0], 12);
  EXPECT_EQ(s.variables[0], -5);
  EXPECT_EQ(f.world().Noun(300).positionText, "under the old oak tree");
}

TEST_F(RestoreFile, OddValuesAScriptCouldMakeAreTakenAsTheyAre) {
  const std::size_t lampLocation = 371 + 3 * 14 + 6;
  RestoreEdited([&](auto lines) {
    lines[12] = "5000";              // current room: no room
    lines[lampLocation - 1] = "-3";  // the lamp somewhere odd
    lines[371] = "-32768";           // room 2 visited: a word line holding a number reads false
    return Join(lines);
  });
  EXPECT_EQ(f.state().currentRoom, 5000);
  EXPECT_EQ(f.world().Noun(300).location, -3);
  EXPECT_FALSE(f.world().Room(2).visited);
  // The restore records the saved room as the one described, even though it names no room.
  EXPECT_EQ(f.state().lastDescribedRoom, 5000);
}

TEST_F(RestoreFile, AFileThatCannotBeReadIsRefused) {
  f.Write("BAD.$AV", good);
  const std::string before = f.Snapshot();
  // Set only after the file is written and the snapshot taken; the listing still finds BAD, and
  // only the restore's read of it is refused.
  disk.unreadable = true;
  RestoreGame(f.game());
  EXPECT_EQ(f.TakeOutput(), "Saved files on this disk: BAD GOOD\n\n" + kRestorePrompt +
                                "BAD\n\nError reading saved game - can't restore\n");
  EXPECT_EQ(f.Snapshot(), before);
}

}  // namespace
}  // namespace quelm::testing
