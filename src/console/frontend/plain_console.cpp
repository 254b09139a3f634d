/*
 * Plain streams in place of the screen. Show turns each CP437 character into UTF-8 and keeps track
 * of whether the output is at the start of a line. ReadKey hands out the keys of one line from
 * standard input, followed by Enter, before it reads another line. ReadPauseLine drops any keys
 * still waiting and reads a fresh line. Timed waits only happen when the input is a terminal.
 */
#include "console/frontend/plain_console.h"

#include <chrono>
#include <thread>

#include "console/cp437.h"
#include "console/frontend/ending_signals.h"
#include "console/key.h"

namespace quelm {

PlainConsole::PlainConsole(std::istream& in, std::ostream& out, bool inputIsTerminal)
    : in_(in), out_(out), inputIsTerminal_(inputIsTerminal) {}

void PlainConsole::Show(std::string_view text) {
  for (char c : text) {
    if (c == '\r') {
      atLineStart_ = true;  // back to the start of the line; nothing is erased
    } else if (c == '\n') {
      out_ << '\n';
      atLineStart_ = true;
    } else {
      out_ << Cp437ToUtf8(c);
      atLineStart_ = false;
    }
  }
}

void PlainConsole::NewLine() {
  // A blank line after text on the same line keeps its blank. At the start of a line only the line
  // end is written, so an empty line gets no trailing space.
  out_ << (atLineStart_ ? "\n" : " \n");
  atLineStart_ = true;
}

std::optional<std::string> PlainConsole::ReadInputLine() {
  out_.flush();
  std::string line;
  // Once Ctrl-C has come, nothing more is read, even if input remains.
  if (Interrupted() || !std::getline(in_, line)) return std::nullopt;
  if (!line.empty() && line.back() == '\r') line.pop_back();
  // Typed input is ASCII; other characters are ignored.
  std::string typed;
  for (char c : line) {
    auto byte = static_cast<unsigned char>(c);
    // Bytes of UTF-8 characters are all dropped, so a typed "é" disappears completely, as does any
    // NUL.
    if (byte != 0 && byte < 0x80) typed += c;
  }
  // The person's own Enter has already moved their terminal to a new line.
  if (inputIsTerminal_) atLineStart_ = true;
  return typed;
}

std::optional<Key> PlainConsole::ReadKey() {
  if (pendingKeys_.empty()) {
    auto line = ReadInputLine();
    if (!line) return std::nullopt;
    pendingKeys_.assign(line->begin(), line->end());
    // For example, the line "go" becomes the keys 'g', 'o', 13, and the 13 makes the editor finish
    // the line.
    pendingKeys_.push_back(kEnter);
  }
  char key = pendingKeys_.front();
  pendingKeys_.pop_front();
  return key;
}

void PlainConsole::DiscardRestOfLine() { pendingKeys_.clear(); }

std::optional<std::string> PlainConsole::ReadPauseLine() {
  pendingKeys_.clear();
  auto line = ReadInputLine();
  if (!line) return std::nullopt;
  // Piped input is never shown by a terminal, so the answer to the pause is written out to keep
  // the output in step with the input.
  if (!inputIsTerminal_) {
    Show(*line);
    Show("\r\n");
  }
  return line;
}

void PlainConsole::Delay(int milliseconds) {
  if (!inputIsTerminal_ || milliseconds <= 0) return;
  out_.flush();
  std::this_thread::sleep_for(std::chrono::milliseconds(milliseconds));
}

// There is no sound; the tone only takes up its time, and only at a terminal.
void PlainConsole::Tone(int, int milliseconds) { Delay(milliseconds); }

}  // namespace quelm
