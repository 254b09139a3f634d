#pragma once
// Recordings of typed input. Stands in front of a front end's console: while recording, every
// line typed there (answers to questions and paging pauses included) is appended to a file as
// text; while replaying, the lines of a recording are typed as if from the keyboard, echoed,
// and then the keyboard takes over again. A recording is text as the plain front end reads it,
// an extended key written as Esc and its PC scan code, so it can also be fed to standard input.

#include <cstddef>
#include <deque>
#include <memory>
#include <string>
#include <string_view>
#include <vector>

#include "base/file_system.h"
#include "console/console.h"

namespace quelm {

class RecordingConsole : public Console {
 public:
  explicit RecordingConsole(Console& keyboard) : keyboard_(keyboard) {}

  // Appends every line typed from now on to the file; a recording already made goes on there.
  void StartRecording(std::unique_ptr<AppendFile> file);
  // Returns whether a recording was being made.
  bool StopRecording();
  bool IsRecording() const { return recording_ != nullptr; }

  // Types these lines before any key of the keyboard.
  void StartReplay(const std::vector<std::string>& lines);
  // Returns whether a replay was under way; its untyped lines are dropped.
  bool StopReplay();
  bool IsReplaying() const { return !replayLines_.empty() || !replayKeys_.empty(); }

  // The console.
  void Show(std::string_view text) override { keyboard_.Show(text); }
  void NewLine() override { keyboard_.NewLine(); }
  // A replayed line is not typed at the terminal, so the echo must show it.
  bool EchoesTypedLines() const override { return !IsReplaying() && keyboard_.EchoesTypedLines(); }
  void ClearWindow() override { keyboard_.ClearWindow(); }
  void SelectWindow(ScreenWindow window) override { keyboard_.SelectWindow(window); }
  void SetColors(int foreground, int background) override { keyboard_.SetColors(foreground, background); }
  void SetCursorShape(CursorShape shape) override { keyboard_.SetCursorShape(shape); }
  void DrawStatusLine(std::string_view line) override { keyboard_.DrawStatusLine(line); }
  bool IsMonochrome() const override { return keyboard_.IsMonochrome(); }
  std::optional<Key> ReadKey() override;
  void DiscardRestOfLine() override;
  std::optional<std::string> ReadPauseLine() override;
  void Delay(int milliseconds) override { keyboard_.Delay(milliseconds); }
  void Tone(int hertz, int milliseconds) override { keyboard_.Tone(hertz, milliseconds); }

 private:
  std::optional<Key> NextReplayedKey();
  void Record(Key key);
  void EndRecordedLine();

  Console& keyboard_;
  std::unique_ptr<AppendFile> recording_;
  std::string recordedLine_;
  bool lineOpen_ = false;  // keys of a line not yet written
  std::deque<std::string> replayLines_;
  std::deque<Key> replayKeys_;  // the rest of the line being typed
};

// The keys of one line of a recording, as the plain front end would read them, without Enter.
std::vector<Key> KeysOfRecordedLine(std::string_view line);
// The lines of a recording's text.
std::vector<std::string> RecordedLines(std::string_view text);

}  // namespace quelm
