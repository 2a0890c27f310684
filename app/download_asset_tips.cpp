// The start-up tips: the four tip keys in shuffled order, shown one per
// bundle in the tip language, then the ready text.
#include "app/download_asset.hpp"
#include "data/json_reader.hpp"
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
    const jr::Tree parsed = text ? jr::Parse(std::string_view(*text)) : jr::Tree();
    if (parsed && jr::IsArray(jr::Get(*parsed, "languages"))) {
      for (const auto& language : jr::Elements(*parsed, "languages")) {
        auto& table = texts_.emplace_back();
        for (const auto& item : jr::Elements(language, "items")) {
          auto key = jr::Str(item, "key");
          auto value = jr::Str(item, "value");
          if (key && value) table.try_emplace(std::move(*key), std::move(*value));
        }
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
