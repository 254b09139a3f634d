/*
 * Holds the whole description file in memory as fixed-size records and decodes one record into a
 * line on request. A record number outside the file ends the run through FatalGameFileError.
 */
#include "world/description_file.h"

#include <cstdint>
#include <span>

#include "base/game_end.h"
#include "world/record_layout.h"

namespace quelm {
namespace {
// A text reference reaches at most record 32767 + 32767: the records after that are never read.
constexpr std::size_t kReachableRecords = 65536;
}  // namespace

bool DescriptionFile::Open(FileSystem& files, const std::string& path, std::string displayName) {
  displayName_ = std::move(displayName);
  auto file = files.ReadRecords(path, kDescriptionLineSize, kReachableRecords);
  // The old records are dropped before the result is checked, so a failed Open leaves no records.
  records_.clear();
  recordCount_ = 0;
  if (!file) return false;
  records_ = std::move(file->bytes);
  recordCount_ = file->recordCount;
  return true;
}

Line DescriptionFile::ReadRecord(long n) const {
  const long held = static_cast<long>(records_.size() / kDescriptionLineSize);
  // The number is checked against both the counted records and the bytes actually held.
  if (n < 0 || n >= recordCount_ || n >= held) {
    FatalGameFileError(displayName_, "text record " + std::to_string(n) + " lies beyond the end of the file (" +
                                         std::to_string(recordCount_) + " records)");
  }
  const auto* bytes = reinterpret_cast<const std::uint8_t*>(records_.data()) + n * kDescriptionLineSize;
  return DecodeDescriptionLine(std::span<const std::uint8_t>(bytes, kDescriptionLineSize));
}

}  // namespace quelm
