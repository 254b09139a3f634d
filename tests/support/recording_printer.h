#pragma once
// A printer that is always ready and keeps every character it receives.

#include <string>

#include "console/printer.h"

namespace quelm::testing {

class RecordingPrinter : public Printer {
 public:
  bool Ready() override { return true; }
  int Print(char c) override {
    received += c;
    return 0;
  }
  std::string received;
};

}  // namespace quelm::testing
