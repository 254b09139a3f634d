// The files the browser keeps in memory: directories come with their files, "./NAME" is NAME,
// records are counted whole, and nothing is written outside a directory that exists.

#include "base/memory_file_system.h"

#include <gtest/gtest.h>

#include <algorithm>

namespace quelm {
namespace {

// Records every append as "path:bytes;" through the Appended hook, so a test can see the path
// under which an append was stored.
class AppendCounter : public MemoryFileSystem {
 public:
  std::string appended;

 protected:
  void Appended(const std::string& path, std::string_view bytes) override { appended += path + ":" + std::string(bytes) + ";"; }
};

TEST(MemoryFileSystem, DirectoriesHoldTheFilesPutInThem) {
  MemoryFileSystem files;
  // Putting a file creates its directories. "games" therefore exists but lists nothing, because
  // its only entry is the directory old.
  files.PutFile("LANTERN.DA1", "index");
  files.PutFile("./ORDERFRM.ZOV", "form");
  files.PutFile("games/old/MIRVALE.DA1", "x");
  std::vector<std::string> here = files.ListFiles(".");
  std::sort(here.begin(), here.end());
  EXPECT_EQ(here, (std::vector<std::string>{"LANTERN.DA1", "ORDERFRM.ZOV"}));
  EXPECT_EQ(files.ListFiles("games/old"), std::vector<std::string>{"MIRVALE.DA1"});
  EXPECT_TRUE(files.ListFiles("games").empty());
  EXPECT_TRUE(files.IsDirectory("games") && files.IsDirectory("games/old/") && files.IsDirectory("."));
  EXPECT_FALSE(files.IsDirectory("LANTERN.DA1"));
  // "./LANTERN.DA1" reads the same file as "LANTERN.DA1", cut to the limit of 3.
  EXPECT_EQ(files.ReadFile("./LANTERN.DA1", 3), "ind");
  EXPECT_EQ(files.FindName(".", "lantern.da1"), "LANTERN.DA1");
  EXPECT_FALSE(files.ReadFile("MISSING", 10));
}

TEST(MemoryFileSystem, RecordsAreCountedWholeAndReadUpToTheLimit) {
  MemoryFileSystem files;
  files.PutFile("R", "aaabbbcccd");
  // Ten bytes in records of 3 give 3 whole records, with "d" left over. Only the first 2 are read,
  // "aaabbb", but the count covers the whole file.
  const auto records = files.ReadRecords("R", 3, 2);
  ASSERT_TRUE(records);
  EXPECT_EQ(records->bytes, "aaabbb");
  EXPECT_EQ(records->recordCount, 3);
  EXPECT_FALSE(files.ReadRecords("R", 0, 2));
}

TEST(MemoryFileSystem, WritesStayInsideDirectoriesThatExist) {
  AppendCounter files;
  EXPECT_EQ(files.WriteFileAtomically("SAVE.$AV", "one"), WriteOutcome::Written);
  // "./SAVE.$AV" names the same file, so the second write replaces "one".
  EXPECT_EQ(files.WriteFileAtomically("./SAVE.$AV", "two"), WriteOutcome::Written);
  EXPECT_EQ(*files.Content("SAVE.$AV"), "two");
  EXPECT_EQ(files.WriteFileAtomically("nowhere/SAVE.$AV", "x"), WriteOutcome::Failed);
  EXPECT_EQ(files.OpenForAppend("nowhere/QUELM.PRN"), nullptr);

  auto printer = files.OpenForAppend("./QUELM.PRN");
  ASSERT_TRUE(printer);
  EXPECT_TRUE(printer->Append("LOOK\r\n"));
  EXPECT_TRUE(printer->Append("Hall"));
  EXPECT_EQ(*files.Content("QUELM.PRN"), "LOOK\r\nHall");
  // The path recorded is QUELM.PRN, not "./QUELM.PRN", so the name is stored without the leading
  // "./".
  EXPECT_EQ(files.appended, "QUELM.PRN:LOOK\r\n;QUELM.PRN:Hall;");
}

}  // namespace
}  // namespace quelm
