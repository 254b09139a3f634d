#pragma once
// The description file: 81-byte records, each one line of text, read by record number. It is
// opened by the loader and stays open for the whole run.

#include <cstdio>
#include <optional>
#include <string>

#include "world/text.h"

namespace quelm {

class DescriptionFile {
 public:
  DescriptionFile() = default;
  ~DescriptionFile();
  DescriptionFile(const DescriptionFile&) = delete;
  DescriptionFile& operator=(const DescriptionFile&) = delete;

  // Opens the file; false when it cannot be opened.
  bool Open(const std::string& path, std::string displayName);
  void Close();
  bool IsOpen() const { return file_ != nullptr; }
  // Whole records in the file.
  long RecordCount() const { return recordCount_; }
  // The line of record n (counted from 0). A record beyond the end of the file cannot be read:
  // that is a broken game file, and the program ends with a report naming the file.
  Line ReadRecord(long n);
  const std::string& displayName() const { return displayName_; }

 private:
  std::FILE* file_ = nullptr;
  long recordCount_ = 0;
  std::string displayName_;
};

}  // namespace quelm
