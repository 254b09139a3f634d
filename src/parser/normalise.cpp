#include "parser/normalise.h"

#include <algorithm>
#include <array>
#include <string>

#include "base/text_helpers.h"
#include "game/game.h"
#include "parser/noun_resolution.h"

namespace quelm {
namespace {

struct Rewrite {
  std::string_view find;
  std::string_view replacement;
};

constexpr std::array<Rewrite, 8> kInputRewrites = {{
    {",", " AND "},
    {";", " AND "},
    {"  ", " "},
    {" AND AND ", " AND "},
    {" AND THEN ", " AND "},
    {" IN TO ", " INTO "},
    {" NEAR BY ", " BY "},
    {" NEXT TO ", " NEAR "},
}};

struct Addressee {
  std::string_view keyword;
  std::int16_t code;
};

constexpr std::array<Addressee, 4> kAddresseeKeywords = {{
    {"ANYBODY", kAnybody}, {"ANYONE", kAnybody}, {"EVERYBODY", kEverybody}, {"EVERYONE", kEverybody}}};

// «bill» becomes «Bill».
Word NameAsAddressed(std::string_view word) {
  std::string name = LowerCase(word);
  if (!name.empty() && name[0] >= 'a' && name[0] <= 'z') name[0] = static_cast<char>(name[0] - 'a' + 'A');
  return name;
}

}  // namespace

void NormaliseInput(Line& text) {
  for (const Rewrite& rewrite : kInputRewrites) ReplaceAll(rewrite.find, rewrite.replacement, text, false);
}

void RecogniseAddressee(Game& game, Line& text) {
  ParserState& parser = game.parser;
  const Word w = FirstWord(text);
  std::int16_t addressee = ResolveCreature(game, w);
  for (const Addressee& keyword : kAddresseeKeywords) {
    if (w == keyword.keyword) addressee = keyword.code;
  }
  if (addressee == 0) {
    parser.addresseeName = Word();
    parser.addressee = 0;
    return;
  }
  parser.addressee = addressee;
  parser.addresseeName = NameAsAddressed(w);
  text = RestAfterFirstWord(text);
  // «BILL, GO NORTH» reads «BILL AND GO NORTH» by now: the comma's AND goes with the name.
  if (FirstWord(text) == "AND") text = RestAfterFirstWord(text);
}

void NextSentence(ParserState& parser) {
  const std::string_view line = parser.remainingLine;
  const std::size_t then = line.find(" THEN ");
  const std::size_t and_ = line.find(" AND ");
  if (then == std::string_view::npos && and_ == std::string_view::npos) {
    parser.currentSentence = parser.remainingLine;
    parser.moreSentences = false;
    return;
  }
  const std::size_t at = std::min(then, and_);
  parser.moreSentences = true;
  parser.compoundLine = true;
  parser.currentSentence = line.substr(0, at);
  // Five is the length of " AND "; after " THEN " the separator's last blank stays in front of
  // the next sentence, and the parser skips it.
  parser.remainingLine = Line(line.substr(std::min(at + 5, line.size())));
}

}  // namespace quelm
