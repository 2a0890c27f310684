#pragma once
// The fuzz targets log nothing: every refusal is logged, and writing those
// lines would cost more than most inputs. The switch alone is per world (each
// new world logs again), so a silent sink for the thread covers every world.
// FUZZ_LOG set in the environment keeps the log, to read what an input was
// refused for.
#include <cstdlib>
#include <string_view>

#include "engine/core/log.hpp"

namespace fuzz {

inline void QuietLog() {
  if (std::getenv("FUZZ_LOG")) return;
  eng::Log::SetEnabled(false);
  eng::Log::SetSink([](eng::LogLevel, std::string_view) {});
}

}  // namespace fuzz
