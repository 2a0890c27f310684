// The game link's WebSocket framing alone, without a socket: a stream of
// server frames of the sizes the game sends (short events, a few of some KB,
// a ping) read in 16 KB pieces, as the socket hands them over; and the
// writing of masked client frames. Counters: bytes and frames per second.
#include "platform/socketio/ws_frames.hpp"

#include <benchmark/benchmark.h>

#include <algorithm>
#include <cstring>
#include <string>

namespace {

using plat::sio::ws::FrameReader;

std::string ServerFrame(std::size_t size, std::uint8_t opcode = 1) {
  std::string frame{static_cast<char>(0x80 | opcode)};
  if (size < 126) {
    frame += static_cast<char>(size);
  } else {
    frame += static_cast<char>(126);
    frame += static_cast<char>(size >> 8);
    frame += static_cast<char>(size & 0xff);
  }
  return frame.append(size, 'e');
}

// 1,000 frames: mostly 20-200 byte events, one in fifty of 4 KB, one ping in a hundred.
std::string GameStream(std::size_t* frames) {
  std::string stream;
  for (std::size_t i = 0; i < 1000; ++i) {
    if (i % 100 == 99) {
      stream += ServerFrame(4, 9);
    } else {
      stream += ServerFrame(i % 50 == 49 ? 4096 : 20 + (i * 37) % 180);
    }
  }
  *frames = 1000;
  return stream;
}

void ReadFrames(benchmark::State& state) {
  std::size_t frames = 0;
  const std::string stream = GameStream(&frames);
  FrameReader reader(1 << 20);
  std::size_t messages = 0;
  for (auto _ : state) {
    std::string_view left = stream;
    while (!left.empty()) {
      std::span<char> space = reader.Space();
      const std::size_t take = std::min({left.size(), space.size(), std::size_t{16384}});
      std::memcpy(space.data(), left.data(), take);
      reader.Commit(take);
      left.remove_prefix(take);
      for (FrameReader::Kind kind = reader.Next(); kind != FrameReader::Kind::None; kind = reader.Next()) {
        if (kind == FrameReader::Kind::Message) {
          benchmark::DoNotOptimize(reader.Message().data());
          ++messages;
        }
      }
    }
  }
  benchmark::DoNotOptimize(messages);
  state.SetBytesProcessed(static_cast<std::int64_t>(state.iterations() * stream.size()));
  state.SetItemsProcessed(static_cast<std::int64_t>(state.iterations() * frames));
}

void WriteClientFrames(benchmark::State& state) {
  const std::string payload(static_cast<std::size_t>(state.range(0)), 'p');
  std::string out;
  std::uint32_t mask = 0x9a3c51e7u;
  for (auto _ : state) {
    out.clear();
    for (int i = 0; i < 100; ++i) plat::sio::ws::AppendClientFrame(out, plat::sio::ws::Opcode::Text, payload, mask++);
    benchmark::DoNotOptimize(out.data());
  }
  state.SetItemsProcessed(static_cast<std::int64_t>(state.iterations() * 100));
  state.SetBytesProcessed(static_cast<std::int64_t>(state.iterations() * 100 * payload.size()));
}

}  // namespace

BENCHMARK(ReadFrames)->Name("ws_frames/read_game_stream");
BENCHMARK(WriteClientFrames)->Name("ws_frames/write_client")->Arg(40)->Arg(200)->Arg(4096);
