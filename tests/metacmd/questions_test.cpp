// The questions tokens put to the player: the number in a reply, GetNumberInput until the reply
// lies in range, and AskQuestion with its rewritten answer.

#include <gtest/gtest.h>
#include <nlohmann/json.hpp>

#include <string>

#include "metacmd/questions.h"
#include "token_world.h"

namespace quelm::testing {
namespace {

using nlohmann::json;

// The cases show how NumberIn reads a reply. It takes the first run of digits anywhere in it, so
// "ABOUT 7, MAYBE 8" gives 7 and "X9-2" gives 9. A leading minus is dropped, so "-5" gives 5. A
// dot ends the run, so "3.5" gives 3. A run followed at once by a letter or colon gives 0, as do
// runs above 32767.
TEST(NumberIn, TheFirstDigitsOfTheReply) {
  const struct {
    const char* reply;
    int number;
  } kCases[] = {
      {"12 APPLES", 12},  {"12ABC", 0},        {"-5", 5},           {"ABOUT 7, MAYBE 8", 7},  {"", 0},
      {"NONE", 0},        {"007", 7},          {"32767", 32767},    {"32768", 0},             {"40000", 0},
      {"12345678901", 0}, {"1:30", 0},         {"3.5", 3},          {"X9-2", 9},              {"99999999999999", 0},
  };
  // All cases share one test, so each failure is tagged with its reply.
  for (const auto& c : kCases) EXPECT_EQ(NumberIn(c.reply), c.number) << c.reply;
}

// IntegerOrZero accepts the whole word only, with an optional + or - sign, within -32768 to 32767.
// A lone sign, an inner minus, a trailing letter or a value one past the top gives 0.
TEST(IntegerOrZero, AWholeWordReadAsANumber) {
  const struct {
    const char* word;
    int number;
  } kCases[] = {{"12", 12}, {"-5", -5}, {"+5", 5}, {"-32768", -32768}, {"32768", 0}, {"ANY", 0},
                {"", 0},    {"-", 0},   {"1-2", 0}, {"12A", 0}};
  for (const auto& c : kCases) EXPECT_EQ(IntegerOrZero(c.word), c.number) << c.word;
}

// The WAIT command asks for a number from low to high and then prints message 1. "Message one." in
// the output therefore shows that the question let the pass go on.
std::string WithNumberQuestion(int low, int high) {
  return TokenWorldWith(json::array({{"GetNumberInput", low, high}, {"PrintMessage", 1}}).dump());
}

// The fourth reply "4" is never read, because the third already lands in range. Each rejected
// reply is echoed in upper case after a repeated prompt.
TEST(GetNumberInput, AsksAgainUntilTheNumberIsInRange) {
  CommandGame g(WithNumberQuestion(1, 5), "six\n12\nminus -5 below\n4\n");
  g.SetSentence("WAIT");
  g.RunPass("WAIT");
  // No digits give 0; «-5» gives 5, which is in range.
  EXPECT_EQ(g.TakeOutput(),
            "What number (from 1 to 5) ? SIX\nWhat number (from 1 to 5) ? 12\nWhat number (from 1 to 5) ? MINUS -5 BELOW\n"
            "Message one.\n");
  // The accepted value, not the last digits typed, is what stays in numberAnswer.
  EXPECT_EQ(g.state().numberAnswer, 5);
}

// When low equals high the prompt drops its range and any reply is accepted. Here no digits give
// 0, which overwrites the preset 9.
TEST(GetNumberInput, WithOneNumberAnyReplyIsTaken) {
  CommandGame g(WithNumberQuestion(5, 5), "none at all\n");
  g.state().numberAnswer = 9;
  g.SetSentence("WAIT");
  g.RunPass("WAIT");
  EXPECT_EQ(g.TakeOutput(), "What number ? NONE AT ALL\nMessage one.\n");
  EXPECT_EQ(g.state().numberAnswer, 0);
}

// "7" is out of range, so the prompt is printed again with an empty echo. When no input is left,
// the pass throws GameEnd instead of returning.
TEST(GetNumberInput, EndsWhenTheInputEnds) {
  CommandGame g(WithNumberQuestion(1, 2), "7\n");
  g.SetSentence("WAIT");
  EXPECT_THROW(g.RunPass("WAIT"), GameEnd);
  EXPECT_EQ(g.TakeOutput(), "What number (from 1 to 2) ? 7\nWhat number (from 1 to 2) ? \n");
}

// AnswerIsCorrect acts as a condition between the question and the message, so "Message one."
// appears only when the reply matched.
std::string WithQuestion(int q) {
  return TokenWorldWith(json::array({{"AskQuestion", q}, "AnswerIsCorrect", {"PrintMessage", 1}}).dump());
}

// The stored answer counts as matched when it stands as a word: alone, first or last, bounded by
// blanks. It fails inside a longer word, when split, when the reply is empty or when punctuation
// touches it.
TEST(AskQuestion, TheAnswerMatchesAsAWholeWordAnywhereInTheReply) {
  const struct {
    const char* reply;
    bool matched;
  } kCases[] = {{"blue", true}, {"it is blue", true}, {"blue sky", true}, {"blueish", false}, {"bl ue", false},
                {"", false},    {"light blue!", false}};
  for (const auto& c : kCases) {
    SCOPED_TRACE(c.reply);
    CommandGame g(WithQuestion(1), std::string(c.reply) + "\n");
    // answerMatched starts as the opposite of the expected result, so the test proves the token
    // writes it both ways.
    g.state().answerMatched = !c.matched;
    g.SetSentence("WAIT");
    g.RunPass("WAIT");
    EXPECT_EQ(g.state().answerMatched, c.matched);
    std::string typed = c.reply;
    // The expected echo is the reply in upper case. The prompt has no leading blanks and no
    // newline before the echo.
    for (char& ch : typed) ch = static_cast<char>(std::toupper(static_cast<unsigned char>(ch)));
    EXPECT_EQ(g.TakeOutput(), "What colour is the sky?" + typed + "\n" + (c.matched ? "Message one.\n" : ""));
  }
}

// The world loads the answer as " BL UE ". The first asking stores " BLUE ", and the second asking
// leaves it as it is while "blue" still matches.
TEST(AskQuestion, RewritesTheStoredAnswerOnce) {
  CommandGame g(WithQuestion(1), "blue\nblue\n");
  EXPECT_EQ(g.world().answers[1], " BL UE ");
  g.SetSentence("WAIT");
  g.RunPass("WAIT");
  EXPECT_EQ(g.world().answers[1], " BLUE ");
  g.RunPass("WAIT");
  EXPECT_EQ(g.world().answers[1], " BLUE ");
  EXPECT_TRUE(g.state().answerMatched);
}

// The world holds one question, so each of these numbers asks nothing and prints nothing, yet
// still clears answerMatched. No input is queued for these games.
TEST(AskQuestion, NoQuestionForANumberWithoutOne) {
  for (int q : {0, 2, 25, 26, -1, 1000}) {
    SCOPED_TRACE(q);
    CommandGame g(WithQuestion(q));
    g.state().answerMatched = true;
    g.SetSentence("WAIT");
    g.RunPass("WAIT");
    EXPECT_FALSE(g.state().answerMatched);
    EXPECT_EQ(g.TakeOutput(), "");
  }
}

}  // namespace
}  // namespace quelm::testing
