#include "console/line_editor.h"

#include <array>
#include <optional>
#include <string>
#include <utility>

#include "console/cp437.h"

namespace quelm {
namespace {

constexpr std::size_t kLineCapacity = 80;
constexpr char kEarlierLine = 16;  // Ctrl+P
constexpr char kLaterLine = 14;    // Ctrl+N
constexpr char kBackspace = 8;

// The commands of the function, cursor and keypad keys, one row per key in the order of
// ExtendedKey. A command ending in a blank leaves the line open for the rest of the command; the
// others finish it at once.
constexpr std::array<std::pair<ExtendedKey, std::string_view>, 21> kKeyTable = {{
    {ExtendedKey::F1, "GET "},           {ExtendedKey::F2, "DROP "},       {ExtendedKey::F3, "EXAMINE "},
    {ExtendedKey::F4, "READ "},          {ExtendedKey::F5, "OPEN "},       {ExtendedKey::F6, "CLOSE "},
    {ExtendedKey::F7, "INVENTORY"},      {ExtendedKey::F8, "LOOK"},        {ExtendedKey::F9, "SCORE"},
    {ExtendedKey::F10, "HELP"},          {ExtendedKey::Home, "NORTHWEST"}, {ExtendedKey::Up, "NORTH"},
    {ExtendedKey::PageUp, "NORTHEAST"},  {ExtendedKey::Left, "WEST"},      {ExtendedKey::Right, "EAST"},
    {ExtendedKey::End, "SOUTHWEST"},     {ExtendedKey::Down, "SOUTH"},     {ExtendedKey::PageDown, "SOUTHEAST"},
    {ExtendedKey::Insert, "ENTER"},      {ExtendedKey::Delete, "EXIT"},       {ExtendedKey::Undo, "/UNDO"},
}};

constexpr bool KeyTableInKeyOrder() {
  for (std::size_t i = 0; i < kKeyTable.size(); ++i) {
    if (static_cast<std::size_t>(kKeyTable[i].first) != i) return false;
  }
  return true;
}
static_assert(KeyTableInKeyOrder(), "one command per extended key, in the order of ExtendedKey");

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
  Editor(GameOutput& out, bool functionKeysEnabled, bool upperCaseEcho, LineHistory* history)
      : out_(out), functionKeys_(functionKeysEnabled), upperCaseEcho_(upperCaseEcho), history_(history) {}

  EditedLine Run() {
    if (history_) history_->StartBrowsing();
    out_.console().SetCursorShape(CursorShape::Block);
    out_.UseInputColors();
    while (!finished_) {
      auto key = NextKey();
      if (!key) return Ended();
      const char c = key->character();
      // The undo key works at every prompt that takes interpreter lines, questions included.
      if (key->IsExtended() && (functionKeys_ || key->extended() == ExtendedKey::Undo)) {
        TypeKeyCommand(*key->extended());
      } else if (key->IsExtended()) {
        SplitIntoTwoKeys(*key->extended());
      } else if (c == kEscape && functionKeys_) {
        if (!TypeEscapeSequence()) return Ended();
      } else if (c == '?') {
        result_.keysExplained = true;
        if (!ExplainKeys(out_)) return Ended();
        Finish("LOOK");
      } else if (c == '-' && line_.empty()) {
        out_.WriteEcho("UP\r\n");
        Finish("UP");
      } else if (c == '+') {
        out_.WriteEcho("DOWN\r\n");
        Finish("DOWN");
      } else if (c == kBackspace) {
        Erase();
      } else if (history_ && (c == kEarlierLine || c == kLaterLine)) {
        Replace(c == kEarlierLine ? history_->Earlier() : history_->Later());
      } else {
        Type(c);
      }
    }
    out_.console().DiscardRestOfLine();
    out_.console().SetCursorShape(CursorShape::Hidden);
    out_.UseTextColors();
    result_.text = line_;
    if (history_) history_->Add(line_);
    return result_;
  }

 private:
  std::optional<Key> NextKey() {
    if (!pending_) return out_.console().ReadKey();
    const Key key = *pending_;
    pending_.reset();
    return key;
  }

  // Without function keys an extended key is its two-key form, Esc and then its scan code, each
  // taken like a typed key (the scan code of F5 is "?").
  void SplitIntoTwoKeys(ExtendedKey key) {
    Type(kEscape);
    pending_ = Key(ScanCode(key));
  }

  // Esc and the next key: the scan code of an extended key, or an extended key itself.
  bool TypeEscapeSequence() {
    auto next = NextKey();
    if (!next) return false;
    const std::optional<ExtendedKey> key = next->IsExtended() ? next->extended() : ExtendedKeyOfScanCode(next->character());
    if (key) TypeKeyCommand(*key);
    else line_.clear();  // a code without a command: an empty line, and the editor waits on
    return true;
  }

  // The key table's command replaces whatever was typed.
  void TypeKeyCommand(ExtendedKey key) {
    const std::string_view command = KeyCommand(key);
    line_ = command;
    if (command.find(' ') != std::string_view::npos) {
      out_.WriteEcho(command);
    } else {
      out_.WriteEcho(std::string(command) + "\r\n");
      finished_ = true;
    }
  }

  void Erase() {
    if (line_.empty()) return;
    line_.pop_back();
    out_.WriteEcho("\b \b");
  }

  // The line typed so far gives way to one from the history, ready to edit.
  void Replace(const std::string& line) {
    while (!line_.empty()) Erase();
    for (char c : line) Type(c);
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
  LineHistory* history_;
  std::string line_;
  std::optional<Key> pending_;  // the scan code of an extended key split in two
  bool finished_ = false;
  EditedLine result_;
};

}  // namespace

std::string_view KeyCommand(ExtendedKey key) { return kKeyTable.at(static_cast<std::size_t>(key)).second; }

EditedLine ReadCommandLine(GameOutput& out, bool functionKeysEnabled, bool upperCaseEcho, LineHistory* history) {
  return Editor(out, functionKeysEnabled, upperCaseEcho, history).Run();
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
