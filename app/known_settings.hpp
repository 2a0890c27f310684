#pragma once
// The settings the client reads, each with its kind and range, in one table:
// the runner checks a loaded settings file against it, so a key of the wrong
// kind or a number beyond its range ends the run naming the key instead of
// falling back to the default without a word.
#include <span>

#include "engine/core/settings_rules.hpp"

std::span<const eng::SettingRule> KnownSettings();
