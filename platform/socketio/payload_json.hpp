#pragma once
// A packet's JSON payload read in one pass: the fast parser builds the tree
// and bounds the nesting as it goes; text it refuses for another reason goes
// to the tree parser after a depth scan, so both refuse the same texts and
// give the same trees.
#include <nlohmann/json.hpp>

#include <string_view>
#include <variant>

namespace plat::sio::packet {

enum class PayloadFault { NotJson, TooDeep };

// The tree nlohmann would read from `text` (the last of a repeated key wins,
// at the place of the first; non-negative integers unsigned), or the reason
// it is refused: nested deeper than `max_depth` arrays and objects, or not JSON.
std::variant<nlohmann::ordered_json, PayloadFault> ReadPayload(std::string_view text, int max_depth);

}  // namespace plat::sio::packet
