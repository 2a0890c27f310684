#pragma once
// What the localization manager asks of the layers above it: the languages
// listed on the settings screen, the language update sent to the server, and
// the start of the tutorial. Registered at composition; with none registered
// there is no list and the other calls do nothing.
#include <string>
#include <vector>

#include "common/localization_data.hpp"
#include "common/view_link.hpp"

class LocalizationLinks : public ViewLink<LocalizationLinks> {
 public:
  virtual ~LocalizationLinks() = default;

  // The registered links, or the empty set.
  static LocalizationLinks& Get() { return RegisteredOrEmpty(); }

  // Nullptr while the settings screen is not up.
  virtual const std::vector<LanguageEntry>* SupportedLanguages() { return nullptr; }
  virtual void SendLanguage(const std::string& /*languageCode*/) {}
  virtual void BeginTutorial() {}
};
