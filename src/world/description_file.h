#pragma once
// The description file: 81-byte records, each one line of text, read by record number. It is
// read once by the loader and kept for the whole run.

#include <string>

#include "base/file_system.h"
#include "base/text.h"

namespace quelm {

class DescriptionFile {
 public:
  // Reads the file; false when it cannot be read.
  bool Open(FileSystem& files, const std::string& path, std::string displayName);
  // Whole records in the file.
  long RecordCount() const { return recordCount_; }
  // The line of record n (counted from 0). A record beyond the end of the file cannot be read:
  // that is a broken game file, and the run ends with a report naming the file.
  Line ReadRecord(long n) const;
  const std::string& displayName() const { return displayName_; }

 private:
  std::string records_;
  long recordCount_ = 0;
  std::string displayName_;
};

}  // namespace quelm
