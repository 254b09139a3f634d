// Command files are untrusted: token lists of any numbers, parameters anywhere in 16 bits and
// redirection targets naming any set must never crash, hang or write outside the tables (the
// sanitizer build checks the last).

#include <gtest/gtest.h>
#include <nlohmann/json.hpp>

#include <random>
#include <string>

#include "metacmd/run_commands.h"
#include "metacmd/token_table.h"
#include "token_world.h"

namespace quelm::testing {
namespace {

using nlohmann::json;

std::int16_t AnyNumber(std::mt19937& random) {
  // Mostly numbers near the tables' ranges, sometimes anything at all.
  static const int kEdges[] = {-32768, -1, 0, 1, 2, 50, 51, 255, 256, 299, 300, 499, 500, 699, 700, 1000, 32767};
  switch (random() % 4) {
    case 0: return static_cast<std::int16_t>(kEdges[random() % std::size(kEdges)]);
    case 1: return static_cast<std::int16_t>(random() % 1200);
    case 2: return static_cast<std::int16_t>(random());
    default: return static_cast<std::int16_t>(random() % 180);
  }
}

// Actions one after the other, each with its parameters, so that the list runs to its end.
void FillWithActions(CommandRecord& record, std::mt19937& random) {
  std::size_t k = 0;
  while (k < record.tokens.size()) {
    const int token = 92 + static_cast<int>(random() % 80);
    if (token == 111 || (token >= 169 && random() % 8 != 0)) continue;  // few early ends
    record.tokens[k++] = static_cast<std::int16_t>(token);
    for (int p = 0; p < TokenParamCount(token) && k < record.tokens.size(); ++p) record.tokens[k++] = AnyNumber(random);
  }
}

// Things moved by actions keep every contents count equal to the nouns located there.
void ExpectCountsMatchLocations(const World& world) {
  auto nounsAt = [&](int place) {
    int count = 0;
    for (int n = kFirstNoun; n <= world.state.lastNoun; ++n) count += world.Noun(n).location == place;
    return count;
  };
  EXPECT_EQ(world.state.carriedCount, nounsAt(kCarried));
  EXPECT_EQ(world.state.wornCount, nounsAt(kWorn));
  for (int place = kFirstRoom; place <= world.state.lastRoom; ++place) {
    EXPECT_EQ(world.ContentsCount(place), nounsAt(place)) << place;
  }
  for (int place = kFirstNoun; place <= world.state.lastNoun; ++place) {
    EXPECT_EQ(world.ContentsCount(place), nounsAt(place)) << place;
  }
  for (int place = kFirstCreature; place <= world.state.lastCreature; ++place) {
    EXPECT_EQ(world.ContentsCount(place), nounsAt(place)) << place;
  }
}

TEST(HostileCommands, AnyTokensAndParametersAreSafe) {
  // Every sentence gets a few typed lines for the questions; when they run out, the game ends.
  json game = json::parse(TokenWorldText());
  game["commands"] = json::array();
  for (int i = 0; i < 40; ++i) game["commands"].push_back({{"verb", "WAIT"}, {"tokens", json::array({"TimePasses"})}});
  std::mt19937 random(7);
  for (int round = 0; round < 200; ++round) {
    std::string typed;
    for (int line = 0; line < 60; ++line) typed += "3\nyes\n\nblue\n";
    CommandGame g(game.dump(), typed);
    World& world = g.world();
    for (CommandRecord& record : world.commands) {
      if (round % 2 == 0) {
        for (auto& token : record.tokens) token = AnyNumber(random);
      } else {
        FillWithActions(record, random);
      }
      // Redirections lead anywhere, the WAIT set among them.
      record.verbNumber = random() % 3 == 0 ? static_cast<std::int16_t>(2000 + random() % 30) : AnyNumber(random);
      if (random() % 4 == 0) record.verbNumber = 27;
      record.verbWord = random() % 2 ? "ANY" : "WAIT";
    }
    g.state().flags[0] = round % 5 == 0;  // sometimes traced
    g.SetSentence("WAIT", AnyNumber(random), AnyNumber(random));
    try {
      for (int sentence = 0; sentence < 4; ++sentence) g.RunMainPass();
    } catch (const GameEnd&) {
    }
    ExpectCountsMatchLocations(world);
  }
}

}  // namespace
}  // namespace quelm::testing
