#pragma once
// How a car's synchronizers put counters and texts into its periodic state.
#include <cstdint>
#include <string>
#include <vector>

namespace car_state {

// Counters travel as their low 16 bits.
inline std::int16_t Low16(int value) { return static_cast<std::int16_t>(static_cast<std::uint16_t>(value)); }

// Texts travel as their UTF-8 bytes.
inline std::vector<std::uint8_t> Utf8(const std::string& text) { return {text.begin(), text.end()}; }

}  // namespace car_state
