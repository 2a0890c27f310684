/*
 * Keeps the offer rules as one text in memory and one file on the device. The text is stored as it
 * comes, without being parsed here.
 */
#include "app/condition_data.hpp"

#include <stdexcept>

#include "common/constant_path.hpp"
#include "data/serializer.hpp"
#include "engine/core/log.hpp"

using Tavlin::Tools::Data::ConditionFile;

std::filesystem::path ConditionData::FilePath() {
  return std::filesystem::path(ConstantPath::dataGameConditionsDirectory()) / ConditionFile::kFileName;
}

void ConditionData::SaveContent(std::string_view jsonData) {
  const std::filesystem::path path = FilePath();
  std::string error;
  // The file is written first, so a failure throws before the text in memory is touched.
  if (!ConditionFile::Write(path, jsonData, &error))
    throw std::runtime_error("cannot write " + path.string() + ": " + error);
  // Builds a full copy before assigning, so jsonData may even be a view of the current content.
  content_ = std::string(jsonData);
  eng::Log::Info("offer rules loaded from download");
}

bool ConditionData::AddDataSuggest() {
  const std::filesystem::path path = FilePath();
  std::optional<std::string> saved = ConditionFile::Read(path);
  if (!saved) {
    eng::Log::Warning("offer rules: no readable " + path.string() + "; keeping the rules in memory");
    // Returns before content_ is assigned, which keeps the earlier rules.
    return false;
  }
  content_ = std::move(*saved);
  eng::Log::Info("offer rules loaded from device");
  return true;
}
