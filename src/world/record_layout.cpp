/*
 * Turns whole records and description lines into bytes and back by running each record's single
 * layout template with either a FieldReader or a FieldWriter, so decoding and encoding can never
 * disagree on field order. Decoding reads only the first Size bytes of the span. Encoding appends
 * the fields in file order and returns the collected bytes.
 */
#include "world/record_layout.h"

namespace quelm {
namespace {

template <class Record, std::size_t Size, class Layout>
Record Decode(std::span<const std::uint8_t> bytes, Layout layout) {
  Record record;
  // A span shorter than the record gives a default record, so a truncated read never indexes past
  // its end; for example, 100 bytes offered for a 174-byte room decode to a default RoomRecord.
  if (bytes.size() < Size) return record;
  FieldReader reader(bytes.first(Size));
  layout(reader, record);
  return record;
}

template <class Record, class Layout>
std::vector<std::uint8_t> Encode(Record record, Layout layout) {
  FieldWriter writer;
  layout(writer, record);
  return writer.bytes();
}

}  // namespace

RoomRecord DecodeRoom(std::span<const std::uint8_t> bytes) {
  return Decode<RoomRecord, kRoomRecordSize>(bytes, [](FieldReader& f, RoomRecord& r) { RoomLayout(f, r); });
}
NounRecord DecodeNoun(std::span<const std::uint8_t> bytes) {
  return Decode<NounRecord, kNounRecordSize>(bytes, [](FieldReader& f, NounRecord& r) { NounLayout(f, r); });
}
CreatureRecord DecodeCreature(std::span<const std::uint8_t> bytes) {
  return Decode<CreatureRecord, kCreatureRecordSize>(bytes,
                                                     [](FieldReader& f, CreatureRecord& r) { CreatureLayout(f, r); });
}
CommandRecord DecodeCommand(std::span<const std::uint8_t> bytes) {
  return Decode<CommandRecord, kCommandRecordSize>(bytes,
                                                   [](FieldReader& f, CommandRecord& r) { CommandLayout(f, r); });
}

std::vector<std::uint8_t> EncodeRoom(RoomRecord room) {
  return Encode(room, [](FieldWriter& f, RoomRecord& r) { RoomLayout(f, r); });
}
std::vector<std::uint8_t> EncodeNoun(NounRecord noun) {
  return Encode(noun, [](FieldWriter& f, NounRecord& r) { NounLayout(f, r); });
}
std::vector<std::uint8_t> EncodeCreature(CreatureRecord creature) {
  return Encode(creature, [](FieldWriter& f, CreatureRecord& r) { CreatureLayout(f, r); });
}
std::vector<std::uint8_t> EncodeCommand(CommandRecord command) {
  return Encode(command, [](FieldWriter& f, CommandRecord& r) { CommandLayout(f, r); });
}

Line DecodeDescriptionLine(std::span<const std::uint8_t> bytes) {
  Line line;
  // Fewer than 81 bytes give an empty line, the same way a short record does.
  if (bytes.size() < kDescriptionLineSize) return line;
  FieldReader reader(bytes.first(kDescriptionLineSize));
  reader.Str(line);
  return line;
}

std::vector<std::uint8_t> EncodeDescriptionLine(const Line& line) {
  // The copy exists because FieldWriter::Str takes a non-const reference.
  Line copy = line;
  FieldWriter writer;
  writer.Str(copy);
  return writer.bytes();
}

}  // namespace quelm
