/*
 * Gives findings their subject lines, recognises unused entries by a name of NONE, and runs the
 * place and command checks over a loaded world. A JSON game is first compiled in memory, then
 * written into a temporary directory, then read back through the player's loader, so the checks
 * see exactly what play would load. The temporary directory lives for the whole of CheckGameJson
 * and is removed when it returns. Both entry points report a game that cannot be compiled or read
 * as an error, kept apart from the findings.
 */
#include "gamefile/game_check.h"

#include <stdlib.h>

#include <filesystem>
#include <memory>

#include "base/disk_file_system.h"
#include "base/text_helpers.h"
#include "gamefile/check_helpers.h"
#include "gamefile/game_builder.h"
#include "world/loader.h"

namespace quelm::gamefile {
namespace {

// The comparison is made on the normalised name, so any spelling that normalises to NONE counts as
// unused.
bool IsNone(std::string_view name) { return Normalise(name) == "NONE"; }

// A directory of its own for one check, removed when the check is done.
class ScratchDirectory {
 public:
  // mkdtemp replaces the trailing XXXXXX in place and creates the directory. On failure path_
  // stays empty, which callers test before using it.
  ScratchDirectory() {
    std::string pattern = (std::filesystem::temp_directory_path() / "quelm-check-XXXXXX").string();
    if (::mkdtemp(pattern.data())) path_ = pattern;
  }
  // Failures during removal are ignored, since a destructor has no way to report them.
  ~ScratchDirectory() {
    std::error_code ignored;
    if (!path_.empty()) std::filesystem::remove_all(path_, ignored);
  }
  const std::string& path() const { return path_; }

 private:
  std::string path_;
};

}  // namespace

// Room names are quoted and noun and creature names are not, which gives subjects such as room 3
// "Cellar" and noun 301 LAMP. A number that is none of the three is named as a bare place.
std::string ThingSubject(const World& world, int number) {
  if (world.IsRoom(number)) return "room " + std::to_string(number) + " \"" + world.Room(number).name.str() + "\"";
  if (world.IsNoun(number)) return "noun " + std::to_string(number) + " " + world.Noun(number).name.str();
  if (world.IsCreature(number)) {
    return "creature " + std::to_string(number) + " " + world.Creature(number).name.str();
  }
  return "place " + std::to_string(number);
}

// command is 1-based, as in the findings, so command 1 reads commands[0].
std::string CommandSubject(const World& world, int command) {
  const CommandRecord& record = world.commands[static_cast<std::size_t>(command - 1)];
  return "command " + std::to_string(command) + " " + record.verbWord.str() + " " +
         record.nounWord.str() + " " + record.objectWord.str();
}

bool IsUnusedRoom(const World& world, int room) { return IsNone(world.Room(room).name); }
bool IsUnusedNoun(const World& world, int noun) { return IsNone(world.Noun(noun).name); }
bool IsUnusedCreature(const World& world, int creature) { return IsNone(world.Creature(creature).name); }

// A text counts only if it has at least one line and its last record, first + count - 1, lies
// inside the file. For example, first 10 and count 3 needs at least 13 records.
bool TextIsThere(DescriptionRef text, long descriptionRecords) {
  return text.Exists() && text.count > 0 && text.first + static_cast<long>(text.count) <= descriptionRecords;
}

std::vector<Finding> CheckWorld(const World& world, long descriptionRecords) {
  std::vector<Finding> found;
  Findings findings(found);
  CheckPlaces(world, descriptionRecords, findings);
  CheckCommands(world, descriptionRecords, findings);
  return found;
}

CheckResult CheckCompiledGame(const std::string& directory, const std::string& baseName) {
  DiskFileSystem disk;
  const GameDirectory games(disk, directory);
  auto world = std::make_unique<World>();  // large: kept off the stack
  DescriptionFile descriptions;
  // The base name is normalised before lookup. A loader problem is returned as "file: problem"
  // with no findings.
  if (auto problem = ReadGameFiles(games, Normalise(baseName), *world, descriptions)) {
    return {{}, problem->file + ": " + problem->problem};
  }
  return {CheckWorld(*world, descriptions.RecordCount()), {}};
}

CheckResult CheckGameJson(const nlohmann::json& game) {
  const CompileResult compiled = CompileGame(game);
  if (!compiled.ok()) return {{}, compiled.error};
  // Declared after compiling, so no directory is made for JSON that fails to compile. It must
  // outlive the CheckCompiledGame call below, which reads from it.
  const ScratchDirectory scratch;
  if (scratch.path().empty()) return {{}, "no scratch directory for the compiled game"};
  if (auto problem = WriteGameFiles(compiled.files, compiled.baseName, scratch.path())) return {{}, *problem};
  return CheckCompiledGame(scratch.path(), compiled.baseName);
}

std::string FormatFinding(const Finding& finding) { return finding.subject + ": " + finding.problem; }

}  // namespace quelm::gamefile
