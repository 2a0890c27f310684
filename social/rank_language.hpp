#pragma once
// The language of the rank names: the id of the settings screen's language at
// the stored position "KV_indexlanguage" (default 1); past the list's end the
// first language; while the list is empty or not there (the server has not
// sent it yet), the id that goes with the stored position (position + 1).
#include <optional>
#include <string>

#include "common/localization_manager.hpp"

std::optional<int> RankLanguageId();

// The name of rank level `rank` in that language, when the manager has one.
std::optional<std::string> RankName(int languageId, int rank);
