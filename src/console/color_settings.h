#pragma once
// Colour specifications: a preset ("MONO", "DEFAULT") or a list of colour names for the text,
// input, background, status and status background colours, in that order.

#include <string_view>

#include "console/colors.h"

namespace quelm {

// The palette number of a colour name ("BLACK" .. "WHITE"), or -1.
int ColorNumber(std::string_view word);
// Changes the settings as the colour line asks; on a monochrome display always the mono preset.
void ParseColorSettings(ColorSettings& colors, std::string_view spec, bool monochrome);

}  // namespace quelm
