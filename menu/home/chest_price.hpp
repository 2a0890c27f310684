#pragma once
// The gem price of finishing a chest now: the share of its unlock time still
// left, times its full-time price, rounded up (worked in single precision).
namespace chest_price {

// 0 when the full time is 0 or less; a non-finite or out-of-range result reads
// as 0, so a malformed slot never asks for an absurd price.
int Now(float remainTime, float maxTime, int gemMax);

}  // namespace chest_price
