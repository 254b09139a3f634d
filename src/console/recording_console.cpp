#include "console/recording_console.h"

namespace quelm {

std::vector<Key> KeysOfRecordedLine(std::string_view line) {
  std::vector<Key> keys;
  for (char c : line) {
    const auto byte = static_cast<unsigned char>(c);
    // Typed input is ASCII, as on the keyboard; the escape character and its scan code pass.
    if (byte != 0 && byte < 0x80) keys.emplace_back(c);
  }
  return keys;
}

std::vector<std::string> RecordedLines(std::string_view text) {
  std::vector<std::string> lines;
  while (!text.empty()) {
    const std::size_t end = text.find('\n');
    std::string_view line = text.substr(0, end);
    if (!line.empty() && line.back() == '\r') line.remove_suffix(1);
    lines.emplace_back(line);
    if (end == std::string_view::npos) break;
    text.remove_prefix(end + 1);
  }
  return lines;
}

void RecordingConsole::StartRecording(std::unique_ptr<AppendFile> file) {
  recording_ = std::move(file);
  recordedLine_.clear();
  lineOpen_ = false;
}

bool RecordingConsole::StopRecording() {
  const bool wasRecording = IsRecording();
  recording_.reset();
  return wasRecording;
}

void RecordingConsole::StartReplay(const std::vector<std::string>& lines) {
  replayLines_.assign(lines.begin(), lines.end());
  replayKeys_.clear();
}

bool RecordingConsole::StopReplay() {
  const bool wasReplaying = IsReplaying();
  replayLines_.clear();
  replayKeys_.clear();
  return wasReplaying;
}

std::optional<Key> RecordingConsole::NextReplayedKey() {
  if (replayKeys_.empty()) {
    if (replayLines_.empty()) return std::nullopt;
    for (Key key : KeysOfRecordedLine(replayLines_.front())) replayKeys_.push_back(key);
    replayKeys_.push_back(kEnter);
    replayLines_.pop_front();
  }
  const Key key = replayKeys_.front();
  replayKeys_.pop_front();
  return key;
}

std::optional<Key> RecordingConsole::ReadKey() {
  std::optional<Key> key = NextReplayedKey();
  if (!key) key = keyboard_.ReadKey();
  if (key) Record(*key);
  return key;
}

void RecordingConsole::DiscardRestOfLine() {
  if (!replayKeys_.empty()) replayKeys_.clear();
  else keyboard_.DiscardRestOfLine();
  EndRecordedLine();
}

std::optional<std::string> RecordingConsole::ReadPauseLine() {
  // A pause inside a line (the key explanation) takes the next whole line, as the plain front
  // end does: the rest of the line being typed is dropped, and what was typed of it kept.
  replayKeys_.clear();
  EndRecordedLine();
  std::optional<std::string> line;
  if (!replayLines_.empty()) {
    std::string typed;
    for (Key key : KeysOfRecordedLine(replayLines_.front())) typed += key.character();
    replayLines_.pop_front();
    keyboard_.Show(typed);
    keyboard_.Show("\r\n");
    line = typed;
  } else {
    line = keyboard_.ReadPauseLine();
  }
  if (line && recording_) recording_->Append(*line + "\n");
  return line;
}

void RecordingConsole::Record(Key key) {
  if (!recording_) return;
  lineOpen_ = true;
  // Enter ends the line; the line is written when the editor has finished it.
  if (key == Key(kEnter)) return;
  if (key.IsExtended()) {
    recordedLine_ += kEscape;
    recordedLine_ += ScanCode(*key.extended());
  } else {
    recordedLine_ += key.character();
  }
}

void RecordingConsole::EndRecordedLine() {
  if (!recording_ || !lineOpen_) return;
  recording_->Append(recordedLine_ + "\n");
  recordedLine_.clear();
  lineOpen_ = false;
}

}  // namespace quelm
