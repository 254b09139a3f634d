/*
 * Tests how a typed noun word becomes a thing. ResolveNoun chooses among nouns and creatures that
 * share the word: it prefers a present one, and it asks "Which" when two present ones fit and the
 * candidates are few. CheckPresence then refuses words whose thing is absent. The fixture builds
 * the parser world inside a TestGame whose queued input answers any question. A reply to the
 * question is remembered for that word for the rest of the sentence, so later lookups do not ask
 * again.
 */
#include "parser/noun_resolution.h"

#include <gtest/gtest.h>

#include <string>

#include "parser/sentence_parser.h"
#include "parser_world.h"

namespace quelm::testing {
namespace {

// The fixture world with a typed reply waiting for any question.
class NounResolution : public ::testing::Test {
 protected:
  // input is queued as the typed replies to any question the parser asks.
  explicit NounResolution(const std::string& input = "") : t(input) { BuildParserWorld(t); }

  // The sentences ParseLine returns are dropped. The command is read from the parser state, so it
  // reflects the last sentence parsed.
  ParsedCommand ParseOne(const std::string& line) {
    ParseLine(t.game(), line);
    return t.game().parser.command;
  }

  // Both lamps here.
  void BringOldLamp() { t.world().Noun(kOldLamp).location = 2; }

  // BuildParserWorld runs in the constructor, so every test starts from the same world.
  TestGame t;
};

// Only the brass lamp is in room 2, where BringOldLamp puts things "here", so no question is asked
// and the output is a bare newline.
TEST_F(NounResolution, OnlyThePresentOfTwoIsTakenWithoutAQuestion) {
  ParsedCommand command = ParseOne("GET LAMP");
  EXPECT_EQ(command.nounId, kBrassLamp);
  EXPECT_FALSE(command.parseError);
  EXPECT_EQ(t.TakeOutput(), "\n");
  // The present one wins even when it comes later.
  t.world().Noun(kBrassLamp).location = 3;
  // The old lamp at location 1 counts as present, as the result shows, while the brass lamp in
  // room 3 does not.
  t.world().Noun(kOldLamp).location = 1;
  EXPECT_EQ(ParseOne("GET LAMP").nounId, kOldLamp);
}

// With no candidate present, resolution falls back to the first one without marking the word
// ambiguous. The absence is reported only by CheckPresence, which also clears continueTurn.
TEST_F(NounResolution, NeitherPresentGivesTheFirstAndThePresenceCheckRefusesIt) {
  t.world().Noun(kBrassLamp).location = 4;
  ParsedCommand command = ParseOne("GET LAMP");
  EXPECT_EQ(command.nounId, kBrassLamp);
  EXPECT_FALSE(t.game().parser.nounAmbiguous);
  // The parse output is discarded so that only CheckPresence's message is compared.
  t.TakeOutput();
  CheckPresence(t.game(), command.nounWord, command.objectWord);
  EXPECT_FALSE(t.game().parser.continueTurn);
  EXPECT_EQ(t.TakeOutput(), "What lamp?  There is no lamp here.\n");
}

// The adjective leaves one candidate, so resolution takes it even though it is absent. The
// presence check still refuses it.
TEST_F(NounResolution, TypedAdjectiveChoosesEvenAnAbsentThing) {
  BringOldLamp();
  t.world().Noun(kOldLamp).location = 3;
  ParsedCommand command = ParseOne("GET OLD LAMP");
  EXPECT_EQ(command.nounId, kOldLamp);
  EXPECT_EQ(t.TakeOutput(), "\n");
  CheckPresence(t.game(), command.nounWord, command.objectWord);
  EXPECT_EQ(t.TakeOutput(), "What lamp?  There is no lamp here.\n");
}

TEST_F(NounResolution, PresenceCheck) {
  struct Case {
    std::string noun, object, output;
    bool passes;
  };
  const Case cases[] = {
      {"LAMP", "BOX", "", true},
      {"", "", "", true},
      {"XYZZY", "ALL", "", true},
      {"COINS", "", "What coins?  There are no coins here.\n", false},
      {"LAMP", "MONEY", "What money?  There are no money here.\n", false},
      {"GET", "", "", true},
      // DOOR and DOORS are never refused.
      {"DOOR", "", "", true},
      {"KEY", "DOORS", "", true},
      {"BILL", "LAMP", "", true},
  };
  for (const Case& c : cases) {
    // continueTurn starts as the opposite of the expected result, so each case proves
    // CheckPresence sets it.
    t.game().parser.continueTurn = !c.passes;
    CheckPresence(t.game(), c.noun, c.object);
    EXPECT_EQ(t.game().parser.continueTurn, c.passes) << c.noun << "/" << c.object;
    EXPECT_EQ(t.TakeOutput(), c.output) << c.noun << "/" << c.object;
  }
  // With Bill moved to room 3, he is refused as an object, named in lower case in the message.
  t.world().Creature(kBill).location = 3;
  CheckPresence(t.game(), "LAMP", "BILL");
  EXPECT_EQ(t.TakeOutput(), "What bill?  There is no bill here.\n");
}

// Only creatures are matched. Case and surrounding blanks are ignored, and a noun's name or an
// empty word gives 0.
TEST_F(NounResolution, ResolveCreatureIgnoresNouns) {
  EXPECT_EQ(ResolveCreature(t.game(), "BILL"), kBill);
  EXPECT_EQ(ResolveCreature(t.game(), " warden "), kGuard);
  EXPECT_EQ(ResolveCreature(t.game(), "LAMP"), 0);
  EXPECT_EQ(ResolveCreature(t.game(), ""), 0);
}

// This sweeps world bounds and stale parser values, including a noun id of -300 and a huge
// candidateCount. ResolveNoun must return 0, the stale -300, or a real noun or creature, and the
// checks and the parse must run to the end.
TEST_F(NounResolution, SafeInAnyWorld) {
  for (int lastNoun : {0, 299, 300, 499}) {
    for (int lastCreature : {-5, 0, 499, 500, 699}) {
      t.world().state.lastNoun = static_cast<std::int16_t>(lastNoun);
      t.world().state.lastCreature = static_cast<std::int16_t>(lastCreature);
      ParserState& parser = t.game().parser;
      parser.command.nounWord = "LAMP";
      parser.command.nounId = -300;
      parser.candidateCount = 32767;
      const std::string longWord(30, 'X');
      for (std::string_view word : {std::string_view(""), std::string_view(" "), std::string_view("LAMP"),
                                    std::string_view("BILL"), std::string_view(longWord)}) {
        ObjectId id = ResolveNoun(t.game(), word);
        EXPECT_TRUE(id == 0 || id == -300 || t.world().IsNoun(id) || t.world().IsCreature(id)) << id;
        CheckPresence(t.game(), word, word);
      }
      ParseLine(t.game(), "GET LAMP");
    }
  }
}

class AskWhich : public NounResolution {
 protected:
  // The reply "OLD" is queued, and both lamps are in room 2.
  AskWhich() : NounResolution("OLD\n") { BringOldLamp(); }
};

// The question is printed, the reply echoed, and the old lamp chosen.
TEST_F(AskWhich, AsksWhenTwoPresentThingsFitAndStoresTheReply) {
  ParsedCommand command = ParseOne("GET LAMP");
  EXPECT_FALSE(command.parseError);
  EXPECT_EQ(command.nounId, kOldLamp);
  EXPECT_EQ(t.TakeOutput(), "\nWhich \"LAMP\", the BRASS LAMP or the OLD LAMP?\nOLD\n\n");
  // The answer is remembered for every later question about the word in this sentence.
  EXPECT_EQ(ResolveNoun(t.game(), " lamp "), kOldLamp);
  EXPECT_EQ(t.TakeOutput(), "");
  CheckPresence(t.game(), command.nounWord, command.objectWord);
  EXPECT_TRUE(t.game().parser.continueTurn);
}

// KEY resolves without a question, while LAMP as the object is asked about and settled by the
// queued reply.
TEST_F(AskWhich, AsksAboutTheObjectToo) {
  ParsedCommand command = ParseOne("PUT KEY IN LAMP");
  EXPECT_EQ(command.nounId, kSmallKey);
  EXPECT_EQ(command.objectId, kOldLamp);
  EXPECT_EQ(t.TakeOutput(), "\nWhich \"LAMP\", the BRASS LAMP or the OLD LAMP?\nOLD\n\n");
}

// Typed replies to the question about two present lamps, the second one given adjective
// `second`.
struct Reply {
  std::string reply;
  // The adjective given to the old lamp before parsing. The expected question text in the failing
  // cases assumes it is OLD.
  const char* second;
  int chosen;  // 0: not settled
};

// The reply is tested for each candidate's adjective as a substring, in candidate order, and the
// last match is kept. "BRASSY" holds both BRASS and BRASSY, so the old lamp wins. A reply that
// matches neither gives a parse error and the request to be more specific. Each case needs a fresh
// game, because the reply is consumed.
TEST(AskWhichReply, SubstringOfTheReplyAndLastCandidateWins) {
  const Reply cases[] = {
      {"OLD", "OLD", kOldLamp},
      {"THE BRASS ONE", "OLD", kBrassLamp},
      // A plain substring test: GOLDEN holds OLD.
      {"GOLDEN", "OLD", kOldLamp},
      // Both adjectives occur: the later candidate wins.
      {"BRASS OR OLD", "OLD", kOldLamp},
      {"BRASSY", "BRASSY", kOldLamp},
      {"LAMP", "OLD", 0},
      {"", "OLD", 0},
  };
  for (const Reply& c : cases) {
    TestGame t(c.reply + "\n");
    BuildParserWorld(t);
    t.world().Noun(kOldLamp).location = 2;
    t.world().Noun(kOldLamp).adjective = c.second;
    ParseLine(t.game(), "GET LAMP");
    const ParsedCommand& command = t.game().parser.command;
    std::string output = t.TakeOutput();
    if (c.chosen != 0) {
      EXPECT_FALSE(command.parseError) << c.reply;
      EXPECT_EQ(command.nounId, c.chosen) << c.reply;
    } else {
      EXPECT_TRUE(command.parseError) << c.reply;
      EXPECT_EQ(output, "\nWhich \"LAMP\", the BRASS LAMP or the OLD LAMP?\n" + c.reply +
                            "\n\nPlease repeat your command again and this time try to\n"
                            "be more specific about which \"LAMP\" you mean.\n");
    }
  }
}

// A noun and a creature both called BAT are listed nouns first, and the reply WOODEN picks the
// coins. With six present lamps, candidateCount reaches 6 and no question is asked: the parse
// fails at once with the request to be more specific.
TEST(AskWhichList, NounsThenCreaturesAndNoQuestionBeyondFive) {
  TestGame t("WOODEN\n");
  BuildParserWorld(t);
  World& world = t.world();
  AddNoun(world, kCoins, "WOODEN", "BAT", 2);
  world.Noun(kCoins).hasSynonyms = false;
  world.Creature(kBill).name = "BAT";
  world.Creature(kBill).adjective = "VAMPIRE";
  ParseLine(t.game(), "ATTACK BAT");
  EXPECT_EQ(t.game().parser.command.nounId, kCoins);
  EXPECT_EQ(t.TakeOutput(), "\nWhich \"BAT\", the WOODEN BAT or the VAMPIRE BAT?\nWOODEN\n\n");

  // Six present lamps: no question, only the request to be more specific.
  for (int id : {kBrassLamp, kOldLamp, kRedBall, kBed, kSmallKey, kWoodenBox}) AddNoun(world, id, "SHINY", "LAMP", 2);
  ParseLine(t.game(), "GET LAMP");
  EXPECT_TRUE(t.game().parser.command.parseError);
  EXPECT_EQ(t.game().parser.candidateCount, 6);
  EXPECT_EQ(t.TakeOutput(),
            "\nPlease repeat your command again and this time try to\n"
            "be more specific about which \"LAMP\" you mean.\n");
}

}  // namespace
}  // namespace quelm::testing
