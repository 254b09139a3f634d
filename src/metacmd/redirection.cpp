#include "metacmd/redirection.h"

#include "base/text_helpers.h"
#include "metacmd/command_sets.h"

namespace quelm {
namespace {

inline constexpr int kTargetSetBase = 2000;

// The words and numbers as they stood before the redirection.
struct Before {
  Word verb, noun, object, name;
  ObjectId nounId, objectId, addressee;
};

enum class Slot { Verb, Noun, Object };

// A keyword gives the same word in every slot; in the noun or object slot it may also carry a
// number over.
struct KeywordRow {
  std::string_view keyword;
  Word Before::*word;
  ObjectId Before::*nounId;    // what nounId becomes when the keyword fills the noun slot
  ObjectId Before::*objectId;  // what objectId becomes when it fills the object slot
};

constexpr KeywordRow kKeywords[] = {
    {"VERB", &Before::verb, nullptr, nullptr},
    {"NOUN", &Before::noun, nullptr, &Before::nounId},
    {"OBJECT", &Before::object, &Before::objectId, nullptr},
    {"NAME", &Before::name, &Before::addressee, &Before::addressee},
};

Word NewWord(const Word& target, Slot slot, const Before& before, ParsedCommand& sentence) {
  for (const KeywordRow& row : kKeywords) {
    if (target != row.keyword) continue;
    if (slot == Slot::Noun && row.nounId) sentence.nounId = before.*row.nounId;
    if (slot == Slot::Object && row.objectId) sentence.objectId = before.*row.objectId;
    return before.*row.word;
  }
  return target;
}

}  // namespace

std::optional<int> Redirect(TokenContext& t) {
  const CommandRecord* target = CommandNumbered(t.world(), t.command + 1);
  if (!target) return std::nullopt;
  ParsedCommand& sentence = t.sentence();
  const Before before{t.verb,          t.noun,           t.object, Normalise(t.game.parser.addresseeName),
                      sentence.nounId, sentence.objectId, t.game.parser.addressee};
  t.verb = NewWord(target->verbWord, Slot::Verb, before, sentence);
  t.noun = NewWord(target->nounWord, Slot::Noun, before, sentence);
  t.object = NewWord(target->objectWord, Slot::Object, before, sentence);
  return target->verbNumber - kTargetSetBase;
}

}  // namespace quelm
