#include "common/localization_data.hpp"

#include <limits>

#include "data/json_reader.hpp"
#include "engine/core/log.hpp"

namespace {

using json = jr::Json;

std::string TextOf(const json& object, const char* name) {
  auto it = object.find(name);
  return it != object.end() && it->is_string() ? it->get<std::string>() : std::string();
}

int IntOf(const json& object, const char* name) {
  auto it = object.find(name);
  if (it == object.end() || !it->is_number_integer()) return 0;
  const auto v = it->get<long long>();
  if (v < std::numeric_limits<int>::min() || v > std::numeric_limits<int>::max()) return 0;
  return static_cast<int>(v);
}

// The objects of an array field; an absent or mistyped field gives none.
std::vector<const json*> ObjectsOf(const json& object, const char* name) {
  std::vector<const json*> out;
  auto it = object.find(name);
  if (it == object.end() || !it->is_array()) return out;
  for (const auto& element : *it)
    if (element.is_object()) out.push_back(&element);
  return out;
}

bool IsBlank(std::string_view text) { return text.find_first_not_of(" \t\r\n\f\v") == std::string_view::npos; }

}  // namespace

std::optional<std::vector<LocalizationData>> ParseLocalizationFile(std::string_view text, bool withExtras) {
  if (IsBlank(text)) return std::nullopt;
  const std::optional<json> parsed = jr::Parse(text);
  if (!parsed || !parsed->is_object() || !parsed->contains("languages")) {
    eng::Log::Warning("localized text: no \"languages\" in the file");
    return std::nullopt;
  }
  const json& root = *parsed;
  std::vector<LocalizationData> languages;
  for (const json* entry : ObjectsOf(root, "languages")) {
    LocalizationData data;
    data.id = IntOf(*entry, "id");
    for (const json* item : ObjectsOf(*entry, "items"))
      data.listItems.emplace_back(TextOf(*item, "key"), TextOf(*item, "value"));
    if (withExtras) {
      for (const json* rank : ObjectsOf(*entry, "game_ranks"))
        data.listGameRanksDescription.emplace_back(IntOf(*rank, "type"), TextOf(*rank, "rank_name"),
                                                   TextOf(*rank, "rank_description"));
      for (const json* tip : ObjectsOf(*entry, "mode_io_finish_tip"))
        data.listGameIOFinishDescription.push_back(TextOf(*tip, "description"));
    }
    languages.push_back(std::move(data));
  }
  return languages;
}
