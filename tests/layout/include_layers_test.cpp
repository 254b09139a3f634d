// The folders of src/ stand in layers, and a folder includes only folders on lower rows: the
// game logic below the driver, the world below the parser, and the front ends beside nothing but
// the console interface. Every #include "..." of src/ is checked against the table.

#include <gtest/gtest.h>

#include <filesystem>
#include <fstream>
#include <map>
#include <regex>
#include <set>
#include <string>
#include <vector>

namespace {

namespace fs = std::filesystem;

// The row of every folder; the README's layout section shows the same table.
const std::map<std::string, int> kRows = {
    {"base", 0},   {"world", 1},    {"console", 1}, {"game", 2},   {"parser", 3}, {"world/describe", 4},
    {"fate", 5},   {"savegame", 5}, {"verbs", 6},   {"metacmd", 7}, {"driver", 8},
};
// The front ends (console/frontend and its folders) stand beside the layers: they see the
// console interface and the base, and only the mains see them.
const std::string kFrontEnds = "console/frontend";
const std::set<std::string> kMains = {"driver/main.cpp", "driver/browser_main.cpp"};

bool IsFrontEnd(const std::string& folder) { return folder.rfind(kFrontEnds, 0) == 0; }

std::string FolderOf(const std::string& path) { return fs::path(path).parent_path().generic_string(); }

// Whether a file in folder `from` may include a file in folder `to`; the file is for main's case.
bool MayInclude(const std::string& file, const std::string& from, const std::string& to) {
  if (from == to) return true;
  if (IsFrontEnd(from)) return to == "base" || to == "console";
  if (IsFrontEnd(to)) return kMains.count(file) != 0;
  const auto row = kRows.find(from), target = kRows.find(to);
  return row != kRows.end() && target != kRows.end() && target->second < row->second;
}

struct Edge {
  std::string file;
  std::string included;
};

std::vector<Edge> IncludesOf(const fs::path& root) {
  static const std::regex kInclude(R"re(^\s*#\s*include\s*"([^"]+)")re");
  std::vector<Edge> edges;
  for (const auto& entry : fs::recursive_directory_iterator(root)) {
    if (!entry.is_regular_file()) continue;
    const std::string file = fs::relative(entry.path(), root).generic_string();
    std::ifstream in(entry.path());
    for (std::string line; std::getline(in, line);) {
      std::smatch match;
      if (std::regex_search(line, match, kInclude)) edges.push_back({file, match[1]});
    }
  }
  return edges;
}

TEST(IncludeLayers, TheRuleReadsTheTable) {
  const struct {
    const char* file;
    const char* included;
    bool allowed;
  } kCases[] = {
      {"world/world.cpp", "base/text.h", true},
      {"world/world.cpp", "console/console.h", false},  // sideways
      {"world/world.cpp", "game/game.h", false},        // up
      {"world/describe/room_description.cpp", "parser/vocabulary.h", true},
      {"parser/word_list.cpp", "world/describe/message_printer.h", false},
      {"verbs/doors.cpp", "verbs/doors.h", true},
      {"fate/score.cpp", "savegame/save_game.h", false},
      {"console/frontend/curses_console.cpp", "console/cp437.h", true},
      {"console/frontend/curses_console.cpp", "world/world.h", false},
      {"driver/main.cpp", "console/frontend/plain_console.h", true},
      {"driver/startup.cpp", "console/frontend/plain_console.h", false},
      {"console/line_editor.cpp", "console/frontend/plain_console.h", false},
      {"console/frontend/browser/browser_console.cpp", "console/console.h", true},
      {"console/frontend/browser/browser_console.cpp", "game/game.h", false},
      {"console/frontend/browser/browser_console.cpp", "console/frontend/plain_console.h", false},
      {"driver/browser_main.cpp", "console/frontend/browser/browser_console.h", true},
      {"driver/play.cpp", "console/frontend/browser/browser_console.h", false},
      {"elsewhere/x.cpp", "base/text.h", false},  // a folder the table does not know
  };
  for (const auto& c : kCases) {
    EXPECT_EQ(MayInclude(c.file, FolderOf(c.file), FolderOf(c.included)), c.allowed) << c.file << " -> " << c.included;
  }
}

TEST(IncludeLayers, NoIncludeOfSrcPointsUpOrSideways) {
  const std::vector<Edge> edges = IncludesOf(fs::path(QUELM_SOURCE_DIR) / "src");
  ASSERT_GT(edges.size(), 100u);
  for (const Edge& edge : edges) {
    EXPECT_TRUE(MayInclude(edge.file, FolderOf(edge.file), FolderOf(edge.included)))
        << edge.file << " includes " << edge.included;
  }
}

}  // namespace
