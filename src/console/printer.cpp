#include "console/printer.h"

#include "console/cp437.h"

namespace quelm {

// The error status of a printer that cannot take a character: an input/output error.
constexpr int kPrinterIoError = 8;

bool FilePrinter::Open() {
  if (!file_ && !path_.empty()) file_ = files_.OpenForAppend(path_);
  return file_ != nullptr;
}

bool FilePrinter::Ready() { return Open(); }

int FilePrinter::Print(char c) {
  if (!Open()) return kPrinterIoError;
  return file_->Append(Cp437ToUtf8(c)) ? 0 : kPrinterIoError;
}

}  // namespace quelm
