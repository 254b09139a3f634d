#include "parser/normalise.h"

#include <algorithm>
#include <array>
#include <string>

#include "driver/game.h"
#include "parser/noun_resolution.h"
#include "world/text_helpers.h"

namespace quelm {
namespace {

// The working copy of ReplaceAll may grow this far before the result is cut to a line.
constexpr std::size_t kWorkingCapacity = 255;
// Enough for every rewriting of a 255-character copy; a guard against a pair of texts whose
// replacements keep feeding each other.
constexpr int kMaxReplacements = 4096;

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

bool IsWordChar(char c) {
  return c == '-' || c == '_' || (c >= '0' && c <= '9') || (c >= 'A' && c <= 'Z') || (c >= 'a' && c <= 'z');
}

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

void ReplaceAll(std::string_view find, std::string_view replacement, Line& text, bool lowerReplacement) {
  if (find.empty()) return;
  const std::string with = lowerReplacement ? LowerCase(replacement) : std::string(replacement);
  // A replacement that holds find would be found again for ever: such a pair is applied in one
  // pass, the search going on after each inserted replacement.
  const bool onePass = Contains(with, find);
  std::string copy(text.view());
  std::size_t from = 0;
  for (int done = 0; done < kMaxReplacements; ++done) {
    const std::size_t at = copy.find(find, from);
    if (at == std::string::npos) break;
    copy.replace(at, find.size(), with);
    if (copy.size() > kWorkingCapacity) copy.resize(kWorkingCapacity);
    // The text before the occurrence held no match, so the next search may start where a match
    // could first overlap the replacement; that is the same as searching from the start again.
    from = onePass ? at + with.size() : (at >= find.size() - 1 ? at - (find.size() - 1) : 0);
  }
  text = copy;
}

void NormaliseInput(Line& text) {
  for (const Rewrite& rewrite : kInputRewrites) ReplaceAll(rewrite.find, rewrite.replacement, text, false);
}

Word FirstWord(std::string_view text) {
  std::size_t start = 0;
  while (start < text.size() && !IsWordChar(text[start])) ++start;
  std::size_t end = start;
  while (end < text.size() && IsWordChar(text[end])) ++end;
  return text.substr(start, end - start);
}

Line RestAfterFirstWord(std::string_view text) {
  const Word w = FirstWord(text);
  if (w.empty()) return " ";
  const std::size_t at = text.find(w.view());
  return std::string(text.substr(at + w.size())) + " ";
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
