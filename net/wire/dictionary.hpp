#pragma once
// The wire value: one JSON object per event, keys in field order.
#include <nlohmann/json.hpp>

#include "net/wire/dictionary_fwd.hpp"
