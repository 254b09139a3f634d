#pragma once
// The questions that tokens put to the player: yes or no, a number, and the game's own questions
// with their answers.

#include <cstdint>
#include <string_view>

namespace quelm {

struct Game;

// The number in a reply: the digits from the first one up to the first character below "0" (at
// most 10 characters), read as a 16-bit integer; 0 when there is no digit or the piece is no
// valid integer («12 apples» 12, «12ABC» 0, «-5» 5).
std::int16_t NumberIn(std::string_view text);
// A whole text read as a 16-bit integer (an optional sign and digits); 0 when it is not one.
std::int16_t IntegerOrZero(std::string_view text);

// "Please answer Yes or No: " and one line; the reply's first character in upper case, or 0 for
// an empty reply.
char AskYesOrNo(Game& game);
// "What number ..." until the reply lies from low to high (any reply when low = high); the
// number goes into numberAnswer.
void AskForNumber(Game& game, std::int16_t low, std::int16_t high);
// Asks question q (1 to 25) and sets answerMatched: the stored answer, rewritten without blanks
// and with one blank on each side, occurs in the reply with three blanks on each side.
void AskQuestion(Game& game, int q);

}  // namespace quelm
