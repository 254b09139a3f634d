#include "console/printer.h"

#include "console/cp437.h"

namespace quelm {

// The error status of a printer that cannot take a character: an input/output error.
constexpr int kPrinterIoError = 8;

FilePrinter::~FilePrinter() {
  if (file_) std::fclose(file_);
}

bool FilePrinter::Open() {
  if (!file_ && !path_.empty()) file_ = std::fopen(path_.c_str(), "ab");
  return file_ != nullptr;
}

bool FilePrinter::Ready() { return Open(); }

int FilePrinter::Print(char c) {
  if (!Open()) return kPrinterIoError;
  std::string_view bytes = Cp437ToUtf8(c);
  if (std::fwrite(bytes.data(), 1, bytes.size(), file_) != bytes.size() || std::fflush(file_) != 0) {
    return kPrinterIoError;
  }
  return 0;
}

}  // namespace quelm
