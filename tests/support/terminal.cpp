#include "support/terminal.h"

#include <unistd.h>

#include <chrono>
#include <cstdlib>
#include <thread>

#include <gtest/gtest.h>

#include "support/run_program.h"

namespace quelm::testing {
namespace {

int sessions = 0;

// The sanitizers' settings of the test run reach the command through tmux, whose server may
// have started with another environment.
std::string Environment(const std::string& term) {
  std::string assignments;
  if (!term.empty()) assignments += " TERM=" + term;
  if (const char* lsan = std::getenv("LSAN_OPTIONS")) assignments += " LSAN_OPTIONS='" + std::string(lsan) + "'";
  return assignments.empty() ? "" : "env" + assignments + " ";
}

// Applies the parameters of one SGR sequence ("1;31;47") to the attributes.
void ApplySgr(const std::string& parameters, CellAttributes& attributes) {
  std::vector<int> numbers;
  std::size_t start = 0;
  while (start <= parameters.size()) {
    const std::size_t end = std::min(parameters.find(';', start), parameters.size());
    const std::string number = parameters.substr(start, end - start);
    numbers.push_back(number.empty() ? 0 : std::atoi(number.c_str()));
    start = end + 1;
  }
  for (std::size_t i = 0; i < numbers.size(); ++i) {
    const int n = numbers[i];
    if (n == 0) attributes = CellAttributes{};
    else if (n == 1) attributes.bold = true;
    else if (n == 22) attributes.bold = false;
    else if (n >= 30 && n <= 37) attributes.foreground = n - 30;
    else if (n == 39) attributes.foreground = -1;
    else if (n >= 40 && n <= 47) attributes.background = n - 40;
    else if (n == 49) attributes.background = -1;
    else if ((n == 38 || n == 48) && i + 2 < numbers.size() && numbers[i + 1] == 5) {
      (n == 38 ? attributes.foreground : attributes.background) = numbers[i + 2];
      i += 2;
    }
  }
}

}  // namespace

bool HaveTmux() { return std::system("tmux -V > /dev/null 2>&1") == 0; }

Terminal::Terminal(const std::string& command, int columns, int rows, const std::string& term)
    : session_("quelm-test-" + std::to_string(::getpid()) + "-" + std::to_string(++sessions)) {
  Tmux({"new-session", "-d", "-s", session_, "-x", std::to_string(columns), "-y", std::to_string(rows),
        Environment(term) + command +
            "; echo EXITED $? $(stty -a | grep -q -- -icanon && echo raw || echo cooked); sleep 60"});
}

Terminal::~Terminal() { Tmux({"kill-session", "-t", session_}); }

void Terminal::Keys(const std::vector<std::string>& keys) {
  std::vector<std::string> arguments = {"send-keys", "-t", session_};
  arguments.insert(arguments.end(), keys.begin(), keys.end());
  Tmux(arguments);
}

void Terminal::Bytes(const std::vector<std::string>& hex) {
  std::vector<std::string> arguments = {"send-keys", "-t", session_, "-H"};
  arguments.insert(arguments.end(), hex.begin(), hex.end());
  Tmux(arguments);
}

void Terminal::Resize(int columns, int rows) {
  Tmux({"resize-window", "-t", session_, "-x", std::to_string(columns), "-y", std::to_string(rows)});
}

void Terminal::RecordOutput(const std::string& file) {
  Tmux({"pipe-pane", "-O", "-t", session_, "cat >> '" + file + "'"});
}

std::string Terminal::Screen() { return Tmux({"capture-pane", "-p", "-t", session_}); }

std::string Terminal::ScreenWithAttributes() { return Tmux({"capture-pane", "-p", "-e", "-t", session_}); }

std::string Terminal::WaitFor(const std::string& text, int seconds) {
  const auto deadline = std::chrono::steady_clock::now() + std::chrono::seconds(seconds);
  std::string screen;
  while (std::chrono::steady_clock::now() < deadline) {
    screen = Screen();
    if (screen.find(text) != std::string::npos) return screen;
    std::this_thread::sleep_for(std::chrono::milliseconds(100));
  }
  ADD_FAILURE() << "never saw \"" << text << "\" on the screen:\n" << screen;
  return screen;
}

std::string Terminal::Tmux(const std::vector<std::string>& arguments) {
  std::vector<std::string> all = {"tmux"};
  all.insert(all.end(), arguments.begin(), arguments.end());
  return RunProgram("/usr/bin/env", all, "").out;
}

CellAttributes AttributesOf(const std::string& screenWithAttributes, const std::string& text) {
  std::string shown;                       // the characters, escape sequences taken out
  std::vector<CellAttributes> attributes;  // those of each byte of shown
  CellAttributes current;
  for (std::size_t i = 0; i < screenWithAttributes.size(); ++i) {
    if (screenWithAttributes.compare(i, 2, "\x1b[") == 0) {
      const std::size_t end = screenWithAttributes.find_first_of("ABCDEFGHJKSTfmnsu", i + 2);
      if (end == std::string::npos) break;
      if (screenWithAttributes[end] == 'm') ApplySgr(screenWithAttributes.substr(i + 2, end - i - 2), current);
      i = end;
      continue;
    }
    shown += screenWithAttributes[i];
    attributes.push_back(current);
  }
  const std::size_t at = shown.find(text);
  if (at == std::string::npos) return CellAttributes{};
  CellAttributes found = attributes[at];
  found.found = true;
  return found;
}

}  // namespace quelm::testing
