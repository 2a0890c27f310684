/*
 * Rounds floating values by a named mode and converts them to integers without an undefined cast.
 * RoundIn does the rounding, TryTo adds the range check and the cast, and ToSaturated replaces a
 * failed TryTo with the nearest limit. The public functions just pick the type.
 */
#include "engine/text/rounding.hpp"

#include <cmath>
#include <limits>

namespace eng::text {

namespace {

template <class F>
F RoundIn(F value, Rounding mode) {
  switch (mode) {
    case Rounding::HalfToEven: {
      const F floor = std::floor(value);
      const F diff = value - floor;
      if (diff > F(0.5)) return floor + 1;
      if (diff < F(0.5)) return floor;
      // On an exact half the even neighbour wins. For -2.5 the floor is -3, which is odd, so the
      // result is -2.
      return std::fmod(floor, F(2)) == 0 ? floor : floor + 1;
    }
    case Rounding::HalfAwayFromZero: return std::round(value);
    case Rounding::TowardZero: return std::trunc(value);
    case Rounding::Up: return std::ceil(value);
    case Rounding::Down: return std::floor(value);
  }
  return value;
}

template <class I>
std::optional<I> TryTo(double value, Rounding mode) {
  if (!std::isfinite(value)) return std::nullopt;
  const double r = RoundIn(value, mode);
  // 2^(bits-1) is exact in a double; the range is [-2^(bits-1), 2^(bits-1)).
  constexpr double kLimit = -static_cast<double>(std::numeric_limits<I>::min());
  // The range is tested after rounding, so the mode can decide: for int32, 2147483647.5 fits with
  // TowardZero but reaches the limit and fails with Up.
  if (r < -kLimit || r >= kLimit) return std::nullopt;
  return static_cast<I>(r);
}

template <class I>
I ToSaturated(double value, Rounding mode) {
  // NaN must leave first: it compares false with 0 and would otherwise end up as max().
  if (std::isnan(value)) return 0;
  if (auto v = TryTo<I>(value, mode)) return *v;
  return value < 0 ? std::numeric_limits<I>::min() : std::numeric_limits<I>::max();
}

}  // namespace

float Round(float value, Rounding mode) { return RoundIn(value, mode); }
double Round(double value, Rounding mode) { return RoundIn(value, mode); }

std::int32_t ToInt32(double value, Rounding mode) { return ToSaturated<std::int32_t>(value, mode); }
std::int64_t ToInt64(double value, Rounding mode) { return ToSaturated<std::int64_t>(value, mode); }
std::optional<std::int32_t> TryToInt32(double value, Rounding mode) { return TryTo<std::int32_t>(value, mode); }
std::optional<std::int64_t> TryToInt64(double value, Rounding mode) { return TryTo<std::int64_t>(value, mode); }

}  // namespace eng::text
