#pragma once
// The five colours of the screen, as numbers of the 16-colour text palette.

namespace quelm {

struct ColorSettings {
  int textColor = 3;         // foreground of game text (0..15)
  int inputColor = 14;       // foreground of typed input and the pause prompt (0..15)
  int backgroundColor = 0;   // background of text and input (0..7)
  int statusColor = 4;       // foreground of the status line (0..15)
  int statusBackground = 7;  // background of the status line (0..7)
};

inline constexpr ColorSettings kMonoColors{7, 15, 0, 0, 7};
inline constexpr ColorSettings kDefaultColors{3, 14, 0, 4, 7};

}  // namespace quelm
