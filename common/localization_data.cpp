/*
 * Turns the JSON of a localized-text file into LocalizationData records. ParseLocalizationFile
 * walks the languages and their nested arrays through small helpers that read an absent or
 * mistyped value as empty, so a bad field costs only itself and not the whole file.
 */
#include "common/localization_data.hpp"

#include <limits>

#include "data/json_reader.hpp"
#include "engine/core/log.hpp"

namespace {

using json = jr::Json;

std::string TextOf(json object, const char* name) {
  const json value = jr::Get(object, name);
  return jr::IsText(value) ? rec::TextString(jr::Str(value)) : std::string();
}

// The range is checked on the 64-bit value before it is narrowed, so 3000000000 reads as 0 and
// does not wrap to another number.
int IntOf(json object, const char* name) {
  const json value = jr::Get(object, name);
  if (!jr::IsInteger(value)) return 0;
  const std::int64_t v = jr::Long(value);
  if (v < std::numeric_limits<int>::min() || v > std::numeric_limits<int>::max()) return 0;
  return static_cast<int>(v);
}

// The objects of an array field; an absent or mistyped field gives none.
std::vector<json> ObjectsOf(json object, const char* name) {
  // Elements that are not objects are dropped and later ones move up: an object, a number and an
  // object give positions 0 and 1. Lookups by language position count in this result.
  std::vector<json> out;
  for (const json element : jr::Elements(object, name))
    if (jr::IsObject(element)) out.push_back(element);
  return out;
}

bool IsBlank(std::string_view text) { return text.find_first_not_of(" \t\r\n\f\v") == std::string_view::npos; }

}  // namespace

std::optional<std::vector<LocalizationData>> ParseLocalizationFile(std::string_view text, bool withExtras) {
  // Nothing means an unusable file; a "languages" array without objects gives an empty list
  // instead.
  if (IsBlank(text)) return std::nullopt;
  const jr::Tree parsed = jr::Parse(text);
  if (!parsed || !jr::Has(*parsed, "languages")) {
    eng::Log::Warning("localized text: no \"languages\" in the file");
    return std::nullopt;
  }
  const json root = *parsed;
  std::vector<LocalizationData> languages;
  for (const json entry : ObjectsOf(root, "languages")) {
    LocalizationData data;
    data.id = IntOf(entry, "id");
    for (const json item : ObjectsOf(entry, "items"))
      data.listItems.emplace_back(TextOf(item, "key"), TextOf(item, "value"));
    if (withExtras) {
      for (const json rank : ObjectsOf(entry, "game_ranks"))
        data.listGameRanksDescription.emplace_back(IntOf(rank, "type"), TextOf(rank, "rank_name"),
                                                   TextOf(rank, "rank_description"));
      for (const json tip : ObjectsOf(entry, "mode_io_finish_tip"))
        data.listGameIOFinishDescription.push_back(TextOf(tip, "description"));
    }
    languages.push_back(std::move(data));
  }
  return languages;
}
