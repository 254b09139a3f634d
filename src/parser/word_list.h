#pragma once
// The words of one sentence as the parser sees them: at most 12 words of at most 22 characters,
// numbered from 1. Reading a place outside the list gives the empty word, and no operation
// writes beyond the twelfth place.

#include <array>
#include <initializer_list>
#include <string_view>

#include "base/text.h"
#include "world/world.h"

namespace quelm {

class WordList {
 public:
  static constexpr int kCapacity = 12;

  int count() const { return count_; }
  // Word i (1-based); the empty word for any place not holding a word.
  const Word& operator[](int i) const;
  // Replaces word i; does nothing for a place not holding a word.
  void Set(int i, std::string_view word);
  // Appends a word (cut to 22 characters); does nothing when the list is full.
  void Append(std::string_view word);
  // Deletes word i; the words after it move down one place.
  void Delete(int i);
  // Puts word in front, every word moving up one place; a full list drops its last word.
  void InsertFront(std::string_view word);
  // Replaces the whole list by the given words.
  void Assign(std::initializer_list<std::string_view> words);

 private:
  std::array<Word, kCapacity> words_;
  int count_ = 0;
};

struct Tokenised {
  WordList words;
  bool tooManyWords = false;  // text was left over after the twelfth word
};

// Cuts text into words. A word starts with a character from "0" to "z" (codes 48 to 122) and
// goes on while the characters are in that range or are "-" or an apostrophe, so DON'T and
// T-SHIRT are single words; every other character separates. Noise words (THE, A, ...) are
// removed afterwards.
Tokenised Tokenise(std::string_view text);

// An adjective stands before the word it qualifies. When word i + 1 names a noun (or, failing
// any noun, a creature) whose adjective is word i, word i is removed and returned; otherwise the
// list is unchanged and the result is empty.
Word StripAdjective(const World& world, WordList& words, int i);

}  // namespace quelm
