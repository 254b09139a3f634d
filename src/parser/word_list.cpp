/*
 * Holds a sentence in a fixed 12-place WordList whose 1-based accessors ignore places outside the
 * list. Tokenise fills the list and then removes noise words. StripAdjective deletes an adjective
 * once a thing confirms it.
 */
#include "parser/word_list.h"

#include <algorithm>

#include "parser/vocabulary.h"

namespace quelm {
namespace {

bool StartsWord(char c) {
  const auto code = static_cast<unsigned char>(c);
  // This range also takes in the characters between the digits and the letters, such as ":", "@",
  // "[" and "_", so they start words as well.
  return code >= 48 && code <= 122;
}

bool ContinuesWord(char c) { return StartsWord(c) || c == '-' || c == '\''; }

}  // namespace

const Word& WordList::operator[](int i) const {
  // Reads past the end give this shared empty word, so callers such as StripAdjective may read
  // word i + 1 without checking the count.
  static const Word kNoWord;
  if (i < 1 || i > count_) return kNoWord;
  return words_[i - 1];
}

void WordList::Set(int i, std::string_view word) {
  if (i >= 1 && i <= count_) words_[i - 1] = word;
}

void WordList::Append(std::string_view word) {
  if (count_ >= kCapacity) return;
  words_[count_++] = word;
}

void WordList::Delete(int i) {
  if (i < 1 || i > count_) return;
  for (int k = i; k < count_; ++k) words_[k - 1] = words_[k];
  // The vacated last place is reset to the empty word.
  words_[--count_] = Word();
}

void WordList::InsertFront(std::string_view word) {
  // With a full list of 12, kept is 11: words 1 to 11 move up to places 2 to 12, the old twelfth
  // word is lost, and the count stays at 12.
  const int kept = std::min(count_, kCapacity - 1);
  for (int k = kept; k > 0; --k) words_[k] = words_[k - 1];
  words_[0] = word;
  count_ = kept + 1;
}

void WordList::Assign(std::initializer_list<std::string_view> words) {
  words_.fill(Word());
  count_ = 0;
  for (std::string_view w : words) Append(w);
}

Tokenised Tokenise(std::string_view text) {
  Tokenised result;
  std::size_t pos = 0;
  auto skipSeparators = [&] {
    while (pos < text.size() && !StartsWord(text[pos])) ++pos;
  };
  skipSeparators();
  while (result.words.count() < WordList::kCapacity && pos < text.size()) {
    // The first character is taken without testing, because skipSeparators stopped only on a
    // character that starts a word.
    const std::size_t start = pos++;
    while (pos < text.size() && ContinuesWord(text[pos])) ++pos;
    result.words.Append(text.substr(start, pos - start));
    skipSeparators();
  }
  // This is decided before noise words are removed, so a list flagged as too long can hold fewer
  // than 12 words.
  result.tooManyWords = pos < text.size();

  // i advances only when nothing is deleted, because Delete moves the next word into place i.
  for (int i = 1; i <= result.words.count();) {
    if (IsNoiseWord(result.words[i])) {
      result.words.Delete(i);
    } else {
      ++i;
    }
  }
  return result;
}

Word StripAdjective(const World& world, WordList& words, int i) {
  const Word adjective = words[i];
  const Word& qualified = words[i + 1];
  if (qualified.empty()) return Word();
  const auto named = world.ThingsNamed(qualified);
  const bool found = std::any_of(named.begin(), named.end(), [&](ObjectId id) {
    // Each thing bearing the name is compared, using its adjective as a noun or as a creature.
    return (world.IsNoun(id) ? world.Noun(id).adjective : world.Creature(id).adjective) == adjective;
  });
  if (!found) return Word();
  words.Delete(i);
  return adjective;
}

}  // namespace quelm
