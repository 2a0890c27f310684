#pragma once
// The offer-rule store: the rules text of the package-offer suggestions as
// downloaded from the game server.
#include <string>
#include <string_view>

class ConditionData {
 public:
  virtual ~ConditionData() = default;
  // Keeps the downloaded rules; throws when they cannot be stored.
  virtual void SaveContent(std::string_view jsonData);
  const std::string& content() const { return content_; }

 private:
  std::string content_;
};
