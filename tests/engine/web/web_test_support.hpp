#pragma once
// Shared pieces of the web tests: picture bytes and frame stepping.
#include <chrono>
#include <cstdint>
#include <string>
#include <thread>

#include "engine/core/world.hpp"

namespace webtest {

inline std::string Big16(int v) { return {char((v >> 8) & 0xFF), char(v & 0xFF)}; }
inline std::string Big32(std::uint32_t v) { return Big16(int(v >> 16)) + Big16(int(v & 0xFFFF)); }

// A PNG header: signature and IHDR chunk (no pixel data; enough for the probe).
inline std::string Png(std::uint32_t width, std::uint32_t height) {
  return std::string("\x89PNG\r\n\x1a\n", 8) + Big32(13) + "IHDR" + Big32(width) + Big32(height) +
         std::string("\x08\x06\x00\x00\x00", 5) + Big32(0);
}

// Start of image, an APP0 segment, then a baseline frame header.
inline std::string Jpeg(int width, int height) {
  return std::string("\xFF\xD8", 2) + "\xFF\xE0" + Big16(16) + std::string("JFIF\0\x01\x01\0\0\x01\0\x01\0\0", 14) +
         "\xFF\xC0" + Big16(17) + "\x08" + Big16(height) + Big16(width) + std::string(12, '\x01');
}

// Steps the world until the operation is done, for at most ten seconds of
// real time (a bound against hanging, not a speed goal).
inline bool StepUntilDone(eng::World& world, const eng::AsyncOp& op) {
  const auto until = std::chrono::steady_clock::now() + std::chrono::seconds(10);
  while (!op->isDone() && std::chrono::steady_clock::now() < until) {
    world.Step(1.0f / 60);
    std::this_thread::sleep_for(std::chrono::milliseconds(1));
  }
  return op->isDone();
}

}  // namespace webtest
