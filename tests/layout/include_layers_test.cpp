// The folders of src/ stand in layers, and a folder includes only folders on lower rows: the
// game logic below the driver, the world below the parser, and the front ends beside nothing but
// the console interface. Every #include "..." of src/ is checked against the table.

#include <gtest/gtest.h>

#include <filesystem>
#include <fstream>
#include <map>
#include <optional>
#include <set>
#include <string>
#include <string_view>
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

// The quoted name of an #include line (blanks allowed around "#"), or nothing.
std::optional<std::string> QuotedInclude(std::string_view line) {
  const auto skipBlanks = [&line] {
    while (!line.empty() && (line.front() == ' ' || line.front() == '\t')) line.remove_prefix(1);
  };
  skipBlanks();
  if (line.empty() || line.front() != '#') return std::nullopt;
  line.remove_prefix(1);
  skipBlanks();
  if (line.substr(0, 7) != "include") return std::nullopt;
  line.remove_prefix(7);
  skipBlanks();
  if (line.empty() || line.front() != '"') return std::nullopt;
  const std::size_t end = line.find('"', 1);
  if (end == std::string_view::npos || end == 1) return std::nullopt;
  return std::string(line.substr(1, end - 1));
}

std::vector<Edge> IncludesOf(const fs::path& root) {
  std::vector<Edge> edges;
  for (const auto& entry : fs::recursive_directory_iterator(root)) {
    if (!entry.is_regular_file()) continue;
    const std::string file = fs::relative(entry.path(), root).generic_string();
    std::ifstream in(entry.path());
    for (std::string line; std::getline(in, line);) {
      if (const auto included = QuotedInclude(line)) edges.push_back({file, *included});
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

TEST(IncludeLayers, QuotedIncludesAreFoundAsThePreprocessorReadsThem) {
  const struct {
    const char* line;
    const char* included;  // nullptr: no quoted include
  } kCases[] = {
      {"#include \"base/text.h\"", "base/text.h"},
      {"  #  include\t\"game/game.h\"  // why", "game/game.h"},
      {"#include <vector>", nullptr},
      {"// #include \"game/game.h\"", nullptr},
      {"#included \"x.h\"", nullptr},
      {"#include \"\"", nullptr},
  };
  for (const auto& c : kCases) {
    const std::optional<std::string> found = QuotedInclude(c.line);
    EXPECT_EQ(found.has_value(), c.included != nullptr) << c.line;
    if (found && c.included) {
      EXPECT_EQ(*found, c.included) << c.line;
    }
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
