/*
 * Maps each extended key to its PC scan code through a table that has one row per key, in the
 * order of ExtendedKey. Because of that order, a key's value is also its row number. The
 * static_assert checks this when the code compiles.
 */
#include "console/key.h"

#include <array>
#include <utility>

namespace quelm {
namespace {

constexpr std::array<std::pair<ExtendedKey, char>, 21> kScanCodes = {{
    {ExtendedKey::F1, 59},      {ExtendedKey::F2, 60},    {ExtendedKey::F3, 61},       {ExtendedKey::F4, 62},
    {ExtendedKey::F5, 63},      {ExtendedKey::F6, 64},    {ExtendedKey::F7, 65},       {ExtendedKey::F8, 66},
    {ExtendedKey::F9, 67},      {ExtendedKey::F10, 68},   {ExtendedKey::Home, 71},     {ExtendedKey::Up, 72},
    {ExtendedKey::PageUp, 73},  {ExtendedKey::Left, 75},  {ExtendedKey::Right, 77},    {ExtendedKey::End, 79},
    {ExtendedKey::Down, 80},    {ExtendedKey::PageDown, 81}, {ExtendedKey::Insert, 82}, {ExtendedKey::Delete, 83},
    {ExtendedKey::Undo, 22},
}};

constexpr bool InKeyOrder() {
  for (std::size_t i = 0; i < kScanCodes.size(); ++i) {
    if (static_cast<std::size_t>(kScanCodes[i].first) != i) return false;
  }
  return true;
}
static_assert(InKeyOrder(), "one row per extended key, in the order of ExtendedKey");

}  // namespace

// at() throws std::out_of_range for any value past the table's 21 rows.
char ScanCode(ExtendedKey key) { return kScanCodes.at(static_cast<std::size_t>(key)).second; }

// Searches the table from the start; 72 gives Up, and a code that is not in the table, such as 74,
// gives nothing.
std::optional<ExtendedKey> ExtendedKeyOfScanCode(char code) {
  for (auto [named, scanCode] : kScanCodes) {
    if (scanCode == code) return named;
  }
  return std::nullopt;
}

}  // namespace quelm
