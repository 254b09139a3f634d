// The line editor, fed by the plain front end: typed lines in, the returned line, the screen
// text and what the printer receives out.

#include <gtest/gtest.h>

#include <deque>
#include <optional>
#include <sstream>
#include <vector>

#include "console/frontend/plain_console.h"
#include "console/key.h"
#include "console/line_editor.h"
#include "support/recording_printer.h"

namespace quelm {
namespace {

using testing::RecordingPrinter;

// What one ReadCommandLine call leaves behind: the edited line, the screen stream and what the
// printer received.
struct EditorRun {
  EditedLine line;
  std::string screen;
  std::string printed;
};

// Builds a fresh non-terminal console, printer and output for each call, so no state carries
// between runs; most tests keep both flags on.
EditorRun Edit(const std::string& typed, bool functionKeys = true, bool upperCaseEcho = true) {
  std::istringstream in(typed);
  std::ostringstream screen;
  PlainConsole console(in, screen, /*inputIsTerminal=*/false);
  RecordingPrinter printer;
  GameOutput out(console, printer);
  // The printer test reads run.printed, so the transcript is on for every run.
  out.transcriptOn = true;
  EditorRun run;
  run.line = ReadCommandLine(out, functionKeys, upperCaseEcho);
  run.screen = screen.str();
  run.printed = printer.received;
  return run;
}

// typed is the raw input with any Esc codes; line and screen are the expected text and echo.
struct EditorCase {
  const char* name;
  std::string typed;
  std::string line;
  std::string screen;
};

class EditorKeys : public ::testing::TestWithParam<EditorCase> {};

TEST_P(EditorKeys, ReturnsTheLineAndEchoesIt) {
  const EditorCase& c = GetParam();
  EditorRun run = Edit(c.typed);
  EXPECT_FALSE(run.line.inputEnded);
  EXPECT_EQ(run.line.text, c.line);
  EXPECT_EQ(run.screen, c.screen);
}

// Esc then a character acts as that scan code: ';' is 59, F1, and 'S' is 83, Delete, which types
// EXIT. An arrow or an unknown code drops the typed text from the returned line while the screen
// keeps it (NONORTH, ABLOOK). A minus is UP only on an empty line, and it ends the line there.
INSTANTIATE_TEST_SUITE_P(
    Keys, EditorKeys,
    ::testing::Values(
        EditorCase{"plain", "get lamp\n", "GET LAMP", "GET LAMP\n"},
        EditorCase{"empty", "\n", "", "\n"},
        EditorCase{"f1_then_typing", "\x1b;lamp\n", "GET LAMP", "GET LAMP\n"},
        EditorCase{"f8_alone", "\x1b" "B\n", "LOOK", "LOOK\n"},
        EditorCase{"arrow_discards_typed_text", "no\x1bH\n", "NORTH", "NONORTH\n"},
        EditorCase{"every_key_of_the_table", "\x1bS\n", "EXIT", "EXIT\n"},
        EditorCase{"unknown_code_waits_on", "ab\x1bZlook\n", "LOOK", "ABLOOK\n"},
        EditorCase{"minus_on_empty_line", "-\n", "UP", "UP\n"},
        EditorCase{"minus_inside_a_word", "x-ray\n", "X-RAY", "X-RAY\n"},
        EditorCase{"plus_anywhere", "go+\n", "DOWN", "GODOWN\n"},
        EditorCase{"backspace", "lox\bok\n", "LOOK", "LOX\b \bOK\n"},
        EditorCase{"backspace_on_empty_line", "\b\bn\n", "N", "N\n"},
        EditorCase{"rest_after_an_early_end_is_dropped", "-north\n", "UP", "UP\n"},
        EditorCase{"control_characters_are_kept", "a\tb\n", "A\tB", "A\tB\n"}),
    [](const auto& info) { return info.param.name; });

// Ninety are typed and ninety echoed, but only eighty are kept in the text.
TEST(LineEditor, KeepsEightyCharactersButEchoesAll) {
  const std::string typed(90, 'x');
  EditorRun run = Edit(typed + "\n");
  EXPECT_EQ(run.line.text, std::string(80, 'X'));
  EXPECT_EQ(run.screen, std::string(90, 'X') + "\n");
}

// With function keys off, Esc and ';' stay as two ordinary characters.
TEST(LineEditor, WithoutFunctionKeysEscapeIsAnOrdinaryCharacter) {
  EditorRun run = Edit("\x1b;\n", /*functionKeys=*/false);
  EXPECT_EQ(run.line.text, "\x1b;");
}

// The text is upper-cased even when the echo is not.
TEST(LineEditor, EchoesAsTypedWhenAskedTo) {
  EditorRun run = Edit("take lamp\n", true, /*upperCaseEcho=*/false);
  EXPECT_EQ(run.line.text, "TAKE LAMP");
  EXPECT_EQ(run.screen, "take lamp\n");
}

// A line ended by Enter reaches the printer with "\r \r\n" after it, and backspaces reach it as
// "\b \b"; a line that F8 completes ends with only "\r\n".
TEST(LineEditor, PrinterReceivesEveryEchoedKey) {
  EXPECT_EQ(Edit("look\n").printed, "LOOK\r \r\n");
  EXPECT_EQ(Edit("lox\bok\n").printed, "LOX\b \bOK\r \r\n");
  EXPECT_EQ(Edit("\x1b" "B\n").printed, "LOOK\r\n");
}

// A lone Esc with nothing after it also counts as the end of input.
TEST(LineEditor, EndOfInputIsReported) {
  EXPECT_TRUE(Edit("").line.inputEnded);
  EXPECT_TRUE(Edit("\x1b").line.inputEnded) << "Esc with the input ending after it";
}

// The second newline answers the pause after the key table; LOOK comes from the '?', as the F5
// case below returns LOOK with nothing typed.
TEST(LineEditor, QuestionMarkExplainsTheKeysThenLooks) {
  EditorRun run = Edit("look?\n\n");
  EXPECT_TRUE(run.line.keysExplained);
  EXPECT_EQ(run.line.text, "LOOK");
  const std::string expected =
      "LOOKEXPLAIN KEYS\n"
      "\n"
      "\n"
      "You may use a single key to enter many of the most common commands:\n"
      "\n"
      "        FUNCTION KEYS                        CURSOR KEYS\n"
      "    ┌─────────┬─────────┐     ┌─────────┬─────────┬─────────┬─────────┐\n"
      "    │    F1   │   F2    │     │  Home   │    ^    │  Pg Up  │    -    │\n"
      "    │   GET   │  DROP   │     │NORTHWEST│  NORTH  │NORTHEAST│   UP    │\n"
      "    ├─────────┼─────────┤     ├─────────┼─────────┼─────────┼─────────┤\n"
      "    │    F3   │   F4    │     │   <--   │         │   -->   │    +    │\n"
      "    │ EXAMINE │  READ   │     │   WEST  │         │   EAST  │  DOWN   │\n"
      "    ├─────────┼─────────┤     ├─────────┼─────────┼─────────┼─────────┘\n"
      "    │   F5    │   F6    │     │   End   │    v    │  Pg Dn  │\n"
      "    │  OPEN   │  CLOSE  │     │SOUTHWEST│  SOUTH  │SOUTHEAST│\n"
      "    ├─────────┼─────────┤     ├─────────┼─────────┼─────────┘\n"
      "    │   F7    │   F8    │     │   Ins   │   Del   │\n"
      "    │INVENTORY│  LOOK   │     │  ENTER  │  EXIT   │\n"
      "    ├─────────┼─────────┤     └─────────┴─────────┘\n"
      "    │   F9    │   F10   │\n"
      "    │  SCORE  │  HELP   │\n"
      "    └─────────┴─────────┘\n"
      "\n"
      "\n"
      "                    -- Hit <RETURN> to continue --\n"
      "\n";
  EXPECT_EQ(run.screen, expected);
}

// F1's command ends in a space so the player's word follows, as in GET LAMP; keypad minus (74) is
// no extended key, and the minus is a typed character instead.
TEST(KeyTable, CommandsByKeyAndScanCodes) {
  EXPECT_EQ(KeyCommand(ExtendedKey::F1), "GET ");
  EXPECT_EQ(KeyCommand(ExtendedKey::F10), "HELP");
  EXPECT_EQ(KeyCommand(ExtendedKey::Up), "NORTH");
  EXPECT_EQ(KeyCommand(ExtendedKey::Delete), "EXIT");
  EXPECT_EQ(ExtendedKeyOfScanCode(59), ExtendedKey::F1);
  EXPECT_EQ(ExtendedKeyOfScanCode(83), ExtendedKey::Delete);
  EXPECT_EQ(ExtendedKeyOfScanCode(74), std::nullopt) << "keypad minus is no extended key";
  EXPECT_EQ(ExtendedKeyOfScanCode(0), std::nullopt);
  EXPECT_EQ(ScanCode(ExtendedKey::PageDown), 81);
  EXPECT_EQ(KeyCommand(ExtendedKey::Undo), "/UNDO");
  EXPECT_EQ(ExtendedKeyOfScanCode(22), ExtendedKey::Undo) << "Alt+U";
}

// A front end that names its extended keys, as the terminal does; pauses read the typed lines.
class NamedKeysConsole : public PlainConsole {
 public:
  // Keys are queued and handed out in order; the stream serves only the lines that pauses read.
  NamedKeysConsole(std::vector<Key> keys, std::istream& in, std::ostream& out)
      : PlainConsole(in, out, /*inputIsTerminal=*/false), keys_(keys.begin(), keys.end()) {}
  // An empty queue gives nullopt, the end of input.
  std::optional<Key> ReadKey() override {
    if (keys_.empty()) return std::nullopt;
    const Key key = keys_.front();
    keys_.pop_front();
    return key;
  }

 private:
  std::deque<Key> keys_;
};

struct NamedKeysCase {
  const char* name;
  std::vector<Key> keys;
  bool functionKeys;
  std::string line;
  std::string screen;
};

class NamedKeys : public ::testing::TestWithParam<NamedKeysCase> {};

TEST_P(NamedKeys, TypeTheirCommandsOrTheirTwoKeyForm) {
  const NamedKeysCase& c = GetParam();
  std::istringstream pauseLines("\n");
  std::ostringstream screen;
  NamedKeysConsole console(c.keys, pauseLines, screen);
  RecordingPrinter printer;
  GameOutput out(console, printer);
  EditedLine line = ReadCommandLine(out, c.functionKeys, /*upperCaseEcho=*/true);
  EXPECT_FALSE(line.inputEnded);
  EXPECT_EQ(line.text, c.line);
  // Only a prefix is compared, since the F5 case goes on with the key table.
  EXPECT_EQ(screen.str().substr(0, c.screen.size()), c.screen);
}

// With function keys off, Up becomes Esc and 'H' (scan code 72) and F5 acts as '?'; the undo key
// types /UNDO either way, replacing the typed 'n'.
INSTANTIATE_TEST_SUITE_P(
    Keys, NamedKeys,
    ::testing::Values(
        NamedKeysCase{"f1_then_typing", {ExtendedKey::F1, 'l', 'a', 'm', 'p', '\r'}, true, "GET LAMP", "GET LAMP\n"},
        NamedKeysCase{"arrow_replaces_typed_text", {'n', 'o', ExtendedKey::Up}, true, "NORTH", "NONORTH\n"},
        NamedKeysCase{"escape_then_a_named_key", {'\x1b', ExtendedKey::Down}, true, "SOUTH", "SOUTH\n"},
        NamedKeysCase{"without_function_keys_esc_and_scan_code", {ExtendedKey::Up, '\r'}, false, "\x1bH",
                      "\x1bH\n"},
        NamedKeysCase{"f5_without_function_keys_is_a_question_mark", {ExtendedKey::F5}, false, "LOOK",
                      "\x1b" "EXPLAIN KEYS\n"},
        NamedKeysCase{"the_undo_key_types_undo_with_or_without_function_keys", {'n', ExtendedKey::Undo}, false,
                      "/UNDO", "N/UNDO\n"}),
    [](const auto& info) { return info.param.name; });

}  // namespace
}  // namespace quelm

namespace quelm {
namespace {

// Several lines read one after another with one history: the lines returned.
std::vector<std::string> EditLines(const std::string& typed, int count) {
  std::istringstream in(typed);
  std::ostringstream screen;
  PlainConsole console(in, screen, /*inputIsTerminal=*/false);
  testing::RecordingPrinter printer;
  GameOutput out(console, printer);
  // One history is shared by all count calls, and only the returned texts are kept.
  LineHistory history;
  std::vector<std::string> lines;
  for (int i = 0; i < count; ++i) lines.push_back(ReadCommandLine(out, true, true, &history).text);
  return lines;
}

// Traced: the first four lines keep GET LAMP and N. Three Ctrl+P give N, GET LAMP, GET LAMP;
// Ctrl+N gives N, Ctrl+P GET LAMP again, four backspaces leave GET, and COIN makes GET COIN. Then
// Ctrl+P gives GET COIN and two Ctrl+N an empty line, so e gives E, which the last Ctrl+P recalls.
TEST(LineHistory, CtrlPAndCtrlNBringBackEarlierLinesReadyToEdit) {
  // Ctrl+P steps back and stays at the oldest; Ctrl+N steps forward and then gives an empty line;
  // a line brought back can be edited; empty lines and repeats are not kept.
  EXPECT_EQ(EditLines("get lamp\nn\n\nn\n\x10\x10\x10\x0e\x10\b\b\b\bCOIN\n\x10\x0e\x0e" "e\n\x10\n", 7),
            (std::vector<std::string>{"GET LAMP", "N", "", "N", "GET COIN", "E", "E"}));
  // With an empty history, Ctrl+P and Ctrl+N bring nothing, so the typed look alone is returned.
  EXPECT_EQ(EditLines("\x10\x0e" "look\n", 1), (std::vector<std::string>{"LOOK"}));
}

TEST(LineHistory, KeepsTheLastHundredLines) {
  std::string typed;
  for (int i = 0; i < 101; ++i) typed += "line " + std::to_string(i) + "\n";
  typed += std::string(150, '\x10') + "\n";
  EXPECT_EQ(EditLines(typed, 102).back(), "LINE 1");
}

}  // namespace
}  // namespace quelm
