#pragma once
// The preference keys now live in common/; this name stays for the scene builders.
#include "common/prefs_keys.hpp"
