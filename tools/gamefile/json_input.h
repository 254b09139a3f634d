#pragma once
// Reading a hand-written game description: values are checked as they are taken, and the first
// problem is kept together with where in the JSON it was found. Reading goes on after a problem
// with harmless defaults, so callers need not stop at every step; they look at the result once.

#include <cstdint>
#include <optional>
#include <set>
#include <string>
#include <string_view>
#include <vector>

#include <nlohmann/json.hpp>

#include "base/text.h"

namespace quelm::gamefile {

using nlohmann::json;

// Where a value stands in the JSON, as written in reports: nouns[2].exits.north
class JsonPath {
 public:
  JsonPath() = default;
  JsonPath Key(std::string_view key) const;
  JsonPath Index(std::size_t index) const;
  const std::string& str() const { return text_; }

 private:
  std::string text_;
};

// The first problem found, with its place.
class Problems {
 public:
  void Report(const JsonPath& where, std::string problem);
  bool Any() const { return first_.has_value(); }
  const std::optional<std::string>& First() const { return first_; }

 private:
  std::optional<std::string> first_;
};

// "a string", "a number", ... for reports of a wrong type.
std::string DescribeType(const json& value);
// A text quoted for a report, cut when long.
std::string Quoted(std::string_view text);

// The values of one JSON object, taken key by key. Finish() reports every key that was never
// taken, so a misspelt field never passes silently. The key "comment" is always allowed.
class ObjectReader {
 public:
  // value must be an object; anything else is reported and reads as an empty object.
  ObjectReader(const json& value, JsonPath path, Problems& problems);

  const JsonPath& path() const { return path_; }
  Problems& problems() { return problems_; }
  bool Has(std::string_view key) const;
  // The value of key, or nothing when absent. The key counts as taken.
  const json* Take(std::string_view key);
  void Finish();

 private:
  const json* object_;
  JsonPath path_;
  Problems& problems_;
  std::set<std::string, std::less<>> taken_;
};

// Scalar readers: each reports a wrong type or range at path and then returns fallback.
std::int16_t ReadInt16(const json& value, const JsonPath& path, Problems& problems, std::int16_t fallback = 0);
bool ReadBool(const json& value, const JsonPath& path, Problems& problems);
// A UTF-8 string converted to code page 437, at most capacity characters; upper-cased when asked.
std::string ReadText(const json& value, const JsonPath& path, Problems& problems, std::size_t capacity,
                     bool upperCase = false);
// A list of lines of text, each at most 80 characters.
std::vector<std::string> ReadLines(const json& value, const JsonPath& path, Problems& problems);
// A list of words stored as " A B " (each word between blanks, as the parser looks them up), or a
// string taken as it is; both upper-cased.
std::string ReadWordList(const json& value, const JsonPath& path, Problems& problems, std::size_t capacity);

// Whether text is in the form ReadWordList makes of a list of words, and the words if so.
std::optional<std::vector<std::string>> SplitWordList(std::string_view text);
// Code page 437 text as UTF-8, for a JSON string.
std::string TextValue(std::string_view text);

}  // namespace quelm::gamefile
