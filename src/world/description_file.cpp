#include "world/description_file.h"

#include <array>
#include <cstdint>

#include "world/fatal.h"
#include "world/record_layout.h"

namespace quelm {

DescriptionFile::~DescriptionFile() { Close(); }

bool DescriptionFile::Open(const std::string& path, std::string displayName) {
  Close();
  displayName_ = std::move(displayName);
  file_ = std::fopen(path.c_str(), "rb");
  if (!file_) return false;
  if (std::fseek(file_, 0, SEEK_END) == 0) {
    long bytes = std::ftell(file_);
    recordCount_ = bytes > 0 ? bytes / static_cast<long>(kDescriptionLineSize) : 0;
  }
  return true;
}

void DescriptionFile::Close() {
  if (file_) std::fclose(file_);
  file_ = nullptr;
  recordCount_ = 0;
}

Line DescriptionFile::ReadRecord(long n) {
  std::array<std::uint8_t, kDescriptionLineSize> bytes{};
  if (!file_ || n < 0 || n >= recordCount_) {
    FatalGameFileError(displayName_, "text record " + std::to_string(n) + " lies beyond the end of the file (" +
                                         std::to_string(recordCount_) + " records)");
  }
  if (std::fseek(file_, n * static_cast<long>(kDescriptionLineSize), SEEK_SET) != 0 ||
      std::fread(bytes.data(), 1, bytes.size(), file_) != bytes.size()) {
    FatalGameFileError(displayName_, "text record " + std::to_string(n) + " cannot be read");
  }
  return DecodeDescriptionLine(bytes);
}

}  // namespace quelm
