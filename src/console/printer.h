#pragma once
// The printer that receives the transcript and the order form.

#include <memory>
#include <string>

#include "base/file_system.h"

namespace quelm {

class Printer {
 public:
  virtual ~Printer() = default;
  // Whether the printer can take characters now.
  virtual bool Ready() = 0;
  // Prints one code page 437 character; returns 0 on success or a non-zero error status.
  virtual int Print(char c) = 0;
};

// A printer that is a file, opened for appending when the printer is first needed. It receives
// the characters as UTF-8.
class FilePrinter : public Printer {
 public:
  explicit FilePrinter(FileSystem& files, std::string path = "") : files_(files), path_(std::move(path)) {}
  // Where the printer's file is; known once the game's directory is.
  void SetPath(std::string path) { path_ = std::move(path); }

  bool Ready() override;
  int Print(char c) override;

 private:
  bool Open();
  FileSystem& files_;
  std::string path_;
  std::unique_ptr<AppendFile> file_;
};

}  // namespace quelm
