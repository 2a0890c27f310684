#pragma once
// The language of the rank names on the mode choice and the lobby's friend
// rows: the id of the settings screen's language at the stored position
// "KV_indexlanguage" (default 1); past the list's end the first language;
// none while the list has not arrived (no rank name is shown then).
#include <optional>
#include <string>

std::optional<int> LobbyLanguageId();

// The name of rank level `rank` in the lobby's language, when there is one.
std::optional<std::string> LobbyRankName(int rank);
