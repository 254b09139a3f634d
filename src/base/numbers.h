#pragma once
// The game's numbers are 16-bit signed and wrap as 16-bit arithmetic does.

#include <cstdint>
#include <string>

namespace quelm {

inline std::int16_t Wrap16(int value) { return static_cast<std::int16_t>(static_cast<std::uint16_t>(value)); }
inline std::int16_t Add16(std::int16_t a, int b) { return Wrap16(int{a} + b); }

// A number in its shortest decimal form, with a minus sign when negative.
inline std::string NumberText(int value) { return std::to_string(value); }

}  // namespace quelm
