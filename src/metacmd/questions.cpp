/*
 * Puts questions to the player and turns the replies into numbers or answer matches. NumberIn cuts
 * a digit run out of a reply and hands it to IntegerOrZero. AskForNumber, AskYesOrNo and
 * AskQuestion each write a prompt, read one line per try through Game::ReadLine, and leave their
 * result in the world's state or as a return value.
 */
#include "metacmd/questions.h"

#include <algorithm>
#include <cctype>
#include <limits>
#include <string>

#include "base/text_helpers.h"
#include "game/game.h"

namespace quelm {
namespace {

constexpr std::size_t kLongestNumber = 10;

bool IsDigit(char c) { return c >= '0' && c <= '9'; }

std::string WithoutBlanks(std::string_view text) {
  std::string kept;
  for (char c : text) {
    if (c != ' ') kept += c;
  }
  return kept;
}

std::string WithoutLeadingBlanks(std::string_view text) {
  const std::size_t first = text.find_first_not_of(' ');
  return first == std::string_view::npos ? std::string() : std::string(text.substr(first));
}

// The text with blanks on both sides.
std::string Padded(std::string_view text, std::string_view blanks) {
  std::string padded(blanks);
  padded += text;
  padded += blanks;
  return padded;
}

}  // namespace

std::int16_t IntegerOrZero(std::string_view text) {
  bool negative = false;
  if (!text.empty() && (text[0] == '-' || text[0] == '+')) {
    negative = text[0] == '-';
    text.remove_prefix(1);
  }
  if (text.empty()) return 0;
  long value = 0;
  for (char c : text) {
    if (!IsDigit(c)) return 0;
    value = value * 10 + (c - '0');
    // Letting 32768 through the loop allows -32768 to be read. A positive 32768 is turned into 0
    // by the range check below.
    if (value > 32768) return 0;  // beyond 16 bits, whatever follows
  }
  if (negative) value = -value;
  if (value < std::numeric_limits<std::int16_t>::min() || value > std::numeric_limits<std::int16_t>::max()) return 0;
  return static_cast<std::int16_t>(value);
}

std::int16_t NumberIn(std::string_view text) {
  std::size_t start = 0;
  while (start < text.size() && !IsDigit(text[start])) ++start;
  if (start == text.size()) return 0;
  std::size_t end = start;
  while (end < text.size() && static_cast<unsigned char>(text[end]) >= '0') ++end;
  // The piece is cut to 10 characters before parsing. A run such as «12345678901» is read as
  // 1234567890, which exceeds 32768 and gives 0.
  return IntegerOrZero(text.substr(start, std::min(end - start, kLongestNumber)));
}

char AskYesOrNo(Game& game) {
  game.out.Write("Please answer Yes or No: ");
  const std::string reply = game.ReadLine();
  if (reply.empty()) return 0;
  return static_cast<char>(std::toupper(static_cast<unsigned char>(reply[0])));
}

void AskForNumber(Game& game, std::int16_t low, std::int16_t high) {
  for (;;) {
    game.out.Write("What number");
    if (low == high) game.out.Write(" ? ");
    else game.out.Write(" (from " + std::to_string(low) + " to " + std::to_string(high) + ") ? ");
    const std::int16_t n = NumberIn(game.ReadLine());
    // When low equals high, any reply ends the loop, even one with no digit, which stores 0.
    if (low == high || (low <= n && n <= high)) {
      game.world.state.numberAnswer = n;
      return;
    }
  }
}

void AskQuestion(Game& game, int q) {
  World& world = game.world;
  world.state.answerMatched = false;
  // answerMatched stays false for a question number out of range or a question stored as NONE.
  if (q < 1 || q > kQuestionCount || world.questions[q] == "NONE") return;
  Line& answer = world.answers[q];
  // The answer is rewritten in place on every call. Removing the blanks and padding again gives
  // the same text, so repeated asks keep it stable.
  answer = Padded(WithoutBlanks(answer), " ");
  game.out.Write(WithoutLeadingBlanks(world.questions[q]));
  // The wider padding lets a reply that is exactly the answer still contain it. For example, «KEY»
  // becomes «   KEY   », which holds « KEY ».
  const std::string reply = Padded(game.ReadLine(), "   ");
  world.state.answerMatched = Contains(reply, answer);
}

}  // namespace quelm
