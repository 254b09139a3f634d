// The whole game: header values, questions, messages, verb synonyms, the introduction, the title
// and instructions files, then the entries and commands (compile_entities.cpp,
// compile_commands.cpp).

#include <algorithm>

#include "gamefile/compiler.h"
#include "gamefile/game_builder.h"
#include "world/verb_table.h"

namespace quelm::gamefile {
namespace {

constexpr std::size_t kLongestBaseName = 8;
constexpr int kMostTextRecords = 32767;  // record numbers are 16-bit

// Lower-case letters are not accepted.
bool IsBaseNameCharacter(char c) { return (c >= 'A' && c <= 'Z') || (c >= '0' && c <= '9') || c == '_' || c == '-'; }

// A line of a plain text file cannot hold a line end.
void CheckNoLineEnd(const std::string& line, const JsonPath& path, Problems& problems) {
  if (line.find_first_of("\r\n") != std::string::npos) problems.Report(path, "a line cannot hold a line end");
}

std::vector<std::string> ReadFileLines(const json& value, const JsonPath& path, Problems& problems) {
  // Each line is checked on its own, and each report points to that line's index.
  auto lines = ReadLines(value, path, problems);
  for (std::size_t i = 0; i < lines.size(); ++i) CheckNoLineEnd(lines[i], path.Index(i), problems);
  return lines;
}

std::string ReadBaseName(ObjectReader& top) {
  const json* value = top.Take("name");
  const JsonPath path = top.path().Key("name");
  if (!value) {
    top.problems().Report(top.path(), "a \"name\" is needed: the game's base name of 1 to 8 characters");
    // The fallback lets compiling go on after the report.
    return "GAME";
  }
  std::string name = ReadText(*value, path, top.problems(), kLongestBaseName, true);
  // An empty name is rejected here as well.
  if (name.empty() || !std::all_of(name.begin(), name.end(), IsBaseNameCharacter)) {
    top.problems().Report(path, "a base name is 1 to 8 letters, digits, \"_\" or \"-\"");
  }
  return name;
}

// Owns the Compiler for the model. Compile runs the steps in the order their results depend on.
class GameCompiler {
 public:
  explicit GameCompiler(GameModel& model) : c_(model) {}
  std::optional<std::string> Compile(const json& game);

 private:
  void ReadHeader(ObjectReader& top);
  void ReadQuestions(const json& value, const JsonPath& path);
  void ReadMessages(const json& value, const JsonPath& path);
  void ReadVerbSynonyms(const json& value, const JsonPath& path);
  void CheckTextSpace(const JsonPath& path);

  Compiler c_;
};

void GameCompiler::ReadHeader(ObjectReader& top) {
  GameState& s = c_.world.state;
  Problems& problems = c_.problems;
  auto room = [&](std::string_view key, std::int16_t fallback) {
    const json* value = top.Take(key);
    return value ? c_.keys.Resolve(*value, kRoomRef, top.path().Key(key), problems) : fallback;
  };
  auto number = [&](std::string_view key) {
    const json* value = top.Take(key);
    return value ? ReadInt16(*value, top.path().Key(key), problems) : std::int16_t{0};
  };
  // By default, the start is the first room listed that was accepted, in list order rather than
  // the lowest number. It needs NumberEntries to have run.
  s.startRoom = room("start", c_.rooms.empty() ? std::int16_t{0} : c_.rooms.front().number);
  s.currentRoom = s.startRoom;
  s.treasureRoom = room("treasureRoom", 0);
  // The resurrection room defaults to the start room, including a start that was given.
  s.resurrectionRoom = room("resurrectionRoom", s.startRoom);
  s.maxLives = number("lives");
  s.maxScore = number("maxScore");
}

void GameCompiler::ReadQuestions(const json& value, const JsonPath& path) {
  if (!value.is_array()) {
    c_.problems.Report(path, "expected a list of questions, found " + DescribeType(value));
    return;
  }
  // When there are too many questions, none of them are read.
  if (value.size() > static_cast<std::size_t>(kQuestionCount)) {
    c_.problems.Report(path, "a game has at most " + std::to_string(kQuestionCount) + " questions");
    return;
  }
  for (std::size_t i = 0; i < value.size(); ++i) {
    ObjectReader reader(value[i], path.Index(i), c_.problems);
    // Question and answer slots start at 1, so list item i goes to slot i + 1.
    Line* fields[] = {&c_.world.questions[i + 1], &c_.world.answers[i + 1]};
    const char* keys[] = {"question", "answer"};
    for (int k = 0; k < 2; ++k) {
      if (const json* text = reader.Take(keys[k])) {
        *fields[k] = ReadText(*text, reader.path().Key(keys[k]), c_.problems, Line::kCapacity);
        CheckNoLineEnd(fields[k]->str(), reader.path().Key(keys[k]), c_.problems);
      }
    }
    reader.Finish();
  }
}

void GameCompiler::ReadMessages(const json& value, const JsonPath& path) {
  ObjectReader reader(value, path, c_.problems);
  if (!value.is_object()) return;
  for (const auto& [key, lines] : value.items()) {
    // The "comment" key is skipped and never taken.
    if (key == "comment") continue;
    int number = 0;
    // Only 1 to 3 decimal digits without a leading zero name a message. "7" and "120" pass, while
    // "07", "0" and "1000" fail.
    const bool digits = !key.empty() && key.size() <= 3 && std::all_of(key.begin(), key.end(), [](char ch) {
      return ch >= '0' && ch <= '9';
    });
    if (digits) number = std::stoi(key);
    if (!digits || number < 1 || number > kMessageCount || key[0] == '0') {
      c_.problems.Report(path, "a message is named by its number, 1 to 500, not " + Quoted(key));
      continue;
    }
    // Taken before its text is read, so it counts as used even when the text has problems.
    reader.Take(key);
    auto text = ReadLines(lines, path.Key(key), c_.problems);
    if (!text.empty()) c_.model.texts[TextSlot{TextSlot::Message, number, 0}] = std::move(text);
  }
  reader.Finish();
}

void GameCompiler::ReadVerbSynonyms(const json& value, const JsonPath& path) {
  ObjectReader reader(value, path, c_.problems);
  // Verbs 0 to kLastVerbIndex are looked up by their word in the verb table.
  for (int v = 0; v <= kLastVerbIndex; ++v) {
    if (const json* words = reader.Take(kVerbTable[v])) {
      const JsonPath at = path.Key(kVerbTable[v]);
      // An empty list is a verb without synonyms, as the player stores it.
      const bool none = words->is_array() && words->empty();
      c_.world.verbSynonyms[v] = none ? "none" : ReadWordList(*words, at, c_.problems, Line::kCapacity);
      CheckNoLineEnd(c_.world.verbSynonyms[v].str(), at, c_.problems);
    }
  }
  reader.Finish();
}

void GameCompiler::CheckTextSpace(const JsonPath& path) {
  // The count starts at 1, one beyond the lines, so three texts of 10 lines each give 31.
  long records = 1;
  for (const auto& [slot, lines] : c_.model.texts) records += static_cast<long>(lines.size());
  if (records > kMostTextRecords) {
    c_.problems.Report(path, "the texts take " + std::to_string(records) + " lines; the description file holds at most " +
                                 std::to_string(kMostTextRecords));
  }
}

std::optional<std::string> GameCompiler::Compile(const json& game) {
  ObjectReader top(game, JsonPath(), c_.problems);
  c_.model.baseName = ReadBaseName(top);
  // Entries are numbered before ReadHeader, so room keys resolve there. CompileEntries must come
  // before CountContents.
  c_.NumberEntries(top);
  ReadHeader(top);
  c_.CompileEntries();
  c_.CountContents();
  GameState& s = c_.world.state;
  // Read after CountContents, so a given value replaces whatever the state holds by then.
  for (auto [key, count] : {std::pair{"carriedCount", &s.carriedCount}, std::pair{"wornCount", &s.wornCount}}) {
    if (const json* value = top.Take(key)) *count = ReadInt16(*value, top.path().Key(key), c_.problems);
  }
  if (const json* value = top.Take("questions")) ReadQuestions(*value, JsonPath().Key("questions"));
  if (const json* value = top.Take("messages")) ReadMessages(*value, JsonPath().Key("messages"));
  if (const json* value = top.Take("verbSynonyms")) ReadVerbSynonyms(*value, JsonPath().Key("verbSynonyms"));
  if (const json* value = top.Take("intro")) {
    auto lines = ReadLines(*value, JsonPath().Key("intro"), c_.problems);
    if (!lines.empty()) c_.model.texts[TextSlot{TextSlot::Intro, 0, 0}] = std::move(lines);
  }
  if (const json* value = top.Take("title")) c_.model.title = ReadFileLines(*value, JsonPath().Key("title"), c_.problems);
  if (const json* value = top.Take("instructions")) {
    c_.model.instructions = ReadFileLines(*value, JsonPath().Key("instructions"), c_.problems);
  }
  c_.CompileCommands(top.Take("commands"), JsonPath().Key("commands"));
  CheckTextSpace(JsonPath());
  top.Finish();
  // Every problem is collected, but only the first is returned.
  return c_.problems.First();
}

}  // namespace

CompileResult CompileGame(const json& game) {
  CompileResult result;
  GameModel model;
  // When there is a problem, no files are encoded and only the error is set.
  if (auto problem = GameCompiler(model).Compile(game)) {
    result.error = *problem;
    return result;
  }
  result.baseName = model.baseName;
  result.files = EncodeGameFiles(model);
  return result;
}

std::optional<std::string> BuildGame(const json& game, const std::string& outDir) {
  CompileResult compiled = CompileGame(game);
  if (!compiled.ok()) return compiled.error;
  return WriteGameFiles(compiled.files, compiled.baseName, outDir);
}

std::optional<std::string> BuildGame(const nlohmann::ordered_json& game, const std::string& outDir) {
  // A string that is no UTF-8 becomes U+FFFD, which code page 437 lacks: reported, not thrown.
  return BuildGame(json::parse(game.dump(-1, ' ', false, json::error_handler_t::replace)), outDir);
}

}  // namespace quelm::gamefile
