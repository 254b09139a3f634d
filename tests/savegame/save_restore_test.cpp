// SAVE and RESTORE in this process on a small game: the state comes back, names become files,
// an existing file is overwritten only when the player agrees, and the room is shown as
// DescribeRoom's steps say.

#include <gtest/gtest.h>

#include <set>

#include "fate/score.h"
#include "savegame/save_fixture.h"
#include "savegame/save_game.h"

namespace quelm::testing {
namespace {


// Gives every saved value of the fixture game something to tell it apart from the start.
void SetPlayedState(World& w) {
  GameState& s = w.state;
  s.turnCount = 12;
  s.bonusScore = 5;
  s.lifeNumber = 2;
  // Two are carried: the fixture's box and the lamp moved below.
  s.carriedCount = 2;
  s.verboseMode = false;
  s.currentRoom = 4;
  s.flags[3] = true;
  s.counters[5] = 4;
  s.variables[2] = -7;
  // The lamp leaves the cellar, so its count drops from 1 to 0.
  w.Room(2).contentsCount = 0;
  w.Room(3).visited = true;
  w.Room(4).visited = true;
  w.Room(4).exits[0] = 2;
  NounRecord& lamp = w.Noun(300);
  lamp.isOpen = lamp.isOn = lamp.isLocked = lamp.canShoot = true;
  lamp.shotsLeft = 3;
  lamp.location = kCarried;
  lamp.positionText = "on the shelf";
  CreatureRecord& cat = w.Creature(500);
  cat.location = 4;
  cat.contentsCount = 1;
  cat.timesAttacked = 2;
  cat.turnsTogether = 5;
  cat.followsPlayer = true;
}

// Changes every value SetPlayedState set, and a few that saving leaves alone.
void ChangeEverything(World& w) {
  GameState& s = w.state;
  s.turnCount = 20;
  s.bonusScore = 0;
  s.lifeNumber = 3;
  s.carriedCount = 1;
  s.verboseMode = true;
  s.currentRoom = 2;
  s.flags[3] = false;
  s.counters[5] = 0;
  s.variables[2] = 100;
  w.Room(2).contentsCount = 1;
  w.Room(3).visited = false;
  w.Room(4).exits[0] = 0;
  NounRecord& lamp = w.Noun(300);
  lamp.isOpen = lamp.isOn = lamp.isLocked = lamp.canShoot = false;
  lamp.shotsLeft = 0;
  lamp.location = 2;
  lamp.positionText = "none";
  lamp.hasPlacedThings = true;  // not saved: keeps its running value
  CreatureRecord& cat = w.Creature(500);
  cat.location = 3;
  cat.contentsCount = 0;
  cat.timesAttacked = 0;
  cat.turnsTogether = 0;
  cat.followsPlayer = false;
  w.Room(3).winsGame = true;  // not saved
}

TEST(SaveAndRestore, RestoringGivesBackTheSavedStateAndCountsBoth) {
  // The first CASTLE names the save and the second names the restore.
  SaveFixture f("castle\ncastle\n");
  World& w = f.world();
  SetPlayedState(w);
  SaveGame(f.game());
  EXPECT_EQ(f.TakeOutput(), kSavePrompt + "CASTLE\n");
  // Every saved value now differs, so each check below can pass only through the restore.
  ChangeEverything(w);

  RestoreGame(f.game());

  // BRIEF mode, a visited room: the heading and the lists.
  EXPECT_EQ(f.TakeOutput(), "Saved files on this disk: CASTLE\n\n" + kRestorePrompt + "CASTLE\n\n" +
                                "<< Hall >>\n  A cat watches you.\n");
  const GameState& s = w.state;
  EXPECT_EQ(s.turnCount, 12);
  EXPECT_EQ(s.bonusScore, 5);
  EXPECT_EQ(s.lifeNumber, 2);
  EXPECT_EQ(s.carriedCount, 2);
  EXPECT_FALSE(s.verboseMode);
  EXPECT_EQ(s.currentRoom, 4);
  EXPECT_TRUE(s.flags[3]);
  EXPECT_EQ(s.counters[5], 4);
  EXPECT_EQ(s.variables[2], -7);
  EXPECT_EQ(w.Room(2).contentsCount, 0);
  EXPECT_TRUE(w.Room(3).visited);
  EXPECT_EQ(w.Room(4).exits[0], 2);
  const NounRecord& lamp = w.Noun(300);
  EXPECT_TRUE(lamp.isOpen && lamp.isOn && lamp.isLocked && lamp.canShoot);
  EXPECT_EQ(lamp.shotsLeft, 3);
  EXPECT_EQ(lamp.location, kCarried);
  EXPECT_EQ(lamp.positionText, "on the shelf");
  const CreatureRecord& cat = w.Creature(500);
  EXPECT_EQ(cat.location, 4);
  EXPECT_EQ(cat.contentsCount, 1);
  EXPECT_EQ(cat.timesAttacked, 2);
  EXPECT_EQ(cat.turnsTogether, 5);
  EXPECT_TRUE(cat.followsPlayer);
  EXPECT_TRUE(lamp.hasPlacedThings);
  EXPECT_TRUE(w.Room(3).winsGame);
  // Restoring describes room 4 and records it as the last room described.
  EXPECT_EQ(s.lastDescribedRoom, 4);

  // Saved and restored once each: the saved count was already 1, and the restore raised its own
  // count.
  ShowScore(f.game());
  const std::string report = f.TakeOutput();
  EXPECT_NE(report.find("(This game was saved 1 times and restored 1 times.)\n"), std::string::npos) << report;
}

struct DescribeCase {
  bool verbose;
  bool visited;
  const char* shown;
};

TEST(SaveAndRestore, TheRestoredRoomIsDescribedAsNewlyEntered) {
  // Brief mode with a visited room gives the heading, while verbose mode or a first visit gives
  // the full text; the cat in room 4 shows in every case.
  const DescribeCase cases[] = {
      {true, true, "A long hall.\n  A cat watches you.\n"},
      {true, false, "A long hall.\n  A cat watches you.\n"},
      {false, true, "<< Hall >>\n  A cat watches you.\n"},
      {false, false, "A long hall.\n  A cat watches you.\n"},  // a first visit is described in full
  };
  for (const DescribeCase& c : cases) {
    // A fresh fixture for each case, with the same name typed for the save and the restore.
    SaveFixture f("hall\nhall\n");
    World& w = f.world();
    w.state.currentRoom = 4;
    w.state.verboseMode = c.verbose;
    w.Room(4).visited = c.visited;
    w.Creature(500).location = 4;
    SaveGame(f.game());
    // Moving away after saving makes the described room come from the file.
    w.state.currentRoom = 2;
    w.state.lastDescribedRoom = 2;
    f.TakeOutput();

    RestoreGame(f.game());

    EXPECT_EQ(f.TakeOutput(), "Saved files on this disk: HALL\n\n" + kRestorePrompt + "HALL\n\n" + c.shown)
        << c.verbose << c.visited;
    // The restored room ends up visited even when the file said it was not.
    EXPECT_TRUE(w.Room(4).visited);
  }
}

struct NameCase {
  const char* typed;
  const char* shown;  // after the prompt
  const char* file;   // the file written, or "" for none
};

TEST(SaveAndRestore, SaveNamesBecomeFilesOrAreRefused) {
  // Names are cut at their first dot and to eight characters and shown upper case; a name with
  // nothing before its first dot ends the save silently, like Enter.
  const NameCase cases[] = {
      {"castle.old", "CASTLE.OLD\n", "CASTLE.$AV"},
      {"abcdefghij", "ABCDEFGHIJ\n", "ABCDEFGH.$AV"},
      {"", "\n", ""},  // Enter alone: nothing written, no message
      {"a/b", "A/B\nBad file name - can't save\n", ""},
      {"..\\up", "..\\UP\n", ""},  // nothing before the first "."
      {"x\\y", "X\\Y\nBad file name - can't save\n", ""},
      {"c:x", "C:X\nBad file name - can't save\n", ""},
  };
  for (const NameCase& c : cases) {
    SaveFixture f(std::string(c.typed) + "\n");
    SaveGame(f.game());
    EXPECT_EQ(f.TakeOutput(), kSavePrompt + c.shown) << c.typed;
    // The description file is always in the directory, and a case adds at most its one save file.
    std::set<std::string> expected = {"TEST.D$$"};
    if (*c.file) expected.insert(c.file);
    EXPECT_EQ(f.FileNames(), expected) << c.typed;
    // The save count rises only when a file is written.
    EXPECT_EQ(f.state().saveCount, *c.file ? 1 : 0) << c.typed;
  }
}

TEST(SaveAndRestore, RestoreRefusesTheSameNamesAndEndsSilentlyOnEnter) {
  // Typed in turn: KEEP for the save, Enter for the first restore and a/b for the second.
  SaveFixture f("keep\n\na/b\n");
  SaveGame(f.game());
  f.TakeOutput();
  const std::string before = f.Snapshot();
  const std::string listing = "Saved files on this disk: KEEP\n\n";

  RestoreGame(f.game());
  EXPECT_EQ(f.TakeOutput(), listing + kRestorePrompt + "\n\n");
  RestoreGame(f.game());
  EXPECT_EQ(f.TakeOutput(), listing + kRestorePrompt + "A/B\n\nBad file name - can't restore\n");
  EXPECT_EQ(f.Snapshot(), before);
}

TEST(SaveAndRestore, AnExistingFileIsOverwrittenOnlyOnYes) {
  // Three saves under CASTLE: the first writes, the second is answered n and the third yes.
  SaveFixture f("castle\ncastle\nn\ncastle\nyes\n");
  SaveGame(f.game());
  const std::string first = f.Read("CASTLE.$AV");
  f.TakeOutput();
  // Changed after the first save, so only an overwrite can make the file differ from first.
  f.state().variables[0] = 99;

  SaveGame(f.game());
  // The answer is echoed in upper case, as names are.
  EXPECT_EQ(f.TakeOutput(), kSavePrompt + "CASTLE\nFile exists. Overwrite (y/n)?N\n");
  EXPECT_EQ(f.Read("CASTLE.$AV"), first);
  EXPECT_EQ(f.state().saveCount, 1);

  SaveGame(f.game());
  EXPECT_EQ(f.TakeOutput(), kSavePrompt + "CASTLE\nFile exists. Overwrite (y/n)?YES\n");
  EXPECT_EQ(f.state().saveCount, 2);
  EXPECT_EQ(f.Read("CASTLE.$AV"), f.Snapshot());
  // Only the description file and one save remain, so overwriting leaves no other file behind.
  EXPECT_EQ(f.FileNames(), (std::set<std::string>{"TEST.D$$", "CASTLE.$AV"}));
}

TEST(SaveAndRestore, TheListingShowsTheFirstThirtyOneNamesSorted) {
  SaveFixture f("\n");
  // S34 down to S00 are written out of order with two digits each, so the sorted names follow
  // numeric order.
  for (int i = 34; i >= 0; --i) f.Write((i < 10 ? "S0" : "S") + std::to_string(i) + ".$AV", "x");
  f.Write("notes.txt", "x");
  f.Write(".HIDDEN.$AV", "x");
  f.Write("b.$av", "x");  // any case: found as the game finds its files
  f.test().memory().AddDirectory(f.test().PathOf("DIR.$AV"));

  RestoreGame(f.game());

  // 31 names: B, then S00 to S29. The names notes.txt and .HIDDEN.$AV and the directory are left
  // out, and b.$av is listed as B.
  std::string names = " B";
  for (int i = 0; i < 30; ++i) names += (i < 10 ? " S0" : " S") + std::to_string(i);
  // Enter at the prompt ends the restore after the listing.
  EXPECT_EQ(f.TakeOutput(), "Saved files on this disk:" + names + "\n\n" + kRestorePrompt + "\n\n");
}

TEST(SaveAndRestore, RestoreWithNoSaveFilesListsTwiceAroundThePause) {
  SaveFixture f("\n");
  const std::string none = "No saved files on this disk.  Please insert another disk and try again.\n";
  RestoreGame(f.game());
  // The one Enter answers the pause, and after the second notice no name is asked for.
  EXPECT_EQ(f.TakeOutput(), none + "\n                    -- Hit <RETURN> to continue --\n\n" + none);
}

TEST(SaveAndRestore, RestoreOfAMissingNameSaysSoAndEnds) {
  SaveFixture f("other\ncastle\n");
  SaveGame(f.game());
  f.TakeOutput();
  const std::string before = f.Snapshot();

  RestoreGame(f.game());

  // The typed name is upper-cased and given the save extension in the message.
  EXPECT_EQ(f.TakeOutput(), "Saved files on this disk: OTHER\n\n" + kRestorePrompt +
                                "CASTLE\n\nFile not found, can't restore CASTLE.$AV\n");
  EXPECT_EQ(f.Snapshot(), before);
}

}  // namespace
}  // namespace quelm::testing
