// quelm-bench: how fast and how small QUELM is, measured side by side in one run.
//   quelm-bench QUELM MAXGAME_DIR DEMO_DIR DEMO_SCRIPT
// MAXGAME_DIR holds the maximal game and its session.in (quelm-maxgame writes both).
//
// Start-up and memory are measured on the quelm program itself, in child processes: start-up is
// the CPU time of the whole run with no input (the game ends at its first prompt), beside that of
// the `cat` of the game's files, the floor of reading them. The time per typed line is measured in this process, which
// plays the game as quelm does and notes the moment each line is asked for.

#include <spawn.h>
#include <sys/resource.h>
#include <sys/wait.h>
#include <fcntl.h>
#include <unistd.h>

#include <algorithm>
#include <chrono>
#include <cstdio>
#include <filesystem>
#include <fstream>
#include <iostream>
#include <sstream>
#include <streambuf>
#include <string>
#include <vector>

#include "base/disk_file_system.h"
#include "base/game_end.h"
#include "console/frontend/plain_console.h"
#include "console/printer.h"
#include "driver/startup.h"
#include "driver/turn_loop.h"
#include "game/game.h"

extern char** environ;

namespace {

namespace fs = std::filesystem;
using Clock = std::chrono::steady_clock;
constexpr int kRuns = 21;

double Median(std::vector<double> values) {
  if (values.empty()) return 0;
  std::sort(values.begin(), values.end());
  return values[values.size() / 2];
}

struct ChildRun {
  double seconds = 0;     // wall-clock time
  double cpuSeconds = 0;  // user and system time: what the run costs, whatever else the machine does
  long peakKilobytes = 0;
};

double Seconds(const timeval& time) { return static_cast<double>(time.tv_sec) + static_cast<double>(time.tv_usec) / 1e6; }

// Runs the program with standard input from inputPath and output thrown away.
ChildRun RunChild(const std::vector<std::string>& argv, const std::string& inputPath) {
  posix_spawn_file_actions_t actions;
  posix_spawn_file_actions_init(&actions);
  posix_spawn_file_actions_addopen(&actions, STDIN_FILENO, inputPath.c_str(), O_RDONLY, 0);
  posix_spawn_file_actions_addopen(&actions, STDOUT_FILENO, "/dev/null", O_WRONLY, 0);
  posix_spawn_file_actions_addopen(&actions, STDERR_FILENO, "/dev/null", O_WRONLY, 0);
  std::vector<char*> args;
  for (const std::string& arg : argv) args.push_back(const_cast<char*>(arg.c_str()));
  args.push_back(nullptr);
  const auto start = Clock::now();
  pid_t pid = 0;
  if (posix_spawn(&pid, args[0], &actions, nullptr, args.data(), environ) != 0) {
    std::cerr << "quelm-bench: cannot run " << argv[0] << "\n";
    std::exit(1);
  }
  int status = 0;
  rusage usage{};
  wait4(pid, &status, 0, &usage);
  posix_spawn_file_actions_destroy(&actions);
  return {std::chrono::duration<double>(Clock::now() - start).count(), Seconds(usage.ru_utime) + Seconds(usage.ru_stime),
          usage.ru_maxrss};
}

double MedianChildCpuSeconds(const std::vector<std::string>& argv, const std::string& inputPath) {
  std::vector<double> times;
  for (int i = 0; i < kRuns; ++i) times.push_back(RunChild(argv, inputPath).cpuSeconds);
  return Median(times);
}

std::vector<std::string> GameFiles(const std::string& directory, const std::string& baseName) {
  std::vector<std::string> files;
  for (const auto& entry : fs::directory_iterator(directory)) {
    if (entry.path().stem() == baseName) files.push_back(entry.path().string());
  }
  std::sort(files.begin(), files.end());
  return files;
}

// Standard input for the game that hands out one line at a time and notes when each is asked for.
class TimedLines : public std::streambuf {
 public:
  explicit TimedLines(std::vector<std::string> lines) : lines_(std::move(lines)) {}
  const std::vector<Clock::time_point>& asked() const { return asked_; }

 protected:
  int_type underflow() override {
    if (asked_.size() <= lines_.size()) asked_.push_back(Clock::now());
    if (next_ == lines_.size()) return traits_type::eof();
    current_ = lines_[next_++] + "\n";
    setg(current_.data(), current_.data(), current_.data() + current_.size());
    return traits_type::to_int_type(current_[0]);
  }

 private:
  std::vector<std::string> lines_;
  std::size_t next_ = 0;
  std::string current_;
  std::vector<Clock::time_point> asked_;
};

class Discard : public std::streambuf {
 protected:
  int_type overflow(int_type c) override { return traits_type::not_eof(c); }
  std::streamsize xsputn(const char*, std::streamsize n) override { return n; }
};

struct LineTimes {
  double startUpSeconds = 0;      // in this process, up to the first line asked for
  std::vector<double> perLine;    // seconds from each line given to the next asked for
};

// Plays the game in this process as quelm --plain --seed 1 does.
LineTimes PlayInProcess(const std::string& gamePath, const std::vector<std::string>& lines) {
  using namespace quelm;
  TimedLines timed(lines);
  std::istream in(&timed);
  Discard discard;
  std::ostream out(&discard);
  PlainConsole console(in, out, false);
  DiskFileSystem files;
  FilePrinter printer(files);
  const auto start = Clock::now();
  {
    Game game(console, printer, files);
    game.randomEngine.seed(1);
    try {
      StartUp(game, GameCommandLine{{gamePath}});
      RunTurnLoop(game);
    } catch (const GameEnd&) {
    }
  }
  LineTimes times;
  const auto& asked = timed.asked();
  if (!asked.empty()) times.startUpSeconds = std::chrono::duration<double>(asked[0] - start).count();
  for (std::size_t i = 1; i < asked.size(); ++i) {
    times.perLine.push_back(std::chrono::duration<double>(asked[i] - asked[i - 1]).count());
  }
  return times;
}

std::vector<std::string> ReadLines(const std::string& path) {
  std::ifstream file(path);
  std::vector<std::string> lines;
  for (std::string line; std::getline(file, line);) lines.push_back(line);
  return lines;
}

std::string Micro(double seconds) {
  char text[32];
  std::snprintf(text, sizeof text, "%.1f us", seconds * 1e6);
  return text;
}
std::string Milli(double seconds) {
  char text[32];
  std::snprintf(text, sizeof text, "%.2f ms", seconds * 1e3);
  return text;
}
std::string Ratio(double a, double b) {
  char text[32];
  std::snprintf(text, sizeof text, "%.2fx", b > 0 ? a / b : 0);
  return text;
}

void Row(const std::string& what, const std::string& value, const std::string& ratio, const std::string& target) {
  std::printf("%-44s %12s %10s   %s\n", what.c_str(), value.c_str(), ratio.c_str(), target.c_str());
}

}  // namespace

int main(int argc, char** argv) {
  if (argc != 5) {
    std::cerr << "Usage: quelm-bench QUELM MAXGAME_DIR DEMO_DIR DEMO_SCRIPT\n";
    return 2;
  }
  const std::string quelm = fs::absolute(argv[1]).string();
  const std::string maxDir = fs::absolute(argv[2]).string();
  const std::string maxGame = maxDir + "/MAXIMAL";
  const std::vector<std::string> session = ReadLines(maxDir + "/session.in");

  // The demo saves and restores: it plays a copy.
  const fs::path demoCopy = fs::temp_directory_path() / ("quelm-bench-" + std::to_string(::getpid()));
  fs::create_directories(demoCopy);
  fs::copy(argv[3], demoCopy, fs::copy_options::recursive | fs::copy_options::overwrite_existing);
  const std::vector<std::string> demoLines = ReadLines(argv[4]);

  std::vector<std::string> catArgs = {"/bin/cat"};
  for (const std::string& file : GameFiles(maxDir, "MAXIMAL")) catArgs.push_back(file);
  const double catFloor = MedianChildCpuSeconds(catArgs, "/dev/null");
  const double startUp = MedianChildCpuSeconds({quelm, "--plain", "--seed", "1", maxGame}, "/dev/null");
  const ChildRun whole = RunChild({quelm, "--plain", "--seed", "1", maxGame}, maxDir + "/session.in");

  const LineTimes maxTimes = PlayInProcess(maxGame, session);
  const LineTimes demoTimes = PlayInProcess((demoCopy / "LANTERN").string(), demoLines);
  fs::remove_all(demoCopy);
  const double maxLine = Median(maxTimes.perLine);
  const double demoLine = Median(demoTimes.perLine);
  const double peakMb = static_cast<double>(whole.peakKilobytes) / 1024.0;

  std::printf("QUELM benchmark: the maximal game (%zu typed lines, every table full) and the demo (%zu lines)\n\n",
              session.size(), demoLines.size());
  std::printf("%-44s %12s %10s   %s\n", "", "measured", "ratio", "target");
  Row("cat of the maximal game's files (floor, CPU)", Milli(catFloor), "1.00x", "");
  Row("start-up to the first prompt, maximal (CPU)", Milli(startUp), Ratio(startUp, catFloor), "within 2x the cat floor");
  Row("  the same in-process (loading alone)", Milli(maxTimes.startUpSeconds), "", "");
  Row("median per typed line, maximal game", Micro(maxLine), Ratio(maxLine, demoLine),
      "under 10 us, and within 2x the demo's");
  Row("median per typed line, demo game", Micro(demoLine), "1.00x", "");
  Row("whole session of the maximal game", Milli(whole.seconds), "", "");
  char peak[32];
  std::snprintf(peak, sizeof peak, "%.1f MB", peakMb);
  Row("peak resident memory, maximal game", peak, "", "under 8 MB");
  std::printf("\n(%zu and %zu lines timed; start-up and cat: the median user and system time of %d runs each,\n"
              " so that a busy machine does not count; the session's time is wall-clock)\n",
              maxTimes.perLine.size(), demoTimes.perLine.size(), kRuns);
  return 0;
}
