#pragma once
// Plain text files (title, instructions, order form, save files): lines ended by CR LF or LF
// alone, both read the same.

#include <optional>
#include <string>
#include <vector>

namespace quelm {

// The lines of the file; a final line end does not start another line. Nothing when the file
// cannot be read.
std::optional<std::vector<std::string>> ReadTextLines(const std::string& path);

}  // namespace quelm
