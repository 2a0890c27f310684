// Compiled into every program that links the `game` target (not into a static
// library, where the linker could drop it): registers the game's reactions
// before main, so tests that drive replies straight into the message layer
// see the same composition as the runner.
#include "app/composition.hpp"

namespace {

[[maybe_unused]] const bool kComposed = (RegisterGameReactions(), true);

}  // namespace
