#include "console/line_editor.h"

#include <array>
#include <utility>

#include "console/cp437.h"

namespace quelm {
namespace {

constexpr std::size_t kLineCapacity = 80;
constexpr char kEscape = 27;
constexpr char kBackspace = 8;
constexpr char kEnter = 13;

// Function, cursor and keypad keys by their PC scan code. A command ending in a blank leaves the
// line open for the rest of the command; the others finish it at once.
constexpr std::array<std::pair<int, std::string_view>, 20> kKeyTable = {{
    {59, "GET "},      {60, "DROP "},     {61, "EXAMINE "}, {62, "READ "},      {63, "OPEN "},
    {64, "CLOSE "},    {65, "INVENTORY"}, {66, "LOOK"},     {67, "SCORE"},      {68, "HELP"},
    {71, "NORTHWEST"}, {72, "NORTH"},     {73, "NORTHEAST"}, {75, "WEST"},      {77, "EAST"},
    {79, "SOUTHWEST"}, {80, "SOUTH"},     {81, "SOUTHEAST"}, {82, "ENTER"},     {83, "EXIT"},
}};

constexpr std::array<std::string_view, 16> kKeyPicture = {
    "    ┌─────────┬─────────┐     ┌─────────┬─────────┬─────────┬─────────┐",
    "    │    F1   │   F2    │     │  Home   │    ^    │  Pg Up  │    -    │",
    "    │   GET   │  DROP   │     │NORTHWEST│  NORTH  │NORTHEAST│   UP    │",
    "    ├─────────┼─────────┤     ├─────────┼─────────┼─────────┼─────────┤",
    "    │    F3   │   F4    │     │   <--   │         │   -->   │    +    │",
    "    │ EXAMINE │  READ   │     │   WEST  │         │   EAST  │  DOWN   │",
    "    ├─────────┼─────────┤     ├─────────┼─────────┼─────────┼─────────┘",
    "    │   F5    │   F6    │     │   End   │    v    │  Pg Dn  │",
    "    │  OPEN   │  CLOSE  │     │SOUTHWEST│  SOUTH  │SOUTHEAST│",
    "    ├─────────┼─────────┤     ├─────────┼─────────┼─────────┘",
    "    │   F7    │   F8    │     │   Ins   │   Del   │",
    "    │INVENTORY│  LOOK   │     │  ENTER  │  EXIT   │",
    "    ├─────────┼─────────┤     └─────────┴─────────┘",
    "    │   F9    │   F10   │",
    "    │  SCORE  │  HELP   │",
    "    └─────────┴─────────┘",
};

char ToUpper(char c) { return c >= 'a' && c <= 'z' ? static_cast<char>(c - 'a' + 'A') : c; }

// The state of one call of the editor.
class Editor {
 public:
  Editor(GameOutput& out, bool functionKeysEnabled, bool upperCaseEcho)
      : out_(out), functionKeys_(functionKeysEnabled), upperCaseEcho_(upperCaseEcho) {}

  EditedLine Run() {
    out_.console().SetCursorShape(CursorShape::Block);
    out_.UseInputColors();
    while (!finished_) {
      auto key = out_.console().ReadKey();
      if (!key) return Ended();
      if (*key == kEscape && functionKeys_) {
        if (!TypeKeyCommand()) return Ended();
      } else if (*key == '?') {
        result_.keysExplained = true;
        if (!ExplainKeys(out_)) return Ended();
        Finish("LOOK");
      } else if (*key == '-' && line_.empty()) {
        out_.WriteEcho("UP\r\n");
        Finish("UP");
      } else if (*key == '+') {
        out_.WriteEcho("DOWN\r\n");
        Finish("DOWN");
      } else if (*key == kBackspace) {
        Erase();
      } else {
        Type(*key);
      }
    }
    out_.console().DiscardRestOfLine();
    out_.console().SetCursorShape(CursorShape::Hidden);
    out_.UseTextColors();
    result_.text = line_;
    return result_;
  }

 private:
  // Esc and the next key: the key table's command replaces whatever was typed.
  bool TypeKeyCommand() {
    auto code = out_.console().ReadKey();
    if (!code) return false;
    line_.clear();
    std::string_view command = KeyCommand(*code);
    if (command.empty()) return true;
    line_ = command;
    if (command.find(' ') != std::string_view::npos) {
      out_.WriteEcho(command);
    } else {
      out_.WriteEcho(std::string(command) + "\r\n");
      finished_ = true;
    }
    return true;
  }

  void Erase() {
    if (line_.empty()) return;
    line_.pop_back();
    out_.WriteEcho("\b \b");
  }

  void Type(char c) {
    out_.WriteEcho(std::string(1, upperCaseEcho_ ? ToUpper(c) : c));
    if (c == kEnter) {
      out_.WriteEcho(kBlankLine);
      finished_ = true;
      return;
    }
    if (line_.size() < kLineCapacity) line_ += ToUpper(c);
  }

  void Finish(std::string_view line) {
    line_ = line;
    finished_ = true;
  }

  EditedLine Ended() {
    result_.inputEnded = true;
    result_.text = line_;
    return result_;
  }

  GameOutput& out_;
  const bool functionKeys_;
  const bool upperCaseEcho_;
  std::string line_;
  bool finished_ = false;
  EditedLine result_;
};

}  // namespace

std::string_view KeyCommand(char code) {
  for (auto [scanCode, command] : kKeyTable) {
    if (scanCode == static_cast<unsigned char>(code)) return command;
  }
  return {};
}

EditedLine ReadCommandLine(GameOutput& out, bool functionKeysEnabled, bool upperCaseEcho) {
  return Editor(out, functionKeysEnabled, upperCaseEcho).Run();
}

bool ExplainKeys(GameOutput& out) {
  out.console().SetCursorShape(CursorShape::Hidden);
  out.WriteLine("EXPLAIN KEYS");
  out.BlankLine();
  out.BlankLine();
  out.WriteLine("You may use a single key to enter many of the most common commands:");
  out.BlankLine();
  out.WriteLine("        FUNCTION KEYS                        CURSOR KEYS");
  for (std::string_view row : kKeyPicture) out.WriteLine(Utf8ToCp437(row).value_or(""));
  out.BlankLine();
  if (!out.WaitForReturn()) return false;
  out.console().SetCursorShape(CursorShape::Block);
  return true;
}

}  // namespace quelm
