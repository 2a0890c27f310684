#pragma once
// Client messages of start-up, login and connection upkeep: asset check,
// login, register, logout, keep-alive pings, push token, languages and the
// social sign-in link. Tokens are SECRET: they travel but are never logged.
#include "net/cs_message.hpp"

namespace OSNet {

struct CSAsset {
  CB_CS_MESSAGE(CSAsset, "asset",
    F(Text, gameVersion),
    F(Text, assetVersion),
    F(int, type))
};

struct CSAssetVersion {
  CB_CS_MESSAGE(CSAssetVersion, "asset_version",
    F(int, version))
};

struct CSLogin2 {
  CB_CS_MESSAGE(CSLogin2, "login2",
    F(Text, googleId),
    F(Text, deviceId),
    SECRET(Text, token),
    F(int, connectType),
    F(Text, language),
    F(int, codeVersion),
    F(int, isConfirm))
};

struct CSLogin {
  CB_CS_MESSAGE(CSLogin, "login",
    F(Text, facebookId),
    F(Text, googleId),
    F(Text, deviceId),
    SECRET(Text, token),
    F(Text, language))
};

struct CSRegister {
  CB_CS_MESSAGE(CSRegister, "register",
    F(Text, facebookId),
    F(Text, googleId),
    F(Text, deviceId),
    SECRET(Text, token),
    F(Text, avatarUrl),
    F(Text, language))
};

struct CSLogout {
  CB_CS_MESSAGE(CSLogout, "logout",
    F(Text, uid))
};

struct CSPing {
  CB_CS_MESSAGE(CSPing, "ping_")
};

struct CSPingMaster {
  CB_CS_MESSAGE(CSPingMaster, "ping_master",
    F(Text, uid),
    F(int, curPhotonPlayer))
};

struct CSPingPhoton {
  CB_CS_MESSAGE(CSPingPhoton, "ping_photon",
    F(Text, uid),
    F(int, pingValue),
    F(int, roomId),
    F(int, roomType))
};

struct CSNotiToken {
  CB_CS_MESSAGE(CSNotiToken, "noti_token",
    F(int, deviceType),
    F(Text, deviceId),
    SECRET(Text, token))

  int getDeviceType() const { return deviceType; }
  void setDeviceType(int value) { deviceType = value; }
  const Text& getDeviceId() const { return deviceId; }
  void setDeviceId(Text value) { deviceId = std::move(value); }
  const Text& getToken() const { return token; }
  void setToken(Text value) { token = std::move(value); }
};

struct CSLanguage {
  CB_CS_MESSAGE(CSLanguage, "language",
    F(Text, uid))
};

struct CSLanguageUpdate {
  CB_CS_MESSAGE(CSLanguageUpdate, "language_update",
    F(Text, uid),
    F(Text, language))
};

struct CSConnectFacebook {
  CB_CS_MESSAGE(CSConnectFacebook, "connect_facebook",
    F(Text, uid),
    F(Text, facebookId),
    SECRET(Text, token),
    F(int, type))
};

}  // namespace OSNet
