#pragma once
// One key press as the line editor receives it: a character, or an extended key named by what it
// is. Front ends name their terminal's keys; only the line editor turns them into commands.

#include <cstdint>
#include <optional>

namespace quelm {

enum class ExtendedKey : std::uint8_t {
  F1, F2, F3, F4, F5, F6, F7, F8, F9, F10,
  Home, Up, PageUp, Left, Right, End, Down, PageDown, Insert, Delete,
  Undo,  // Alt+U: the interpreter's /UNDO
};

// The characters of the Enter and Esc keys.
constexpr char kEnter = 13;
constexpr char kEscape = 27;

class Key {
 public:
  constexpr Key(char character) : character_(character) {}                 // NOLINT: a character is a key
  constexpr Key(ExtendedKey key) : isExtended_(true), extended_(key) {}    // NOLINT: so is an extended key

  constexpr bool IsExtended() const { return isExtended_; }
  // The character of a plain key; 0 for an extended key.
  constexpr char character() const { return character_; }
  constexpr std::optional<ExtendedKey> extended() const {
    return isExtended_ ? std::optional<ExtendedKey>(extended_) : std::nullopt;
  }

  friend constexpr bool operator==(const Key&, const Key&) = default;

 private:
  // Plain members rather than an optional, which GCC 12 at -O3 takes for uninitialised.
  char character_ = '\0';
  bool isExtended_ = false;
  ExtendedKey extended_ = ExtendedKey::F1;
};

// The PC keyboard's scan code of an extended key: what follows Esc in the two-key form of the
// key (typed through the plain front end, or echoed when function keys are off).
char ScanCode(ExtendedKey key);
// The extended key of a PC scan code; nothing for a code that names none.
std::optional<ExtendedKey> ExtendedKeyOfScanCode(char code);

}  // namespace quelm
