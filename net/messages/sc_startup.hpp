#pragma once
// Server messages of start-up, login and connection upkeep: the asset check,
// login, re-login, logout, register, keep-alive answer, notices, languages
// and the social sign-in link. Handlers act only on what lives in the
// current scene.
#include <memory>

#include "data/records/account_records.hpp"
#include "net/sc_message.hpp"

namespace OSNet {

// The asset check's answer: refuses play, shows maintenance, forces an
// update, or stores the asset version and starts the bundle download.
class SCAsset final : public SCMessage {
 public:
  // clang-format off
  CB_SC_MESSAGE(SCAsset, "asset",
    F(int, forceUpdate),
    F(rec::Text, assetVersion),
    F(rec::Text, assetList),
    F(bool, maintenance),
    F(bool, playGame))
  // clang-format on
  void OnData() override;
};

class SCAssetVersion final : public SCMessage {
 public:
  // clang-format off
  CB_SC_MESSAGE(SCAssetVersion, "asset_version",
    F(rec::Text, assetBundle),
    F(int, version))
  // clang-format on
  void OnData() override;
};

class SCLogin2 final : public SCMessage {
 public:
  // clang-format off
  CB_SC_MESSAGE(SCLogin2, "login2",
    F(rec::Text, uid),
    F(rec::Text, name),
    F(rec::Text, avatarUrl),
    F(int, language),
    F(std::shared_ptr<GameData>, gameData),
    F(bool, maintenance))
  // clang-format on
  void OnData() override;
};

class SCReLogin2 final : public SCMessage {
 public:
  // clang-format off
  CB_SC_MESSAGE(SCReLogin2, "relogin2",
    F(rec::Text, uid))
  // clang-format on
  void OnData() override;
};

class SCLogin2Confirm final : public SCMessage {
 public:
  CB_SC_MESSAGE(SCLogin2Confirm, "login2_confirm")
  void OnData() override;
};

class SCLogout2 final : public SCMessage {
 public:
  // clang-format off
  CB_SC_MESSAGE(SCLogout2, "logout2",
    F(rec::Text, uId))
  // clang-format on
  void OnData() override;
};

class SCRegister final : public SCMessage {
 public:
  // clang-format off
  CB_SC_MESSAGE(SCRegister, "register",
    F(rec::Text, uid),
    F(rec::Text, name),
    F(std::shared_ptr<GameData>, gameData))
  // clang-format on
  void OnData() override;
};

class SCPong final : public SCMessage {
 public:
  CB_SC_MESSAGE(SCPong, "pong_")
  void OnData() override;
};

class SCNotification final : public SCMessage {
 public:
  // clang-format off
  CB_SC_MESSAGE(SCNotification, "notification",
    F(int, type),
    F(rec::Text, content))
  // clang-format on
  void OnData() override;
};

class SCLanguage final : public SCMessage {
 public:
  // clang-format off
  CB_SC_MESSAGE(SCLanguage, "language",
    F(rec::Text, language))
  // clang-format on
  void OnData() override;
};

class SCConnectFacebook final : public SCMessage {
 public:
  // clang-format off
  CB_SC_MESSAGE(SCConnectFacebook, "connect_facebook",
    F(int, connectState))
  // clang-format on
  void OnData() override;
};

}  // namespace OSNet
