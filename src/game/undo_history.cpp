#include "game/undo_history.h"

#include <algorithm>

namespace quelm {

void UndoHistory::Attach(World& world) {
  world.AttachJournal(&journal_);
  Clear(world);
}

void UndoHistory::BeginLine(const World& world, const ParserState& parser, const std::mt19937& random) {
  // Changes between lines (start-up, a restore) belong to no line.
  journal_.TakeChanges(world);
  pending_ = Step{world.state, parser, random, {}, {}, false};
  lineInProgress_ = true;
}

void UndoHistory::NameLine(const std::string& line) {
  if (pending_) pending_->line = line;
}

void UndoHistory::EndLine(const World& world, bool playedTurn) {
  lineInProgress_ = false;
  if (!pending_) return;
  pending_->records = journal_.TakeChanges(world);
  pending_->playedTurn = playedTurn;
  if (playedTurn) ++turnLines_;
  steps_.push_back(std::move(*pending_));
  pending_.reset();
  while (turnLines_ > kTurnLinesKept) DropOldest();
  // Lines before the oldest turn can never be reached by an undo.
  while (!steps_.empty() && !steps_.front().playedTurn) steps_.pop_front();
}

void UndoHistory::ForgetLine(const World& world) {
  // The line's own changes stay: they belong to no line, like changes between lines.
  journal_.TakeChanges(world);
  pending_.reset();
  lineInProgress_ = false;
}

std::optional<std::string> UndoHistory::Undo(World& world, ParserState& parser, std::mt19937& random) {
  const bool inProgress = pending_.has_value();
  if (inProgress) EndLine(world, /*playedTurn=*/true);
  auto lastTurn = std::find_if(steps_.rbegin(), steps_.rend(), [](const Step& s) { return s.playedTurn; });
  if (lastTurn == steps_.rend()) return std::nullopt;
  lineInProgress_ = inProgress;
  // Newest first: each line's records go back to what they were before it.
  const auto first = std::prev(lastTurn.base());
  for (auto step = steps_.rbegin(); step != lastTurn; ++step) world.TakeBack(step->records);
  world.TakeBack(first->records);
  world.state = first->state;
  parser = first->parser;
  random = first->random;
  std::string line = first->line;
  Forget(first);
  return line;
}

void UndoHistory::Clear(const World& world) {
  journal_.TakeChanges(world);
  steps_.clear();
  pending_.reset();
  lineInProgress_ = false;
  turnLines_ = 0;
}

std::size_t UndoHistory::Bytes() const {
  std::size_t bytes = 0;
  for (const Step& step : steps_) bytes += sizeof step + step.records.Bytes() + step.line.capacity();
  return bytes;
}

void UndoHistory::Forget(std::deque<Step>::iterator first) {
  for (auto step = first; step != steps_.end(); ++step) {
    if (step->playedTurn) --turnLines_;
  }
  steps_.erase(first, steps_.end());
}

void UndoHistory::DropOldest() {
  if (steps_.front().playedTurn) --turnLines_;
  steps_.pop_front();
}

}  // namespace quelm
