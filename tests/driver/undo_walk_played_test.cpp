// Undo on the demo's scripted walk: a line taken back with /UNDO and typed again plays out as it
// did the first time (the random events included), and the rest of the walk, to the score
// report, is the same screen text as the walk without the undo.

#include <gtest/gtest.h>

#include <algorithm>
#include <filesystem>
#include <fstream>
#include <sstream>
#include <string>
#include <vector>

#include "support/run_program.h"
#include "support/temp_dir.h"

namespace quelm {
namespace {

const std::string kTranscripts = QUELM_SOURCE_DIR "/tests/driver/transcripts/";
const std::string kPrompt = "What Now? ";

std::string ReadWalkFile(const std::string& path) {
  std::ifstream file(path, std::ios::binary);
  std::ostringstream content;
  content << file.rdbuf();
  return content.str();
}

std::vector<std::string> Lines(const std::string& text) {
  std::vector<std::string> lines;
  std::istringstream in(text);
  for (std::string line; std::getline(in, line);) lines.push_back(line);
  return lines;
}

std::string Joined(const std::vector<std::string>& lines) {
  std::string text;
  for (const std::string& line : lines) text += line + "\n";
  return text;
}

testing::ProgramRun PlayWalk(const std::string& input) {
  testing::TempDir copy;
  std::filesystem::copy(QUELM_DEMO_DIR, copy.path(), std::filesystem::copy_options::recursive);
  return testing::RunProgram(testing::QuelmBinary(), {"--plain", "--seed", "7", copy.str() + "/LANTERN"}, input);
}

// The screen from the n-th main prompt (counted from 0) to the end.
std::string FromPrompt(const std::string& screen, int n) {
  std::size_t at = screen.find(kPrompt);
  for (int i = 0; i < n && at != std::string::npos; ++i) at = screen.find(kPrompt, at + 1);
  return at == std::string::npos ? "" : screen.substr(at);
}

// Which main prompt (counted from 0) first echoes this typed line.
int PromptOf(const std::string& screen, const std::string& echoed) {
  int n = 0;
  for (std::size_t at = screen.find(kPrompt); at != std::string::npos; at = screen.find(kPrompt, at + 1), ++n) {
    if (screen.compare(at, kPrompt.size() + echoed.size() + 1, kPrompt + echoed + "\n") == 0) return n;
  }
  return -1;
}

struct UndoCase {
  const char* typed;  // a line of the walk, typed at the main prompt
  const char* echoed;
};

class UndoOnTheWalk : public ::testing::TestWithParam<UndoCase> {};

TEST_P(UndoOnTheWalk, TheLineTypedAgainPlaysAsBeforeAndTheWalkEndsTheSame) {
  const std::vector<std::string> walk = Lines(ReadWalkFile(kTranscripts + "demo_walk.in"));
  const std::string original = ReadWalkFile(kTranscripts + "demo_walk.out");
  const UndoCase c = GetParam();

  std::vector<std::string> withUndo = walk;
  const auto line = std::find(withUndo.begin(), withUndo.end(), c.typed);
  ASSERT_NE(line, withUndo.end());
  withUndo.insert(line + 1, {"/undo", c.typed});
  const testing::ProgramRun run = PlayWalk(Joined(withUndo));
  EXPECT_EQ(run.exitCode, 0) << run.err;

  const int prompt = PromptOf(original, c.echoed);
  ASSERT_GE(prompt, 0);
  const std::string undone = FromPrompt(run.out, prompt + 1);
  EXPECT_EQ(undone.substr(0, undone.find('\n') + 1), kPrompt + "/UNDO\n");
  EXPECT_NE(undone.find("Taken back: " + std::string(c.echoed) + "\n"), std::string::npos) << undone;
  EXPECT_EQ(FromPrompt(run.out, prompt + 2), FromPrompt(original, prompt));
}

// Looking, movement, taking, a container, a lock, a thrown thing, waiting for the gull (a
// random event) and the score; the last comes after the walk's restore.
INSTANTIATE_TEST_SUITE_P(Lines, UndoOnTheWalk,
                         ::testing::Values(UndoCase{"look", "LOOK"}, UndoCase{"e", "E"},
                                           UndoCase{"get pebble", "GET PEBBLE"},
                                           UndoCase{"open box", "OPEN BOX"},
                                           UndoCase{"unlock chest with key", "UNLOCK CHEST WITH KEY"},
                                           UndoCase{"throw pebble at gull", "THROW PEBBLE AT GULL"},
                                           UndoCase{"wait", "WAIT"}, UndoCase{"score", "SCORE"}));

}  // namespace
}  // namespace quelm
