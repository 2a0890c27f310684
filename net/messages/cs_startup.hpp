#pragma once
// Client messages of start-up, login and connection upkeep: asset check,
// login, register, logout, keep-alive pings, push token, languages and the
// social sign-in link. Tokens and the device id (the login token is its
// SHA-256) are SECRET: they travel but are never logged.
#include "net/cs_message.hpp"

namespace OSNet {

struct CSAsset {
  // clang-format off
  CB_CS_MESSAGE(CSAsset, "asset",
    F(Text, gameVersion),
    F(Text, assetVersion),
    F(int, type))
  // clang-format on
};

struct CSAssetVersion {
  // clang-format off
  CB_CS_MESSAGE(CSAssetVersion, "asset_version",
    F(int, version))
  // clang-format on
};

struct CSLogin2 {
  // clang-format off
  CB_CS_MESSAGE(CSLogin2, "login2",
    F(Text, googleId),
    SECRET(Text, deviceId),
    SECRET(Text, token),
    F(int, connectType),
    F(Text, language),
    F(int, codeVersion),
    F(int, isConfirm))
  // clang-format on
};

struct CSLogin {
  // clang-format off
  CB_CS_MESSAGE(CSLogin, "login",
    F(Text, facebookId),
    F(Text, googleId),
    SECRET(Text, deviceId),
    SECRET(Text, token),
    F(Text, language))
  // clang-format on
};

struct CSRegister {
  // clang-format off
  CB_CS_MESSAGE(CSRegister, "register",
    F(Text, facebookId),
    F(Text, googleId),
    SECRET(Text, deviceId),
    SECRET(Text, token),
    F(Text, avatarUrl),
    F(Text, language))
  // clang-format on
};

struct CSLogout {
  // clang-format off
  CB_CS_MESSAGE(CSLogout, "logout",
    F(Text, uid))
  // clang-format on
};

struct CSPing {
  CB_CS_MESSAGE(CSPing, "ping_")
};

struct CSPingMaster {
  // clang-format off
  CB_CS_MESSAGE(CSPingMaster, "ping_master",
    F(Text, uid),
    F(int, curPhotonPlayer))
  // clang-format on
};

struct CSPingPhoton {
  // clang-format off
  CB_CS_MESSAGE(CSPingPhoton, "ping_photon",
    F(Text, uid),
    F(int, pingValue),
    F(int, roomId),
    F(int, roomType))
  // clang-format on
};

struct CSNotiToken {
  // clang-format off
  CB_CS_MESSAGE(CSNotiToken, "noti_token",
    F(int, deviceType),
    SECRET(Text, deviceId),
    SECRET(Text, token))
  // clang-format on

  int getDeviceType() const { return deviceType; }
  void setDeviceType(int value) { deviceType = value; }
  const Text& getDeviceId() const { return deviceId; }
  void setDeviceId(Text value) { deviceId = std::move(value); }
  const Text& getToken() const { return token; }
  void setToken(Text value) { token = std::move(value); }
};

struct CSLanguage {
  // clang-format off
  CB_CS_MESSAGE(CSLanguage, "language",
    F(Text, uid))
  // clang-format on
};

struct CSLanguageUpdate {
  // clang-format off
  CB_CS_MESSAGE(CSLanguageUpdate, "language_update",
    F(Text, uid),
    F(Text, language))
  // clang-format on
};

struct CSConnectFacebook {
  // clang-format off
  CB_CS_MESSAGE(CSConnectFacebook, "connect_facebook",
    F(Text, uid),
    F(Text, facebookId),
    SECRET(Text, token),
    F(int, type))
  // clang-format on
};

}  // namespace OSNet
