/*
 * Moves the offer rules between the download, the scrambled file and memory, and hands the offers
 * to ControlPackageHidden::dicSuggest. SaveContent starts from downloaded text and AddDataSuggest
 * from the kept file; both parse through Fill and finish in AddSuggests. Writing and reading must
 * use the same key, so a file saved under another key setting does not give its text back.
 */
#include "shop/offers/condition_data.hpp"

#include <stdexcept>

#include "common/constant_path.hpp"
#include "common/prefs_keys.hpp"
#include "common/tool_date_time.hpp"
#include "data/json_fill.hpp"
#include "data/serializer.hpp"
#include "engine/core/log.hpp"
#include "engine/core/per_world.hpp"
#include "engine/core/world.hpp"
#include "engine/text/utf.hpp"
#include "shop/offers/control_package_hidden.hpp"

using Tavlin::Tools::Data::ConditionFile;

namespace {
// The shipped key. Kept below 0x400 so that scrambling a code point never
// turns it into a surrogate or past the last code point.
constexpr int kShippedKey = 129;
eng::PerWorld<std::shared_ptr<ConditionData>> asset;
}  // namespace

std::shared_ptr<ConditionData> ConditionData::Asset() {
  if (!*asset) *asset = std::make_shared<ConditionData>();
  return *asset;
}

int ConditionData::Key() {
  eng::World* world = eng::World::Current();
  const long long key = world ? world->app().settings.GetInt("offer_rules_key", kShippedKey) : kShippedKey;
  if (key < 1 || key > 0x3FF) {
    eng::Log::Warning("offer_rules_key must lie in 1..1023; the shipped key is used");
    return kShippedKey;
  }
  return static_cast<int>(key);
}

std::filesystem::path ConditionData::Path() const {
  if (name.find("Condition Data") == std::string::npos) return ConditionFile::kFileName;
  return std::filesystem::path(ConstantPath::dataGameConditionsDirectory()) / ConditionFile::kFileName;
}

std::filesystem::path ConditionData::FilePath() { return ConditionData().Path(); }

// XORs each code point with the key. With key 200, "A" (65) becomes 137, and 137 gives 65 again.
// That result takes two UTF-8 bytes, so the output can outgrow the reserved size. DecodeUtf8
// advances `pos`, which is why the loop has no step of its own.
std::string ConditionData::EncryptDecrypt(std::string_view textToEncrypt) const {
  const auto key = static_cast<char32_t>(Key());
  std::string out;
  out.reserve(textToEncrypt.size());
  for (std::size_t pos = 0; pos < textToEncrypt.size();)
    eng::text::AppendUtf8(out, eng::text::DecodeUtf8(textToEncrypt, pos) ^ key);
  return out;
}

bool ConditionData::Fill(std::string_view json) {
  auto root = jr::Parse(json);
  if (!root || !jr::IsObject(*root)) return false;
  jr::FillByName(*root, *this);
  content_ = std::string(json);
  return true;
}

void ConditionData::SaveContent(std::string_view jsonData) {
  // The order matters: text that does not parse must not replace the good file, and a failed write
  // must leave the memory as it was.
  if (auto parsed = jr::Parse(jsonData); !parsed || !jr::IsObject(*parsed))
    throw std::invalid_argument("offer rules: the downloaded text is no JSON object; the kept rules stay");
  const std::filesystem::path path = Path();
  std::string error;
  if (!ConditionFile::Write(path, EncryptDecrypt(jsonData), &error))
    throw std::runtime_error("cannot write " + path.string() + ": " + error);
  Fill(jsonData);
  eng::Log::Info("offer rules loaded from download");
  AddSuggests();
}

bool ConditionData::AddDataSuggest() {
  const std::filesystem::path path = Path();
  std::error_code ec;
  // The error-code overload does not throw; a path that cannot be examined is handled like a
  // missing file.
  if (!std::filesystem::exists(path, ec)) {
    eng::Log::Warning("offer rules: no " + path.string() + "; the rules in memory are used");
    AddSuggests();
    return false;
  }
  std::optional<std::string> saved = ConditionFile::Read(path);
  if (!saved || !Fill(EncryptDecrypt(*saved))) {
    eng::Log::Warning("offer rules: " + path.string() + " cannot be read; the rules in memory stay");
    return false;
  }
  eng::Log::Info("offer rules loaded from device");
  AddSuggests();
  return true;
}

void ConditionData::AddSuggests() {
  auto& offers = *ControlPackageHidden::dicSuggest;
  for (const Suggest& suggest : listSuggest) offers.try_emplace(suggest.name, suggest);
  // Uses its own day tag, apart from the one in CheckMaxAllSuggestInday, and resets every offer in
  // listSuggest rather than only those counted towards the common cap.
  if (ToolDateTime::CheckNewDay("condition_data")) {
    for (const Suggest& suggest : listSuggest) PrefsKeys::SetNumberSuggestInDay(suggest.name, 0);
  }
}
