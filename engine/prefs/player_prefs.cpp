#include "engine/prefs/player_prefs.hpp"

#include <algorithm>
#include <bit>
#include <cmath>
#include <cstdint>
#include <limits>
#include <vector>

#include <nlohmann/json.hpp>

#include "engine/core/bounded_json.hpp"
#include "engine/core/files.hpp"
#include "engine/core/log.hpp"

namespace eng {
namespace {
// A stored integer within the int range; nothing for one beyond it.
std::optional<int> IntOf(const nlohmann::json& v) {
  using Limits = std::numeric_limits<int>;
  if (v.is_number_unsigned()) {
    const auto u = v.get<unsigned long long>();
    return u <= static_cast<unsigned long long>(Limits::max()) ? std::optional<int>(static_cast<int>(u)) : std::nullopt;
  }
  const auto i = v.get<long long>();
  return i >= Limits::min() && i <= Limits::max() ? std::optional<int>(static_cast<int>(i)) : std::nullopt;
}

// Where a damaged file goes: the first free numbered name, else the last one.
std::filesystem::path DamagedName(const std::filesystem::path& file) {
  std::filesystem::path aside;
  for (int n = 1; n <= PreferenceStore::kDamagedKept; ++n) {
    aside = file;
    aside += ".damaged." + std::to_string(n);
    std::error_code ec;
    if (!std::filesystem::exists(aside, ec)) break;
  }
  return aside;
}
}  // namespace

// File layout: {"i": {key: int}, "f": {key: float}, "s": {key: text}}.
PreferenceStore::PreferenceStore(World& world) : world_(world), path_(world.app().persistentDataPath / kFileName) {
  Load();
  // The last hooks of a frame: every change the frame made is in.
  frameHook_ = world_.AddFrameHook(FramePhase::Send, [this] {
    if (!saveAsked_) return;
    saveAsked_ = false;
    Flush();
  });
}

PreferenceStore::~PreferenceStore() {
  world_.RemoveFrameHook(frameHook_);
  Flush();
}

void PreferenceStore::Load() {
  auto text = ReadFile(path_);
  if (!text) return;  // first run
  auto fail = [&](const std::string& why) {
    const auto aside = DamagedName(path_);
    std::error_code ec;
    std::filesystem::rename(path_, aside, ec);
    Log::Error("preferences file " + path_.string() + " " + why + "; starting from defaults" +
               (ec ? std::string() : " (the damaged file is kept as " + aside.filename().string() + ")"));
    values_.clear();
    written_.clear();
  };
  // A number beyond any range refuses its key alone, as one beyond its kind does below.
  JsonFault fault = JsonFault::None;
  std::vector<std::string> huge;
  const auto doc = ParseJsonRefusingHugeNumbers(*text, huge, &fault);
  if (!doc) return fail(DescribeJsonFault(fault));
  auto refusedAsHuge = [&huge](const std::string& key) {
    auto at = std::find(huge.begin(), huge.end(), key);
    if (at == huge.end()) return false;
    huge.erase(at);
    return true;
  };
  written_ = std::move(*text);
  if (!doc->is_object()) return fail("is not a JSON object");
  // Keys outside the three sections (a file of another layout, or one with its
  // sections lost) are not preferences: a copy of the file is kept aside as a
  // damaged file, and the sections it does hold are read.
  std::string stray;
  for (auto kv = doc->begin(); kv != doc->end(); ++kv)
    if (kv.key() != "i" && kv.key() != "f" && kv.key() != "s")
      stray += (stray.empty() ? "\"" : ", \"") + kv.key() + "\"";
  if (!stray.empty()) {
    const auto aside = DamagedName(path_);
    std::error_code ec;
    std::filesystem::copy_file(path_, aside, std::filesystem::copy_options::overwrite_existing, ec);
    Log::Error("preferences file " + path_.string() + " holds " + stray +
               " outside its sections \"i\", \"f\" and \"s\"; only the sections are read" +
               (ec ? std::string() : " (the file is kept as " + aside.filename().string() + ")"));
  }
  for (auto& [section, type] : {std::pair{"i", 0}, {"f", 1}, {"s", 2}}) {
    auto it = doc->find(section);
    if (it == doc->end()) continue;
    if (!it->is_object()) return fail("is damaged (\"" + std::string(section) + "\" is not an object)");
    for (auto kv = it->begin(); kv != it->end(); ++kv) {
      const auto& v = kv.value();
      if (v.is_null() && refusedAsHuge(kv.key())) {
        Log::Error("preference \"" + kv.key() + "\" in " + path_.string() + " holds a number out of range; refused");
      } else if (type == 0 && v.is_number_float()) {
        Log::Error("preference \"" + kv.key() + "\" in " + path_.string() + " holds " + v.dump() +
                   ", which is no integer; refused");
      } else if (type == 0 && v.is_number_integer()) {
        // A value beyond the int range is refused, never wrapped.
        if (const auto number = IntOf(v))
          values_[kv.key()] = *number;
        else
          Log::Error("preference \"" + kv.key() + "\" in " + path_.string() + " holds " + v.dump() +
                     ", which does not fit an integer; refused");
      } else if (type == 1 && v.is_number()) {
        const double number = v.get<double>();
        if (std::abs(number) <= std::numeric_limits<float>::max())
          values_[kv.key()] = static_cast<float>(number);
        else
          Log::Error("preference \"" + kv.key() + "\" in " + path_.string() + " holds " + v.dump() +
                     ", which does not fit a float; refused");
      } else if (type == 2 && v.is_string()) {
        values_[kv.key()] = v.get<std::string>();
      } else {
        // A value of another kind refuses its key alone; the other keys stay.
        Log::Error("preference \"" + kv.key() + "\" in " + path_.string() + " holds " + v.dump() + ", which is no " +
                   (type == 0   ? "integer"
                    : type == 1 ? "number"
                                : "text") +
                   "; refused");
      }
    }
  }
}

void PreferenceStore::Save() { saveAsked_ = saveAsked_ || dirty_; }

bool PreferenceStore::Flush() {
  if (!dirty_) return true;
  nlohmann::json doc = {
      {"i", nlohmann::json::object()}, {"f", nlohmann::json::object()}, {"s", nlohmann::json::object()}};
  for (auto& [k, v] : values_) {
    if (auto* i = std::get_if<int>(&v))
      doc["i"][k] = *i;
    else if (auto* f = std::get_if<float>(&v))
      doc["f"][k] = *f;
    else
      doc["s"][k] = std::get<std::string>(v);
  }
  std::string text = doc.dump();
  // Changes that were undone before the write leave the file as it is.
  if (text != written_) {
    std::string error;
    if (!WriteFileAtomically(path_, text, &error, FileSync::Content)) {
      Log::Error("preferences could not be saved to " + path_.string() + " (" + error + "); the previous file is kept");
      return false;
    }
    written_ = std::move(text);
  }
  dirty_ = false;
  return true;
}

int PreferenceStore::GetInt(std::string_view key, int fallback) const {
  auto it = values_.find(key);
  if (it == values_.end()) return fallback;
  auto* v = std::get_if<int>(&it->second);
  return v ? *v : fallback;
}

float PreferenceStore::GetFloat(std::string_view key, float fallback) const {
  auto it = values_.find(key);
  if (it == values_.end()) return fallback;
  auto* v = std::get_if<float>(&it->second);
  return v ? *v : fallback;
}

std::string PreferenceStore::GetString(std::string_view key, std::string_view fallback) const {
  auto it = values_.find(key);
  if (it == values_.end()) return std::string(fallback);
  auto* v = std::get_if<std::string>(&it->second);
  return v ? *v : std::string(fallback);
}

void PreferenceStore::Put(std::string_view key, Value value) {
  auto it = values_.find(key);
  if (it == values_.end()) {
    values_.emplace(std::string(key), std::move(value));
  } else {
    const auto* stored = std::get_if<float>(&it->second);
    const auto* given = std::get_if<float>(&value);
    // Floats compare by their bits: -0 is a change from 0, a NaN is no change from the same NaN.
    const bool same = stored && given ? std::bit_cast<std::uint32_t>(*stored) == std::bit_cast<std::uint32_t>(*given)
                                      : it->second == value;
    if (same) return;
    it->second = std::move(value);
  }
  dirty_ = true;
}

void PreferenceStore::SetInt(std::string_view key, int value) { Put(key, value); }
void PreferenceStore::SetFloat(std::string_view key, float value) { Put(key, value); }
void PreferenceStore::SetString(std::string_view key, std::string_view value) { Put(key, std::string(value)); }
bool PreferenceStore::HasKey(std::string_view key) const { return values_.find(key) != values_.end(); }
void PreferenceStore::DeleteKey(std::string_view key) {
  if (auto it = values_.find(key); it != values_.end()) {
    values_.erase(it);
    dirty_ = true;
  }
}
void PreferenceStore::DeleteAll() {
  if (values_.empty()) return;
  values_.clear();
  dirty_ = true;
}

}  // namespace eng
