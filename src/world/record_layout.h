#pragma once
// Byte layouts of the record files. Each layout is written once, as a list of fields in file
// order, and walked by a reader (decoding) or a writer (encoding): integers are 16-bit signed
// little-endian, booleans one byte, a str[N] a length byte and N character bytes.

#include <cstddef>
#include <cstdint>
#include <span>
#include <vector>

#include "world/records.h"

namespace quelm {

inline constexpr std::size_t kRoomRecordSize = 174;
inline constexpr std::size_t kNounRecordSize = 268;
inline constexpr std::size_t kCreatureRecordSize = 228;
inline constexpr std::size_t kCommandRecordSize = 131;
inline constexpr std::size_t kDescriptionLineSize = 81;

template <class Fields>
void RoomLayout(Fields& f, RoomRecord& r) {
  f.Str(r.name);
  f.Str(r.specialVerb);
  f.Str(r.specialWords);
  for (auto& exit : r.exits) f.Int(exit);
  f.Int(r.specialDestination);
  f.Bool(r.visited);
  f.Int(r.specialKeyNoun);
  f.Bool(r.hasDoor);
  f.Int(r.contentsCount);
  f.Int(r.points);
  f.Int(r.lightRequirement);
  f.Bool(r.endsGame);
  f.Bool(r.winsGame);
  f.Bool(r.killsPlayer);
}

template <class Fields>
void NounLayout(Fields& f, NounRecord& n) {
  f.Str(n.name);
  f.Str(n.shortDescription);
  f.Str(n.adjective);
  f.Bool(n.isPlural);
  f.Str(n.positionText);
  f.Bool(n.hasPlacedThings);
  f.Int(n.placedRelativeTo);
  f.Bool(n.hasSynonyms);
  f.Str(n.synonyms);
  f.Int(n.location);
  f.Int(n.weight);
  f.Int(n.size);
  f.Int(n.keyNoun);
  for (bool* flag : {&n.isPushable, &n.isPullable, &n.isTurnable, &n.isPlayable, &n.isReadable, &n.isOn,
                     &n.isOpenable, &n.isOpen, &n.isLockable, &n.isLocked, &n.isEdible, &n.isWearable,
                     &n.isDrinkable, &n.isPoisonous, &n.isMovable, &n.isLightSource, &n.canShoot}) {
    f.Bool(*flag);
  }
  f.Int(n.shotsLeft);
  f.Int(n.points);
  f.Int(n.contentsCount);
  f.Bool(n.winsGameWhenTaken);
}

template <class Fields>
void CreatureLayout(Fields& f, CreatureRecord& c) {
  f.Str(c.name);
  f.Str(c.shortDescription);
  f.Str(c.adjective);
  f.Bool(c.hasSynonyms);
  f.Str(c.synonyms);
  f.Bool(c.followsPlayer);
  f.Int(c.location);
  f.Int(c.killingNoun);
  f.Bool(c.isHostile);
  f.Int(c.points);
  f.Int(c.contentsCount);
  f.Int(c.timesAttacked);
  f.Int(c.attacksTolerated);
  f.Int(c.turnsTolerated);
  f.Int(c.turnsTogether);
  f.Byte(c.gender);
}

template <class Fields>
void CommandLayout(Fields& f, CommandRecord& c) {
  f.Int(c.verbNumber);
  f.Str(c.verbWord);
  f.Str(c.nounWord);
  f.Str(c.objectWord);
  for (auto& token : c.tokens) f.Int(token);
}

// Decodes fields from a record's bytes. A length byte above the field's capacity is taken as the
// capacity, so a damaged record can never make a text read past its field.
class FieldReader {
 public:
  explicit FieldReader(std::span<const std::uint8_t> bytes) : bytes_(bytes) {}

  template <std::size_t N>
  void Str(Text<N>& text) {
    std::size_t length = std::min<std::size_t>(bytes_[pos_], N);
    text.Assign(std::string_view(reinterpret_cast<const char*>(bytes_.data() + pos_ + 1), length));
    pos_ += N + 1;
  }
  void Int(std::int16_t& value) {
    value = static_cast<std::int16_t>(bytes_[pos_] | (bytes_[pos_ + 1] << 8));
    pos_ += 2;
  }
  void Bool(bool& value) { value = bytes_[pos_++] != 0; }
  void Byte(std::uint8_t& value) { value = bytes_[pos_++]; }

 private:
  std::span<const std::uint8_t> bytes_;
  std::size_t pos_ = 0;
};

// Encodes fields into a record's bytes; unused characters of a text field are zero.
class FieldWriter {
 public:
  template <std::size_t N>
  void Str(Text<N>& text) {
    bytes_.push_back(static_cast<std::uint8_t>(text.size()));
    for (std::size_t i = 0; i < N; ++i) bytes_.push_back(i < text.size() ? static_cast<std::uint8_t>(text[i]) : 0);
  }
  void Int(std::int16_t& value) {
    auto bits = static_cast<std::uint16_t>(value);
    bytes_.push_back(static_cast<std::uint8_t>(bits & 0xFF));
    bytes_.push_back(static_cast<std::uint8_t>(bits >> 8));
  }
  void Bool(bool& value) { bytes_.push_back(value ? 1 : 0); }
  void Byte(std::uint8_t& value) { bytes_.push_back(value); }

  const std::vector<std::uint8_t>& bytes() const { return bytes_; }

 private:
  std::vector<std::uint8_t> bytes_;
};

// Whole-record helpers. Decoding expects exactly the record's size in bytes.
RoomRecord DecodeRoom(std::span<const std::uint8_t> bytes);
NounRecord DecodeNoun(std::span<const std::uint8_t> bytes);
CreatureRecord DecodeCreature(std::span<const std::uint8_t> bytes);
CommandRecord DecodeCommand(std::span<const std::uint8_t> bytes);
std::vector<std::uint8_t> EncodeRoom(RoomRecord room);
std::vector<std::uint8_t> EncodeNoun(NounRecord noun);
std::vector<std::uint8_t> EncodeCreature(CreatureRecord creature);
std::vector<std::uint8_t> EncodeCommand(CommandRecord command);

// A description line: str[80] in an 81-byte record.
Line DecodeDescriptionLine(std::span<const std::uint8_t> bytes);
std::vector<std::uint8_t> EncodeDescriptionLine(const Line& line);

}  // namespace quelm
