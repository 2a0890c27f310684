#pragma once
// How long a dialog that sent a request keeps its controls locked while no
// answer comes. A reply lost with the connection must not trap the player:
// after this wait the controls open again, and an answer that still comes is
// applied as usual. Counted in real time, so a paused game does not hold it.
namespace answer_wait {

inline constexpr double kSeconds = 10;

}  // namespace answer_wait
