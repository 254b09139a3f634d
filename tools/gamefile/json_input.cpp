/*
 * Checks the values of a hand-written JSON game as they are read, and records where each problem
 * was found. Each reader carries its own JsonPath, copied and extended for each key or index.
 * Problems keeps only the first report, so later ones are dropped. ObjectReader hands out members
 * and, at Finish, reports keys that were never taken. The Read functions test type, range and
 * length, then return a fallback so reading can go on. SplitWordList and TextValue undo the
 * word-list and code page forms when a game is dumped.
 */
#include "gamefile/json_input.h"

#include "base/text_helpers.h"
#include "console/cp437.h"

namespace quelm::gamefile {

JsonPath JsonPath::Key(std::string_view key) const {
  JsonPath next = *this;
  // There is no dot at the root, so Key("nouns"), then Index(2), then Key("exits") gives
  // nouns[2].exits; Index never adds a dot.
  if (!next.text_.empty()) next.text_ += '.';
  next.text_ += key;
  return next;
}

JsonPath JsonPath::Index(std::size_t index) const {
  JsonPath next = *this;
  next.text_ += "[" + std::to_string(index) + "]";
  return next;
}

void Problems::Report(const JsonPath& where, std::string problem) {
  // Only the first report is kept; every later one is dropped.
  if (first_) return;
  // An empty path is the top of the document, and it is shown as "the game".
  first_ = (where.str().empty() ? std::string("the game") : where.str()) + ": " + std::move(problem);
}

std::string DescribeType(const json& value) {
  switch (value.type()) {
    case json::value_t::null: return "null";
    case json::value_t::object: return "an object";
    case json::value_t::array: return "a list";
    case json::value_t::string: return "a string";
    case json::value_t::boolean: return "a boolean";
    case json::value_t::number_float: return "a fractional number";
    // Signed and unsigned integers both fall through to here.
    default: return "a number";
  }
}

std::string Quoted(std::string_view text) {
  constexpr std::size_t kLongest = 40;
  // The text is cut after 40 bytes, with "..." placed inside the closing quote.
  if (text.size() <= kLongest) return "\"" + std::string(text) + "\"";
  return "\"" + std::string(text.substr(0, kLongest)) + "...\"";
}

ObjectReader::ObjectReader(const json& value, JsonPath path, Problems& problems)
    : object_(&value), path_(std::move(path)), problems_(problems) {
  // A static empty object keeps object_ valid after a value of the wrong type; Take then finds
  // nothing, and Finish reports no key.
  static const json kEmpty = json::object();
  if (!value.is_object()) {
    problems_.Report(path_, "expected an object, found " + DescribeType(value));
    object_ = &kEmpty;
  }
}

bool ObjectReader::Has(std::string_view key) const { return object_->contains(key); }

const json* ObjectReader::Take(std::string_view key) {
  // A key is marked taken even when it is absent; Finish walks only the keys that are present.
  taken_.insert(std::string(key));
  auto it = object_->find(key);
  return it == object_->end() ? nullptr : &*it;
}

void ObjectReader::Finish() {
  for (const auto& [key, value] : object_->items()) {
    // Every unknown key is reported, but Problems keeps only the first in the object's iteration
    // order.
    if (key != "comment" && !taken_.contains(key)) problems_.Report(path_, "unknown key " + Quoted(key));
  }
}

std::int16_t ReadInt16(const json& value, const JsonPath& path, Problems& problems, std::int16_t fallback) {
  if (!value.is_number_integer()) {
    problems.Report(path, "expected a whole number, found " + DescribeType(value));
    return fallback;
  }
  // The parser stores non-negative numbers as unsigned, so 40000 is caught by the first test and
  // -40000 by the second, without converting a huge unsigned value to int64.
  if (value.is_number_unsigned() ? value.get<std::uint64_t>() > 32767
                                 : (value.get<std::int64_t>() < -32768 || value.get<std::int64_t>() > 32767)) {
    problems.Report(path, value.dump() + " does not fit in 16 bits (-32768 to 32767)");
    return fallback;
  }
  return static_cast<std::int16_t>(value.get<std::int64_t>());
}

bool ReadBool(const json& value, const JsonPath& path, Problems& problems) {
  if (!value.is_boolean()) {
    problems.Report(path, "expected true or false, found " + DescribeType(value));
    return false;
  }
  return value.get<bool>();
}

std::string ReadText(const json& value, const JsonPath& path, Problems& problems, std::size_t capacity,
                     bool upperCase) {
  if (!value.is_string()) {
    problems.Report(path, "expected a string, found " + DescribeType(value));
    return {};
  }
  const auto& utf8 = value.get_ref<const std::string&>();
  // The length is checked after conversion, in code page 437 characters of one byte each, so "é",
  // two bytes in UTF-8, counts as one.
  auto text = Utf8ToCp437(utf8);
  if (!text) {
    problems.Report(path, Quoted(utf8) + " holds a character that code page 437 does not have");
    return {};
  }
  if (text->size() > capacity) {
    problems.Report(path, Quoted(utf8) + " is " + std::to_string(text->size()) + " characters long; at most " +
                              std::to_string(capacity) + " fit");
    return {};
  }
  return upperCase ? UpperCase(*text) : *text;
}

std::vector<std::string> ReadLines(const json& value, const JsonPath& path, Problems& problems) {
  std::vector<std::string> lines;
  if (!value.is_array()) {
    problems.Report(path, "expected a list of lines, found " + DescribeType(value));
    return lines;
  }
  for (std::size_t i = 0; i < value.size(); ++i) {
    // A bad line still adds an empty entry, so line i of the result stays element i of the list.
    lines.push_back(ReadText(value[i], path.Index(i), problems, Line::kCapacity));
  }
  return lines;
}

std::string ReadWordList(const json& value, const JsonPath& path, Problems& problems, std::size_t capacity) {
  if (value.is_string()) return ReadText(value, path, problems, capacity, true);
  if (!value.is_array()) {
    problems.Report(path, "expected a list of words or a string, found " + DescribeType(value));
    return {};
  }
  // An empty list gives an empty string, not a lone blank.
  if (value.empty()) return {};
  // A leading blank, then each word followed by a blank: ["OLD", "LAMP"] gives " OLD LAMP ", 10
  // characters. The capacity counts these blanks.
  std::string joined = " ";
  for (std::size_t i = 0; i < value.size(); ++i) {
    std::string word = ReadText(value[i], path.Index(i), problems, capacity, true);
    if (word.empty() || word.find(' ') != std::string::npos) {
      problems.Report(path.Index(i), "a word must be one or more characters without blanks");
    }
    // A word that was reported is still joined, so the words after it are still checked.
    joined += word + " ";
  }
  if (joined.size() > capacity) {
    problems.Report(path, "the words take " + std::to_string(joined.size()) + " characters with their blanks; at most " +
                              std::to_string(capacity) + " fit");
    return {};
  }
  return joined;
}

std::optional<std::vector<std::string>> SplitWordList(std::string_view text) {
  // There must be at least one character between the two outer blanks; shorter text is not in
  // word-list form.
  if (text.size() < 3 || text.front() != ' ' || text.back() != ' ') return std::nullopt;
  std::vector<std::string> words;
  std::string_view inner = text.substr(1, text.size() - 2);
  while (true) {
    std::size_t blank = inner.find(' ');
    std::string_view word = inner.substr(0, blank);
    // Two blanks in a row mean an empty word, so the text is not in word-list form.
    if (word.empty()) return std::nullopt;
    words.emplace_back(word);
    if (blank == std::string_view::npos) break;
    inner.remove_prefix(blank + 1);
  }
  return words;
}

// Reverses the conversion in ReadText, so stored text can be written back as a JSON string.
std::string TextValue(std::string_view text) { return Cp437ToUtf8(text); }

}  // namespace quelm::gamefile
