// Meta-commands: words, the set each is filed under, tokens, redirection targets; then the
// command file's order and the first and last command of every set.

#include <algorithm>

#include "gamefile/command_sets.h"
#include "gamefile/compiler.h"
#include "gamefile/token_walk.h"
#include "metacmd/token_table.h"

namespace quelm::gamefile {
namespace {

// Turns one command object into records. Problems go to the shared Compiler's problem list, and
// keys are resolved through its key table; the class keeps nothing but that reference.
class CommandCompiler {
 public:
  explicit CommandCompiler(Compiler& c) : c_(c) {}

  // One command, and its redirection target when it has one.
  std::vector<CommandRecord> Compile(const json& value, const JsonPath& path);

 private:
  std::string ReadWord(ObjectReader& reader, std::string_view key, std::string_view fallback);
  int ReadSet(ObjectReader& reader, std::string_view verb);
  std::int16_t ReadParam(const json& value, ParamKind kind, const JsonPath& path);
  void ReadToken(const json& value, const JsonPath& path, std::vector<std::int16_t>& positions);
  std::array<std::int16_t, kTokenCount> ReadTokens(const json& value, const JsonPath& path);
  CommandRecord ReadTarget(const json& value, const JsonPath& path);

  Compiler& c_;
};

std::string CommandCompiler::ReadWord(ObjectReader& reader, std::string_view key, std::string_view fallback) {
  const json* value = reader.Take(key);
  // A missing key yields the fallback as given. A present one is read as text capped at
  // Word::kCapacity.
  return value ? ReadText(*value, reader.path().Key(key), c_.problems, Word::kCapacity, true) : std::string(fallback);
}

// The set from "set", or by default the verb's own.
int CommandCompiler::ReadSet(ObjectReader& reader, std::string_view verb) {
  const json* value = reader.Take("set");
  const JsonPath path = reader.path().Key("set");
  if (!value) {
    // If the verb is not built in and no set is given, the problem is reported and set 0 is used
    // so that compiling can go on.
    if (auto set = DefaultSet(verb)) return *set;
    c_.problems.Report(reader.path(), Quoted(verb) + " is not a built-in verb: give the \"set\" to file it under");
    return 0;
  }
  int set = 0;
  // A string naming a built-in verb files the command under that verb's set. ANYBODY and EVERYBODY
  // map to their constants. Any other value is resolved as a creature key, so a command can be
  // filed under a creature's number.
  if (auto verbSet = value->is_string() ? DefaultSet(value->get_ref<const std::string&>()) : std::nullopt) {
    set = *verbSet;
  } else if (*value == "ANYBODY") {
    set = kAnybody;
  } else if (*value == "EVERYBODY") {
    set = kEverybody;
  } else {
    set = c_.keys.Resolve(*value, kCreatureRef, path, c_.problems);
  }
  // Whatever its source, the set indexes firstCommand and lastCommand directly in CompileCommands,
  // so it has to lie in range.
  if (set < 0 || set >= kCommandSets) {
    c_.problems.Report(path, "a set number must lie in 0 to " + std::to_string(kCommandSets - 1));
    return 0;
  }
  return set;
}

std::int16_t CommandCompiler::ReadParam(const json& value, ParamKind kind, const JsonPath& path) {
  const unsigned kinds = RefKindsOf(kind);
  // Kinds that accept references are resolved as keys, while kind 0 reads a raw number. For
  // example, a Room parameter accepts only room keys.
  return kinds ? c_.keys.Resolve(value, kinds, path, c_.problems) : ReadInt16(value, path, c_.problems);
}

// One token: "Name", ["Name", p1, p2], or a raw number / [number, ...] written as given.
void CommandCompiler::ReadToken(const json& value, const JsonPath& path, std::vector<std::int16_t>& positions) {
  // For an array, the head is the first element and the rest are the given parameters. A bare
  // value is its own head with none given. For example, ["Name", 3, "hall"] gives head "Name" and
  // given 2. An empty array becomes its own head with given 0, so it is reported below as not a
  // name.
  const json* head = value.is_array() && !value.empty() ? &value[0] : &value;
  const std::size_t given = value.is_array() ? value.size() - std::min<std::size_t>(value.size(), 1) : 0;
  const JsonPath headPath = value.is_array() ? path.Index(0) : path;
  // Raw numbers are copied as written and never checked against the token table.
  if (head->is_number()) {
    positions.push_back(ReadInt16(*head, headPath, c_.problems));
    for (std::size_t i = 1; i <= given; ++i) positions.push_back(ReadInt16(value[i], path.Index(i), c_.problems));
    return;
  }
  if (!head->is_string()) {
    c_.problems.Report(headPath, "expected a token name, a number or a list, found " + DescribeType(*head));
    return;
  }
  const auto& name = head->get_ref<const std::string&>();
  auto token = TokenByName(name);
  if (!token) {
    c_.problems.Report(headPath, "unknown token " + Quoted(name));
    return;
  }
  const auto& params = TokenTable()[static_cast<std::size_t>(*token)].params;
  // When the count is wrong, nothing is pushed, so the token takes no positions at all.
  if (given != params.size()) {
    c_.problems.Report(path, Quoted(name) + " takes " + std::to_string(params.size()) + " parameter" +
                                 (params.size() == 1 ? "" : "s") + ", not " + std::to_string(given));
    return;
  }
  // A named token fills one position for its index plus one per parameter. For example, a token
  // with two parameters fills three positions.
  positions.push_back(static_cast<std::int16_t>(*token));
  for (std::size_t i = 0; i < params.size(); ++i) positions.push_back(ReadParam(value[i + 1], params[i], path.Index(i + 1)));
}

std::array<std::int16_t, kTokenCount> CommandCompiler::ReadTokens(const json& value, const JsonPath& path) {
  // Value-initialised to zeros, so unused positions stay 0, and so does every position when there
  // is an error.
  std::array<std::int16_t, kTokenCount> tokens{};
  if (!value.is_array()) {
    c_.problems.Report(path, "expected a list of tokens, found " + DescribeType(value));
    return tokens;
  }
  std::vector<std::int16_t> positions;
  // The tokens are gathered into a growing list first, so the total is known before any are
  // copied. A token with an error adds nothing and is left out.
  for (std::size_t i = 0; i < value.size(); ++i) ReadToken(value[i], path.Index(i), positions);
  // An overflow drops the whole list and leaves the command with all zero tokens, rather than a
  // cut-off list.
  if (positions.size() > tokens.size()) {
    c_.problems.Report(path, "the tokens take " + std::to_string(positions.size()) + " positions; a command has " +
                                 std::to_string(kTokenCount));
    return tokens;
  }
  std::copy(positions.begin(), positions.end(), tokens.begin());
  return tokens;
}

CommandRecord CommandCompiler::ReadTarget(const json& value, const JsonPath& path) {
  ObjectReader reader(value, path, c_.problems);
  CommandRecord target;
  // The missing verb is reported, and the empty fallback is read, so the rest of the target is
  // still checked.
  if (!reader.Has("verb")) c_.problems.Report(path, "a redirection needs a \"verb\"");
  target.verbWord = ReadWord(reader, "verb", "");
  target.nounWord = ReadWord(reader, "noun", "NOUN");
  target.objectWord = ReadWord(reader, "object", "OBJECT");
  // A target's number is kTargetBase plus its set, so a target in set 5 gets 2005. This keeps
  // targets apart from commands, whose numbers lie below kCommandSets.
  target.verbNumber = static_cast<std::int16_t>(kTargetBase + ReadSet(reader, target.verbWord.view()));
  reader.Finish();
  return target;
}

std::vector<CommandRecord> CommandCompiler::Compile(const json& value, const JsonPath& path) {
  ObjectReader reader(value, path, c_.problems);
  CommandRecord command;
  // Missing words default to "ANY".
  command.verbWord = ReadWord(reader, "verb", "ANY");
  command.nounWord = ReadWord(reader, "noun", "ANY");
  command.objectWord = ReadWord(reader, "object", "ANY");
  // For a command, verbNumber holds its set; CompileCommands sorts and files the commands by it.
  command.verbNumber = static_cast<std::int16_t>(ReadSet(reader, command.verbWord.view()));
  if (const json* tokens = reader.Take("tokens")) command.tokens = ReadTokens(*tokens, path.Key("tokens"));
  // The command always comes first, so front() of every list is the command, and a target, if any,
  // follows it.
  std::vector<CommandRecord> records{command};
  const json* redirect = reader.Take("redirect");
  if (redirect) records.push_back(ReadTarget(*redirect, path.Key("redirect")));
  // Both checks run after the target has been read, so a target that has no RedirectTo is still
  // kept in the records.
  if (Redirects(command.tokens) && !redirect) {
    c_.problems.Report(path, "the token RedirectTo needs a \"redirect\" giving the new verb, noun and object");
  } else if (redirect && !Redirects(command.tokens)) {
    c_.problems.Report(path.Key("redirect"), "the command has no RedirectTo token that would use it");
  }
  reader.Finish();
  return records;
}

}  // namespace

void Compiler::CompileCommands(const json* commands, const JsonPath& path) {
  if (!commands) return;
  if (!commands->is_array()) {
    problems.Report(path, "expected a list of commands, found " + DescribeType(*commands));
    return;
  }
  // Each command with its target, filed by set; list order is kept within a set.
  std::vector<std::vector<CommandRecord>> compiled;
  CommandCompiler compiler(*this);
  // Each command is compiled even after earlier ones reported problems, so every problem gets
  // collected.
  for (std::size_t i = 0; i < commands->size(); ++i) compiled.push_back(compiler.Compile((*commands)[i], path.Index(i)));
  // Whole lists are sorted, so each target moves with its command. The stable sort keeps list
  // order among commands of the same set.
  std::stable_sort(compiled.begin(), compiled.end(),
                   [](const auto& a, const auto& b) { return a.front().verbNumber < b.front().verbNumber; });

  world.commands.clear();
  world.firstCommand.fill(0);
  // A lastCommand of -1 marks a set that has no commands yet. Sets that never get one keep
  // firstCommand 0 and lastCommand -1.
  world.lastCommand.fill(-1);
  for (const auto& records : compiled) {
    const int set = records.front().verbNumber;
    // Record numbers start at 1. A set's first record is the count so far plus one, and its last
    // is the count after appending, which includes any target. For example, with 3 records filed,
    // a command with a target gets first 4 and last 5.
    if (world.lastCommand[set] < 0) world.firstCommand[set] = static_cast<std::int16_t>(world.commands.size() + 1);
    world.commands.insert(world.commands.end(), records.begin(), records.end());
    world.lastCommand[set] = static_cast<std::int16_t>(world.commands.size());
  }
  // The overflow is reported only after everything has been filed, so the records are still built.
  if (world.commands.size() > static_cast<std::size_t>(kMaxCommands)) {
    problems.Report(path, "the commands and their redirection targets take " + std::to_string(world.commands.size()) +
                              " records; a game has at most " + std::to_string(kMaxCommands));
  }
  world.state.commandCount = static_cast<std::int16_t>(world.commands.size());
  world.state.commandsPresent = !world.commands.empty();
}

}  // namespace quelm::gamefile
