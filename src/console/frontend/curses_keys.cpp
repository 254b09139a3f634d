#include "console/frontend/curses_keys.h"

#include <map>

#include <ncurses.h>

namespace quelm {
namespace {

struct KeypadKey {
  const char* sequence;
  std::optional<Key> key;  // what it types: the key of its place in the key picture
};

// The keypad in application mode, as xterm, screen and tmux send it. Terminal descriptions name
// only some of these keys, some after other places of the keypad, so they are known here by
// what they send.
const KeypadKey kKeypad[] = {
    {"\033Ow", ExtendedKey::Home},  {"\033Ox", ExtendedKey::Up},     {"\033Oy", ExtendedKey::PageUp},
    {"\033Ot", ExtendedKey::Left},  {"\033Ou", std::nullopt},        {"\033Ov", ExtendedKey::Right},
    {"\033Oq", ExtendedKey::End},   {"\033Or", ExtendedKey::Down},   {"\033Os", ExtendedKey::PageDown},
    {"\033Op", ExtendedKey::Insert}, {"\033On", ExtendedKey::Delete}, {"\033Om", Key('-')},
    {"\033Ok", Key('+')},           {"\033Oj", Key('*')},            {"\033Oo", Key('/')},
    {"\033Ol", Key(',')},           {"\033OM", Key('\r')},
};

// Codes of our own for keypad keys the terminal description leaves out, far above those curses
// gives the keys it knows.
constexpr int kFirstOwnCode = 0x7000;

std::map<int, std::optional<Key>>& KeypadCodes() {
  static std::map<int, std::optional<Key>> codes;
  return codes;
}

constexpr struct {
  int code;
  ExtendedKey key;
} kCursorKeys[] = {
    {KEY_HOME, ExtendedKey::Home}, {KEY_UP, ExtendedKey::Up},       {KEY_PPAGE, ExtendedKey::PageUp},
    {KEY_LEFT, ExtendedKey::Left}, {KEY_RIGHT, ExtendedKey::Right}, {KEY_END, ExtendedKey::End},
    {KEY_DOWN, ExtendedKey::Down}, {KEY_NPAGE, ExtendedKey::PageDown}, {KEY_IC, ExtendedKey::Insert},
    {KEY_DC, ExtendedKey::Delete},
};

}  // namespace

void LearnKeypadKeys() {
  int ownCode = kFirstOwnCode;
  for (const KeypadKey& keypad : kKeypad) {
    int code = key_defined(keypad.sequence);
    if (code == 0 && define_key(keypad.sequence, ownCode) == OK) code = ownCode++;
    if (code > 0) KeypadCodes()[code] = keypad.key;
  }
}

std::optional<Key> KeyOfCode(int code) {
  if (auto keypad = KeypadCodes().find(code); keypad != KeypadCodes().end()) return keypad->second;
  if (code == KEY_ENTER || code == '\n' || code == '\r') return Key('\r');
  if (code == KEY_BACKSPACE || code == 127 || code == 8) return Key('\b');
  if (code >= KEY_F(1) && code <= KEY_F(10)) {
    return Key(static_cast<ExtendedKey>(static_cast<int>(ExtendedKey::F1) + code - KEY_F(1)));
  }
  for (const auto& cursor : kCursorKeys) {
    if (cursor.code == code) return Key(cursor.key);
  }
  // Typed input is ASCII; other keys and characters are ignored.
  if (code > 0 && code < 128) return Key(static_cast<char>(code));
  return std::nullopt;
}

}  // namespace quelm
