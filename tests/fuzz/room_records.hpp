#pragma once
// The input of the room service's fuzzers: a run of records, each a lane
// byte, a big-endian 32-bit length and that many bytes. The lane tells which
// connection a record belongs to and how it travels (see each target); the
// seed recorder writes the same layout. A record cut short ends the run.
#include <cstddef>
#include <cstdint>
#include <span>
#include <vector>

namespace fuzz::room {

struct Record {
  std::uint8_t lane = 0;
  std::span<const std::uint8_t> bytes;
};

// The bytes of a record travel as a frame of several length-prefixed messages.
inline constexpr std::uint8_t kPackedLane = 0x80;

inline std::vector<Record> SplitRecords(std::span<const std::uint8_t> input) {
  std::vector<Record> records;
  std::size_t at = 0;
  while (input.size() - at >= 5) {
    const std::uint8_t lane = input[at];
    const std::size_t length = (std::size_t{input[at + 1]} << 24) | (std::size_t{input[at + 2]} << 16) |
                               (std::size_t{input[at + 3]} << 8) | std::size_t{input[at + 4]};
    at += 5;
    if (length > input.size() - at) break;
    records.push_back(Record{lane, input.subspan(at, length)});
    at += length;
  }
  return records;
}

inline void AppendRecord(std::vector<std::uint8_t>& out, std::uint8_t lane, std::span<const std::uint8_t> bytes) {
  out.push_back(lane);
  for (int shift = 24; shift >= 0; shift -= 8) out.push_back(static_cast<std::uint8_t>(bytes.size() >> shift));
  out.insert(out.end(), bytes.begin(), bytes.end());
}

}  // namespace fuzz::room
