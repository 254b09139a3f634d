/*
 * Tests TELL and ASK by typing whole sentences that the parser reads and dispatches, against a
 * rock, a key, a dog and a guard in room 2, and compares the replies. HELP, WAIT, YELL and the
 * quit confirmation are called directly, and their output and the verb word they leave are
 * checked.
 */
#include <gtest/gtest.h>

#include <string>

#include "base/text_helpers.h"
#include "support/description_file.h"
#include "support/test_game.h"
#include "verbs/conversation.h"
#include "verbs/sentence.h"

namespace quelm::testing {
namespace {

// A rock (noun 300), a dog (creature 500) and a guard (creature 501) in room 2.
void SetUpPartners(TestGame& t) {
  // These bounds give exactly the records placed below; the player starts in room 2 by
  // SetUpWorld's default.
  t.SetUpWorld(/*lastRoom=*/3, /*lastNoun=*/301, /*lastCreature=*/501);
  World& world = t.world();
  world.Noun(300).name = "ROCK";
  world.Noun(300).location = 2;
  world.Noun(301).name = "KEY";
  world.Noun(301).location = 2;
  world.Creature(500).name = "DOG";
  world.Creature(500).location = 2;
  // Gender 0 gets the "just listens" reply below, while the guard's 2 gets conversation.
  world.Creature(500).gender = 0;
  world.Creature(501).name = "GUARD";
  world.Creature(501).location = 2;
  world.Creature(501).gender = 2;
}

enum class Verb { Tell, Ask };

struct TalkCase {
  Verb verb;
  const char* noun;
  const char* object;
  const char* expected;
};

class ConversationTest : public ::testing::Test {
 protected:
  void SetUp() override { SetUpPartners(t); }

  // The sentence typed (TELL or ASK, the partner, ABOUT and the subject), read by the parser and
  // dispatched.
  std::string Talk(Verb verb, std::string_view noun, std::string_view object) {
    // An empty subject leaves out ABOUT as well, so the sentence is just the verb and the partner.
    return PlaySentence(t, Typed(verb == Verb::Tell ? "TELL" : "ASK", noun, object.empty() ? "" : "ABOUT", object));
  }

  TestGame t;
};

TEST_F(ConversationTest, RepliesDependOnThePartner) {
  // Only a talking creature tells TELL from ASK: for the rock, the number and the dog the subject
  // changes nothing, but ASK to the guard needs a subject.
  const TalkCase cases[] = {
      {Verb::Tell, "ROCK", "KEY", "Talking with the rock is kind of silly, since the \nrock can't talk back!\n"},
      {Verb::Ask, "ROCK", "", "Asking the rock questions is kind of silly, since the \nrock can't answer back!\n"},
      // A word that names nothing (a number is the one the parser passes on) is no creature either.
      {Verb::Tell, "7", "", "Talking with the 7 is kind of silly, since the \n7 can't talk back!\n"},
      {Verb::Tell, "DOG", "", "The dog just listens to you, but remains strangely silent.\n"},
      {Verb::Ask, "DOG", "KEY", "The dog just listens to you, but remains strangely silent.\n"},
      {Verb::Tell, "GUARD", "",
       "You spend a few minutes in pleasant conversation with the guard.\n"
       "However, you don't learn anything that you didn't already know.\n"},
      {Verb::Tell, "GUARD", "KEY",
       "You spend a few minutes in pleasant conversation with the guard\n"
       "chatting about the key.\n"
       "However, you don't learn anything that you didn't already know.\n"},
      {Verb::Ask, "GUARD", "", "You must ask the guard ABOUT something!\n"},
      {Verb::Ask, "GUARD", "KEY",
       "The guard tells you all about the key, but the guard\n"
       "isn't exactly a fountain of knowledge and you don't learn\n"
       "anything that you didn't already know.\n"},
      // The subject need not name anything.
      {Verb::Ask, "GUARD", "1990",
       "The guard tells you all about the 1990, but the guard\n"
       "isn't exactly a fountain of knowledge and you don't learn\n"
       "anything that you didn't already know.\n"},
  };
  for (const TalkCase& c : cases) {
    // All cases share one test, so the message names the partner and subject that failed.
    EXPECT_EQ(Talk(c.verb, c.noun, c.object), c.expected) << c.noun << " " << c.object;
  }
}

TEST_F(ConversationTest, OnlyOnePartnerAndOneSubjectAtATime) {
  const char* kOneAtATime = "You can only talk with one person at a time about one subject at a time!\n";
  // ALL is refused both as partner and as subject, and even when the partner is a rock.
  EXPECT_EQ(Talk(Verb::Tell, "ALL", ""), kOneAtATime);
  EXPECT_EQ(Talk(Verb::Ask, "GUARD", "ALL"), kOneAtATime);
  EXPECT_EQ(Talk(Verb::Ask, "ROCK", "ALL"), kOneAtATime);
}

TEST_F(ConversationTest, AFemalePersonTalksLikeAMale) {
  // Gender 1 gives the same reply as the 2 set by SetUpPartners.
  t.world().Creature(501).gender = 1;
  EXPECT_EQ(Talk(Verb::Ask, "GUARD", ""), "You must ask the guard ABOUT something!\n");
}

TEST(SmallVerbsTest, HelpPrintsTheRoomsHelpText) {
  TestGame t;
  // A last noun of 299 and a last creature of 0 lie below the first numbers, 300 and 500, so no
  // nouns or creatures are set up.
  t.SetUpWorld(3, 299, 0);
  DescriptionTexts texts;
  t.world().RoomTextRefs(3).help = texts.Add({"Try the lever.", "Then run."});
  texts.OpenFor(t.game());

  // In room 2, which has no help text, the fallback reply is printed.
  ShowHelp(t.game());
  EXPECT_EQ(t.TakeOutput(), "Sorry, you're on your own here.\n");
  t.world().state.currentRoom = 3;
  ShowHelp(t.game());
  // Each line of the help text is printed followed by a newline.
  EXPECT_EQ(t.TakeOutput(), "Try the lever.\nThen run.\n");
}

TEST(SmallVerbsTest, WaitAndYell) {
  TestGame t;
  t.SetUpWorld(2, 299, 0);
  WaitTurn(t.game());
  EXPECT_EQ(t.TakeOutput(), "Time passes...\n");
  Yell(t.game());
  EXPECT_EQ(t.TakeOutput(),
            "\n"
            "YYYYAAAAAAAUUUUUUGGGGGGGHHHHHHH YAI YAI YOW! AAAAUUUUGGGHHHH!!\n"
            "\n"
            "Your voice echoes loudly through the area, and the volume of \n"
            "your shriek causes the very ground to vibrate. You feel much \n"
            "better having let out some steam, but nothing else has changed.\n"
            "\n");
}

TEST(ConfirmQuitTest, YesOrYEndsTheGame) {
  for (const char* answer : {"YES", "Y", "yes", "y"}) {
    TestGame t(std::string(answer) + "\n");
    t.SetUpWorld(2, 299, 0);
    // The verb word is set as the parser would leave it for QUIT.
    t.game().parser.command.verbWord = "QUIT";
    ConfirmQuit(t.game());
    // The echo is the normalised answer, so the lower-case answers show normalised in the output.
    EXPECT_EQ(t.TakeOutput(), "Are you sure you want to quit now? (y/n) " + Normalise(answer) +
                                  "\nOK - quitting game.\n")
        << answer;
    // A yes leaves the verb word at QUIT.
    EXPECT_EQ(t.game().parser.command.verbWord, "QUIT") << answer;
  }
}

TEST(ConfirmQuitTest, AnythingElseGoesOnSilently) {
  // A leading space, a longer word or a trailing word makes the answer a no, and the echo shows it
  // as typed.
  for (const char* answer : {"YEAH", "NO", "", " Y", "YES PLEASE"}) {
    TestGame t(std::string(answer) + "\n");
    t.SetUpWorld(2, 299, 0);
    t.game().parser.command.verbWord = "QUIT";
    ConfirmQuit(t.game());
    EXPECT_EQ(t.TakeOutput(), "Are you sure you want to quit now? (y/n) " + std::string(answer) + "\n") << answer;
    // A no replaces the verb word with "qwerty".
    EXPECT_EQ(t.game().parser.command.verbWord, "qwerty") << answer;
  }
}

TEST(ConfirmQuitTest, TheQuestionMarkKeyIsNoYes) {
  // "?" explains the keys and then types LOOK.
  TestGame t("?\n\n");
  t.SetUpWorld(2, 299, 0);
  t.game().parser.command.verbWord = "QUIT";
  ConfirmQuit(t.game());
  // Only the verb word is checked here, not the explanation's text.
  EXPECT_EQ(t.game().parser.command.verbWord, "qwerty");
}

}  // namespace
}  // namespace quelm::testing
