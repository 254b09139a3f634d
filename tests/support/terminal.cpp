#include "support/terminal.h"

#include <unistd.h>

#include <chrono>
#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <sstream>
#include <system_error>
#include <thread>

#include <gtest/gtest.h>

#include "support/run_program.h"

namespace quelm::testing {
namespace {

int sessions = 0;

// The TERM chosen and the sanitizers' settings of the test run, given to the command itself
// rather than left to what tmux puts in a pane's environment.
std::string Environment(const std::string& term) {
  std::string assignments;
  if (!term.empty()) assignments += " TERM=" + term;
  if (const char* lsan = std::getenv("LSAN_OPTIONS")) assignments += " LSAN_OPTIONS='" + std::string(lsan) + "'";
  return assignments.empty() ? "" : "env" + assignments + " ";
}

// Whether a process of the group still runs. Ended ones are left out: orphans wait, as zombies,
// for an init that may take its time to collect them.
bool GroupRuns(pid_t group) {
  for (const auto& entry : std::filesystem::directory_iterator("/proc")) {
    std::ifstream stat(entry.path() / "stat");
    std::string line;
    if (!std::getline(stat, line)) continue;
    const std::size_t nameEnd = line.rfind(')');  // "pid (name) state ppid pgrp ..."
    if (nameEnd == std::string::npos) continue;
    std::istringstream fields(line.substr(nameEnd + 1));
    char state = 0;
    pid_t parent = 0, processGroup = 0;
    if (fields >> state >> parent >> processGroup && processGroup == group && state != 'Z') return true;
  }
  return false;
}

// Waits (ten seconds at most) until the process group has ended: the pane's shell and the
// command it runs.
void WaitUntilGroupEnds(pid_t group) {
  const auto deadline = std::chrono::steady_clock::now() + std::chrono::seconds(10);
  while (GroupRuns(group) && std::chrono::steady_clock::now() < deadline) {
    std::this_thread::sleep_for(std::chrono::milliseconds(10));
  }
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

std::string TermTestName(std::string term) {
  for (char& c : term) {
    if (c == '-') c = '_';
  }
  return term;
}

bool HaveTmux() { return std::system("tmux -V > /dev/null 2>&1") == 0; }

Terminal::Terminal(const std::string& command, int columns, int rows, const std::string& term)
    : session_("quelm-test-" + std::to_string(::getpid()) + "-" + std::to_string(++sessions)),
      socket_((std::filesystem::temp_directory_path() / session_).string()) {
  Tmux({"new-session", "-d", "-s", session_, "-x", std::to_string(columns), "-y", std::to_string(rows),
        Environment(term) + command +
            "; echo EXITED $? $(stty -a | grep -q -- -icanon && echo raw || echo cooked); sleep 60"});
}

// Ending the server hangs up on the player, which then saves the game in its directory: the
// test's directory must outlive that save, or the save lands in a directory being removed.
Terminal::~Terminal() {
  const int pane = std::atoi(Tmux({"display-message", "-p", "-t", session_, "#{pane_pid}"}).c_str());
  Tmux({"kill-server"});
  if (pane > 0) WaitUntilGroupEnds(pane);
  std::error_code ignored;
  std::filesystem::remove(socket_, ignored);  // tmux leaves its socket behind
}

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

// Each terminal has a tmux server of its own, on its own socket: tests run side by side then never
// meet on one server that one of them is just shutting down, and the user's own tmux never sees
// them.
std::string Terminal::Tmux(const std::vector<std::string>& arguments) {
  std::vector<std::string> all = {"tmux", "-S", socket_};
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
