#pragma once
// Fixed-capacity texts. Every text of the game has a capacity (words 22, lines 80, room names 30);
// assigning a longer text keeps its first characters and drops the rest. Characters are the
// 8-bit characters of code page 437, held as they are.

#include <algorithm>
#include <cstddef>
#include <string>
#include <string_view>

namespace quelm {

template <std::size_t N>
class Text {
 public:
  static constexpr std::size_t kCapacity = N;

  Text() = default;
  Text(std::string_view s) { Assign(s); }            // NOLINT: implicit by design, like a Pascal string
  Text(const char* s) { Assign(std::string_view(s)); }  // NOLINT
  Text(const std::string& s) { Assign(s); }          // NOLINT

  Text& operator=(std::string_view s) { Assign(s); return *this; }
  Text& operator=(const char* s) { Assign(std::string_view(s)); return *this; }
  Text& operator=(const std::string& s) { Assign(s); return *this; }

  void Assign(std::string_view s) { value_ = std::string(s.data(), std::min(s.size(), N)); }

  const std::string& str() const { return value_; }
  std::string_view view() const { return value_; }
  operator std::string_view() const { return value_; }  // NOLINT
  bool empty() const { return value_.empty(); }
  std::size_t size() const { return value_.size(); }
  char operator[](std::size_t i) const { return value_[i]; }

  friend bool operator==(const Text& a, const Text& b) { return a.value_ == b.value_; }
  friend bool operator==(const Text& a, std::string_view b) { return a.value_ == b; }
  friend bool operator==(const Text& a, const char* b) { return a.value_ == std::string_view(b); }

 private:
  std::string value_;
};

using Word = Text<22>;   // words, names, adjectives
using Line = Text<80>;   // lines and short descriptions

}  // namespace quelm
