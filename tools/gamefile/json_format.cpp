/*
 * Pretty-prints ordered JSON for a dumped game, keeping the order of its members. A value goes on
 * one line when IsFlat allows it and it fits within kLineWidth columns from where it starts.
 * Otherwise it opens with one member per line, two blanks deeper, and each member is tried again
 * the same way. Plain values always stay on their line, whatever their length.
 */
#include "gamefile/game_builder.h"

namespace quelm::gamefile {
namespace {

constexpr std::size_t kLineWidth = 100;
constexpr std::size_t kMostInlineMembers = 3;
using Ordered = nlohmann::ordered_json;

// Whether a value may be written on one line: plain values, lists of plain values or of such
// lists, and small objects of plain values ({"message": 3}).
bool IsFlat(const Ordered& value) {
  if (value.is_object()) {
    // Objects of up to three plain members may stay inline; one nested list or object among them
    // breaks the object up.
    if (value.size() > kMostInlineMembers) return false;
    for (const Ordered& member : value) {
      if (member.is_structured()) return false;
    }
    return true;
  }
  if (!value.is_array()) return true;
  for (const Ordered& element : value) {
    if (element.is_object() || !IsFlat(element)) return false;
  }
  return true;
}

std::string OneLine(const Ordered& value) {
  if (!value.is_structured()) return value.dump();
  std::string text = value.is_object() ? "{" : "[";
  std::size_t i = 0;
  for (auto it = value.begin(); it != value.end(); ++it, ++i) {
    text += i ? ", " : "";
    if (value.is_object()) text += Ordered(it.key()).dump() + ": ";
    text += OneLine(*it);
  }
  return text + (value.is_object() ? "}" : "]");
}

void Format(const Ordered& value, std::size_t indent, std::size_t column, std::string& out) {
  const std::string pad(indent + 2, ' ');
  if (IsFlat(value)) {
    std::string line = OneLine(value);
    // column is where the value starts, after the padding and the key. For a member under key
    // "exits" at indent 0 that is 2 + 9 = 11, so a 90-character list (11 + 90 = 101 > 100) is
    // broken up.
    if (!value.is_structured() || column + line.size() <= kLineWidth) {
      out += line;
      return;
    }
  }
  const bool object = value.is_object();
  out += object ? "{\n" : "[\n";
  std::size_t i = 0;
  for (auto it = value.begin(); it != value.end(); ++it, ++i) {
    out += pad;
    std::size_t start = pad.size();
    if (object) {
      // dump() quotes and escapes the key, as it does for inline objects.
      const std::string key = Ordered(it.key()).dump() + ": ";
      out += key;
      start += key.size();
    }
    Format(*it, indent + 2, start, out);
    out += i + 1 < value.size() ? ",\n" : "\n";
  }
  out += std::string(indent, ' ') + (object ? "}" : "]");
}

}  // namespace

std::string FormatJson(const nlohmann::ordered_json& value) {
  std::string out;
  Format(value, 0, 0, out);
  return out + "\n";
}

}  // namespace quelm::gamefile
