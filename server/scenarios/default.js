'use strict';
// The default scenario: valid answers to the start-up and login requests, so
// that a client can start, download its asset list and log in.
//
// Extend it event by event: add an entry to `replies` named after the request
// event. A handler gets the request payload and a context
//   {baseUrl, staticDir, sid, query, state}   (state: per-connection scratch)
// and returns one reply {event, data}, a list of them, or null for none.
// Tests override any entry over the control channel (POST /control/rules).

const crypto = require('crypto');
const fs = require('fs');
const path = require('path');
const match = require('./match');
const chests = require('./chests');
const accounts = require('./accounts');
const ranks = require('./ranks');
const friends = require('./friends');
const tasks = require('./tasks');
const social = require('./social');
const shop = require('./shop');
const garage = require('./garage');

const ASSET_VERSION = '1.0.0';
const BUNDLES = ['modelbox', 'modelcar', 'modelcargameplay', 'modelcarbotgameplay', 'modelpopup'];
// The languages by the ids of the shipped texts
// (content/JsonConfig/localizedText.json): the client picks its texts by them.
const LANGUAGES = [
  { id: 1, name: 'Tiếng Việt', code: 'vi' },
  { id: 2, name: 'English', code: 'en' },
];
const DEFAULT_LANGUAGE = 2;  // a new account reads English
const languageIdOf = (code) => (LANGUAGES.find((language) => language.code === code) || {}).id;

// A reply of status 1 with the base fields every server message carries.
function ok(fields = {}) {
  return { status: 1, message: 'Success', timeServer: Date.now(), ...fields };
}

function fail(fields = {}) {
  return { status: 0, message: 'Error', timeServer: Date.now(), ...fields };
}

function modeData() {
  return { battleNumber: 0, killNumber: 0, winNumber: 0, score: 0 };
}

// The default account's cars (menu/garage.json): the wallet record counts them.
const GARAGE = JSON.parse(fs.readFileSync(path.join(__dirname, 'menu', 'garage.json'), 'utf8')).garage;

function gameData() {
  return {
    coin: 5000,
    gem: 100,
    currentExp: 0,
    upgradeExp: 100,
    level: 1,
    serverId: 1,
    doubleKillCount: 0,
    tripleKillCount: 0,
    quartaKillCount: 0,
    pentaKillCount: 0,
    megaKillCount: 0,
    carNumber: GARAGE.length,
    skinNumber: GARAGE.reduce((count, car) => count + car.skins.length, 0),
    ioData: modeData(),
    teamData: modeData(),
  };
}

// The same device always gets the same user for the server process; each new
// device gets the next user number. The id and name show in every reply and
// log, so they come from that count and never from the device's login token
// (the SHA-256 of the device id, as the client sends it): the users are found
// by the full SHA-256 of that token, a key that stays in this map.
const sha256 = (text) => crypto.createHash('sha256').update(text).digest('hex');
const users = new Map(); // SHA-256 of the device's login token → {uid, name}

function userFor(deviceId) {
  const key = sha256(sha256(String(deviceId || 'anonymous')));
  if (!users.has(key)) {
    const number = String(users.size + 1).padStart(4, '0');
    users.set(key, { uid: `u${number}`, name: `Player${number}` });
  }
  return { ...users.get(key) };
}

function assetList(context) {
  return JSON.stringify(
    BUNDLES.map((name) => ({ name, url: `${context.baseUrl}/static/bundles/${name}`, version: 1 })));
}

function object(payload) {
  return payload && typeof payload === 'object' && !Array.isArray(payload) ? payload : {};
}

// The accounts (names, wallets, levels, gift codes): see accounts.js. The
// leaderboards' players hold their names.
const accountApi = accounts.accountsApi({ ok, fail, gameData, onRename: match.rememberName });
accounts.reserveNames(ranks.PLAYERS);

const replies = {
  asset: (payload, context) => ({
    event: 'asset',
    data: ok({ forceUpdate: 0, assetVersion: ASSET_VERSION, assetList: assetList(context), maintenance: false, playGame: true }),
  }),

  asset_version: (payload, context) => ({
    event: 'asset_version',
    data: ok({ assetBundle: assetList(context), version: 1 }),
  }),

  login2: (payload, context) => {
    const user = userFor(object(payload).deviceId);
    const account = accountApi.accountOf(user.uid, user.name);
    context.state.uid = user.uid;
    match.rememberName(user.uid, account.name);
    return {
      event: 'login2',
      data: ok({ uid: user.uid, name: account.name, avatarUrl: '', language: account.language || DEFAULT_LANGUAGE,
        gameData: account.wallet,
        maintenance: false }),
    };
  },

  register: (payload) => {
    const user = userFor(object(payload).deviceId);
    return { event: 'register', data: ok({ uid: user.uid, name: user.name, gameData: gameData() }) };
  },

  // The car catalogue file: its hash and where to fetch it; status 0 (the
  // client keeps its own copy) while the static folder has none.
  car_profile: (payload, context) => {
    const file = path.join(context.staticDir, 'car_profile.json');
    if (!fs.existsSync(file)) return { event: 'car_profile', data: fail({ hash: '', url: '' }) };
    const hash = crypto.createHash('sha256').update(fs.readFileSync(file)).digest('hex');
    return { event: 'car_profile', data: ok({ hash, url: `${context.baseUrl}/static/car_profile.json` }) };
  },

  // The offer rules: the hash and address of static/condition_rules.json;
  // status 0 (the client keeps the rules on the device) while it is missing.
  tracking_condition_get: (payload, context) => {
    const file = path.join(context.staticDir, 'condition_rules.json');
    if (!fs.existsSync(file)) return { event: 'tracking_condition_get', data: fail({ hash: '', url: '' }) };
    const hash = crypto.createHash('sha256').update(fs.readFileSync(file)).digest('hex');
    return {
      event: 'tracking_condition_get',
      data: ok({ hash, url: `${context.baseUrl}/static/condition_rules.json` }),
    };
  },

  language: () => ({ event: 'language', data: ok({ language: JSON.stringify(LANGUAGES) }) }),
  // The account keeps a language it chose for its next login.
  language_update: (payload, context) => {
    const id = languageIdOf(String(object(payload).language || ''));
    const uid = String(object(payload).uid || context.state.uid || '');
    if (id && uid) accountApi.accountOf(uid).language = id;
    return { event: 'language_update', data: ok() };
  },
  noti_token: () => ({ event: 'noti_token', data: ok({ typeError: 0 }) }),
  logout: () => ({ event: 'logout', data: ok() }),
  ping_master: () => ({ event: 'ping_master', data: ok() }),
  ping_photon: () => ({ event: 'ping_photon', data: ok() }),
  connect_facebook: (payload) => ({
    event: 'connect_facebook',
    data: ok({ connectState: Number(object(payload).type) === 1 ? 1 : 0 }),
  }),
  // "login" (the developer connector's request) has no reply of its name.
};

// The match roads' answers (free-for-all and team rooms, bots, master
// client, car data): see match.js. Entries above win.
for (const [event, handler] of Object.entries(match.matchReplies({ ok, fail }))) {
  if (!replies[event]) replies[event] = handler;
}
// Battle ends bring the account experience (and maybe a level) and the coins
// they announce.
for (const event of accounts.BATTLE_ENDS) {
  if (replies[event]) replies[event] = accountApi.withBattleExp(event, replies[event]);
}
// A paid revival takes its gems from the wallet.
if (replies.respawn) replies.respawn = accountApi.withRevivalPayment(replies.respawn);

// Rename, gift codes and the wallet (accounts.js), the leaderboards
// (ranks.js), the friends to invite and the invitations (friends.js).
const accountReplies = {
  ...accountApi.replies,
  ...ranks.rankReplies({ ok, fail, accountOf: accountApi.accountOf, allAccounts: accounts.allAccounts }),
  ...friends.friendReplies({ ok, fail }),
};
for (const [event, handler] of Object.entries(accountReplies)) {
  if (!replies[event]) replies[event] = handler;
}

// Sent unasked when a client connects again presenting the id of an earlier
// connection (query "session"): the client then logs in anew. The server
// calls it with the connection's context once the socket is connected.
function onConnect(context) {
  const query = context && context.query ? context.query : {};
  if (!query.session) return [];
  return [{ event: 'relogin2', data: ok({ uid: context.state && context.state.uid ? context.state.uid : '' }) }];
}

// The home screen's chest slots: see chests.js. Entries above win.
const walletOf = (context) => (context.state.uid ? accountApi.accountOf(context.state.uid).wallet : null);
for (const [event, handler] of Object.entries(chests.chestReplies({ ok, fail, gameData, walletOf }))) {
  if (!replies[event]) replies[event] = handler;
}

// The tasks screen and the trophy road: see tasks.js. Entries above win.
for (const [event, handler] of Object.entries(tasks.taskReplies({ ok, fail, gameData, walletOf }))) {
  if (!replies[event]) replies[event] = handler;
}
// The shop, the cars' upgrades and skins, and the account's car list: see
// shop.js. Entries above win.
{
  const uidOf = (payload, context) => String(object(payload).uid || context.state.uid || '');
  const shopApi = { ok, fail, garage: GARAGE, accountOf: (uid) => accountApi.accountOf(uid), uidOf };
  for (const [event, handler] of Object.entries(shop.shopReplies(shopApi))) {
    if (!replies[event]) replies[event] = handler;
  }
}
// The garage's slots, the rewarded videos and the auto bonus: see garage.js.
// Entries above win; its answers replace the fixed menu/<event>.json ones.
// A repair works on the asking account's own car records, the ones the
// shop's "garage" lists (with their upgrades and skins).
const carRecordsOf = (context) => shop.shopOf(accountApi.accountOf(String(context.state.uid || '')), GARAGE).cars;
for (const [event, handler] of Object.entries(
  garage.garageReplies({ ok, fail, walletOf, carsOf: carRecordsOf }))) {
  if (!replies[event]) replies[event] = handler;
}

// The menu's requests: each reply's fields come from menu/<event>.json
// (JSON texts inside reply fields are written there as JSON values and sent
// as text; "gameData" stays a record). Entries defined above win.
const MENU_DIR = path.join(__dirname, 'menu');
function menuFields(event) {
  const file = path.join(MENU_DIR, `${event}.json`);
  if (!fs.existsSync(file)) return null;
  const fields = JSON.parse(fs.readFileSync(file, 'utf8'));
  for (const [key, value] of Object.entries(fields)) {
    if (key !== 'gameData' && value !== null && typeof value === 'object') fields[key] = JSON.stringify(value);
  }
  return fields;
}
if (fs.existsSync(MENU_DIR)) {
  for (const file of fs.readdirSync(MENU_DIR)) {
    const event = path.basename(file, '.json');
    if (!file.endsWith('.json') || replies[event]) continue;
    replies[event] = () => ({ event, data: ok(menuFields(event)) });
  }
}
// Shop lists and package offers: empty lists of the asked display type.
if (!replies.purchasepack) {
  replies.purchasepack = (payload) => ({
    event: 'purchasepack',
    data: ok({
      carList: '[]', coinList: '[]', gemList: '[]', chestList: '[]', comboList: '[]',
      gemRefresh: 10, maxRefresh: 3, curRefresh: 0, currentDate: '2024-05-02 09:00:00',
      nextDate: '2024-05-03 00:00:00', type: Number(object(payload).displayType) || 3,
    }),
  });
}

// Friendships, friend requests and mailboxes (social.js); a login is
// followed by the user's lists and mail totals.
const socialApi = social.socialReplies({ ok, fail, walletOf });
for (const [event, handler] of Object.entries(socialApi.replies)) {
  if (!replies[event]) replies[event] = handler;
}

// The account's car list follows a successful login unasked: the client asks
// for it itself only after a purchase or a repair, and its home car card,
// car models and match stars read it.
{
  const login = replies.login2;
  replies.login2 = (payload, context) => {
    context.state.carListFollowedLogin = true;
    return [login(payload, context), replies.garage(payload, context)];
  };
}
// It follows every later car-profile check too: the menu's store starts empty
// on each visit, and the refill after a match or a reconnect is that check and
// the menu's burst, neither of which asks for the cars. The check right after
// a login is answered alone (the login brought the list).
{
  const profile = replies.car_profile;
  replies.car_profile = (payload, context) => {
    const reply = profile(payload, context);
    if (context.state.carListFollowedLogin) {
      context.state.carListFollowedLogin = false;
      return reply;
    }
    return [reply, replies.garage(payload, context)];
  };
}
{
  const login = replies.login2;
  replies.login2 = (payload, context) => [...login(payload, context), ...socialApi.onLogin(context.state.uid)];
}

// Every request notes which user asks on which connection, so that news for
// a user (an invitation) reaches it.
for (const [event, handler] of Object.entries(replies)) {
  replies[event] = (payload, context) => {
    accountApi.noteConnection(payload, context);
    const result = handler(payload, context);
    accountApi.noteConnection(null, context);  // a login names its user only now
    return result;
  };
}

// A closed connection no longer counts as the user's.
function onDisconnect(context) {
  accountApi.forget(context);
}

// Control calls: POST /control/scenario {call, sid?, ...} (see main.js).
const control = { ...accountApi.control, ...tasks.taskControl({ ok }), nextTeamRoom: match.askNextTeamRoom };

// A user's account (made on first sight) and its cars in the shop's state,
// for scenarios that start from another account.
const accountOf = (uid, name) => accountApi.accountOf(uid, name);
const carsOf = (uid) => shop.shopOf(accountApi.accountOf(uid), GARAGE).cars;

module.exports = { replies, onConnect, onDisconnect, control, ok, fail, gameData, userFor, accountOf, carsOf };
