#pragma once
// Plain text files (title, instructions, order form, save files): lines ended by CR LF or LF
// alone, both read the same.

#include <optional>
#include <string>
#include <string_view>
#include <vector>

namespace quelm {

class FileSystem;

// The lines of a text; a final line end does not start another line.
std::vector<std::string> SplitTextLines(std::string_view text);
// The lines of the file at path; nothing when it cannot be read.
std::optional<std::vector<std::string>> ReadTextLines(FileSystem& files, const std::string& path);

}  // namespace quelm
