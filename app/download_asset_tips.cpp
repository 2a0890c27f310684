// The start-up tips: the four tip keys in shuffled order, shown one per
// bundle in the tip language, then the ready text.
#include <nlohmann/json.hpp>

#include "app/download_asset.hpp"
#include "engine/assets/resources.hpp"
#include "engine/core/log.hpp"

void DownLoadAsset::ShuffleTips() {
  std::vector<std::string_view> remaining(listKeyTipdefaul.begin(), listKeyTipdefaul.end());
  listKeyTips.clear();
  indextips = 0;
  while (!remaining.empty()) {
    const int last = static_cast<int>(remaining.size()) - 1;
    const auto at = static_cast<std::size_t>(std::clamp(world().random().Range(0, last + 1), 0, last));
    listKeyTips.emplace_back(remaining[at]);
    remaining.erase(remaining.begin() + static_cast<std::ptrdiff_t>(at));
  }
}

// Reads the shipped localized texts once: one key-to-text table per language
// position, in file order.
std::string DownLoadAsset::TipText(std::string_view key) const {
  if (!textsLoaded_) {
    textsLoaded_ = true;
    const auto text = eng::Resources::LoadText("JsonConfig/localizedText");
    const nlohmann::json parsed = text ? nlohmann::json::parse(*text, nullptr, false) : nlohmann::json();
    if (parsed.is_object() && parsed.contains("languages") && parsed["languages"].is_array()) {
      for (const auto& language : parsed["languages"]) {
        auto& table = texts_.emplace_back();
        if (!language.is_object() || !language.contains("items") || !language["items"].is_array()) continue;
        for (const auto& item : language["items"])
          if (item.is_object() && item.value("key", nlohmann::json()).is_string() &&
              item.value("value", nlohmann::json()).is_string())
            table.try_emplace(item["key"].get<std::string>(), item["value"].get<std::string>());
      }
    } else {
      eng::Log::Warning("DownLoadAsset: no localized texts for the tips");
    }
  }
  if (indexLanguage < 0 || static_cast<std::size_t>(indexLanguage) >= texts_.size()) return "nor";
  const auto& table = texts_[static_cast<std::size_t>(indexLanguage)];
  auto found = table.find(key);
  return found == table.end() ? "nor" : found->second;
}

void DownLoadAsset::ShowTip(std::string_view key) {
  if (eng::ui::Text* text = txtTips.get()) text->SetText(TipText(key));
}
