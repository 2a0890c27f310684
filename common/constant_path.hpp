#pragma once
// Shared paths and ids of the installation.
#include <string>

struct ConstantPath {
  // The offer-condition folder under the client's data folder, with a trailing slash.
  static std::string dataGameConditionsDirectory();
  // The room service's application id: setting "room_app_id", the shipped id by default.
  static std::string photonAppID();
};

// One entry of the server's asset list.
class DataAsset {
 public:
  const std::string& name() const { return name_; }
  void set_name(std::string v) { name_ = std::move(v); }
  const std::string& url() const { return url_; }
  void set_url(std::string v) { url_ = std::move(v); }
  int version() const { return version_; }
  void set_version(int v) { version_ = v; }

 private:
  std::string name_;
  std::string url_;
  int version_ = 0;
};
