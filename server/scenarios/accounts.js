'use strict';
// The accounts of the default scenario, kept for the server process: each
// user's name, wallet, level and redeemed gift codes, and the connection it
// last asked from. Answers "rename", "gift_code" and "gamedata", and raises
// the level when battle ends bring enough experience.
//
// Rename: a free name of 6 to 16 letters, digits, "_" or "." is taken (status
// 1) and shows in every later reply that names the user; a name another
// account or a ranked player holds is refused with typeError 1, a name with
// other characters or a reserved word with typeError 2, a longer one with
// typeError 3.
//
// Gift codes (trimmed, any case): each valid code pays its coins and gems
// once per account; the wallet follows in "gamedata". A used, expired or
// unknown code is refused (status 0); the fifth wrong code in a row blocks
// the account's gift codes (status 0, block true) for the process.
//
// Battle ends pay the coins their replies announce, and a paid revival costs
// the gems the last free-for-all end announced (refused when short).
//
// Level: every battle end brings BATTLE_EXP; a level needs 100 × level. The
// "level_up" of a rise waits for the next "gamedata" (the home screen asks
// for the wallet when it opens after a battle; in the arena the popup has no
// menu to show in). The control call "levelup" raises it at once.

const crypto = require('crypto');

const NAME_TAKEN = 1;
const NAME_NOT_ALLOWED = 2;
const NAME_TOO_LONG = 3;
const NAME_MAX = 16;
const RESERVED_WORDS = ['admin', 'moderator', 'support', 'system'];
const NAME_CHARACTERS = /^[\p{L}\p{N}_.]+$/u;

const GIFT_CODES = {
  WELCOME2024: { coin: 1000, gem: 50 },
  SPEEDWEEK: { coin: 2500, gem: 0 },
  GEMDROP: { coin: 0, gem: 120 },
};
const EXPIRED_CODES = ['SUMMER2023', 'LAUNCHDAY'];
const WRONG_CODES_TO_BLOCK = 5;

const BATTLE_EXP = 40;
const BATTLE_ENDS = ['endbattle', 'team_endbattle', 'io_endbattle_demo'];

const accounts = new Map();   // uid → account
const sidOf = new Map();      // uid → the connection it last asked from
const takenNames = new Set(); // lower-cased names outside the accounts (ranked players)

function object(payload) {
  return payload && typeof payload === 'object' && !Array.isArray(payload) ? payload : {};
}

function upgradeExpOf(level) {
  return 100 * level;
}

// What a level gives: auto-bonus car slots, the highest car level and the
// auto-bonus income (coins, experience and car cards per period).
function levelGains(level) {
  return {
    carSlots: Math.min(5, 1 + Math.floor(level / 3)),
    maxLevelCar: Math.min(30, 4 + level),
    coin: 100 + 20 * (level - 1),
    exp: 30 + 15 * (level - 1),
    car: 1 + Math.floor(level / 2),
  };
}

// The "nextLevel" text of a rise from level `from` to level `to`.
function nextLevelText(from, to) {
  const before = levelGains(from);
  const after = levelGains(to);
  return JSON.stringify({
    levelPrevious: from,
    levelCurrent: to,
    autoBattleCarSlotPrevious: before.carSlots,
    autoBattleCarSlotCurrent: after.carSlots,
    maxLevelCarPrevious: before.maxLevelCar,
    maxLevelCarCurrent: after.maxLevelCar,
    autoBattleReward: {
      coinPrevious: before.coin, coinCurrent: after.coin,
      expPrevious: before.exp, expCurrent: after.exp,
      carPrevious: before.car, carCurrent: after.car,
      coinTime: 3600, expTime: 1800, carTime: 7200,
    },
  });
}

// A number for the user id where the client reads one (invitations).
function numericId(uid) {
  return parseInt(crypto.createHash('sha256').update(String(uid)).digest('hex').slice(0, 7), 16);
}

function accountsApi({ ok, fail, gameData, onRename = () => {} }) {
  // The account of a user, made on first sight with the scenario's wallet.
  const accountOf = (uid, name) => {
    if (!accounts.has(uid)) {
      accounts.set(uid, {
        uid, name: name || uid, wallet: gameData(), usedCodes: new Set(), wrongCodes: 0, giftBlocked: false,
        pendingLevelFrom: 0,
      });
    }
    return accounts.get(uid);
  };
  const uidOf = (payload, context) => String(object(payload).uid || context.state.uid || '');
  const signedIn = (context) => (context.state.uid ? accountOf(context.state.uid) : null);

  // Remembers which user asks on which connection (a request's "uid", else
  // the login's).
  const noteConnection = (payload, context) => {
    const uid = object(payload).uid;
    if (typeof uid === 'string' && uid !== '') context.state.uid = uid;
    if (context.state.uid && context.sid) sidOf.set(context.state.uid, context.sid);
  };
  const forget = (context) => {
    if (context.state.uid && sidOf.get(context.state.uid) === context.sid) sidOf.delete(context.state.uid);
  };

  // Adds experience; a rise is kept for the next "gamedata".
  const addExp = (account, exp) => {
    const wallet = account.wallet;
    const from = wallet.level;
    wallet.currentExp += exp;
    while (wallet.currentExp >= wallet.upgradeExp) {
      wallet.currentExp -= wallet.upgradeExp;
      wallet.level += 1;
      wallet.upgradeExp = upgradeExpOf(wallet.level);
    }
    if (wallet.level > from && account.pendingLevelFrom === 0) account.pendingLevelFrom = from;
  };
  const takeLevelUp = (account) => {
    const from = account.pendingLevelFrom;
    account.pendingLevelFrom = 0;
    if (from === 0 || from >= account.wallet.level) return [];
    return [{ event: 'level_up', data: ok({ nextLevel: nextLevelText(from, account.wallet.level) }) }];
  };

  const nameProblem = (account, name) => {
    if ([...name].length > NAME_MAX) return NAME_TOO_LONG;
    const lower = name.toLowerCase();
    if (!NAME_CHARACTERS.test(name) || RESERVED_WORDS.some((word) => lower.includes(word))) return NAME_NOT_ALLOWED;
    const heldByOther = [...accounts.values()].some((other) => other !== account && other.name.toLowerCase() === lower);
    if (heldByOther || takenNames.has(lower)) return NAME_TAKEN;
    return 0;
  };

  const replies = {
    rename: (payload, context) => {
      const uid = uidOf(payload, context);
      if (!uid) return { event: 'rename', data: fail({ typeError: NAME_NOT_ALLOWED }) };
      const account = accountOf(uid);
      const name = String(object(payload).newname || '');
      const problem = nameProblem(account, name);
      if (problem !== 0) return { event: 'rename', data: fail({ typeError: problem }) };
      account.name = name;
      onRename(uid, name);
      return { event: 'rename', data: ok({ typeError: 0 }) };
    },

    gift_code: (payload, context) => {
      const uid = uidOf(payload, context);
      if (!uid) return { event: 'gift_code', data: fail({ block: false }) };
      const account = accountOf(uid);
      if (account.giftBlocked) return { event: 'gift_code', data: fail({ message: 'Gift codes blocked', block: true }) };
      const code = String(object(payload).code || '').trim().toUpperCase();
      const gift = Object.prototype.hasOwnProperty.call(GIFT_CODES, code) ? GIFT_CODES[code] : null;
      if (gift && account.usedCodes.has(code)) {
        return { event: 'gift_code', data: fail({ message: 'Code already used', block: false }) };
      }
      if (!gift) {
        account.wrongCodes += 1;
        account.giftBlocked = account.wrongCodes >= WRONG_CODES_TO_BLOCK;
        const message = EXPIRED_CODES.includes(code) ? 'Code expired' : 'Unknown code';
        return { event: 'gift_code', data: fail({ message, block: account.giftBlocked }) };
      }
      account.wrongCodes = 0;
      account.usedCodes.add(code);
      account.wallet.coin += gift.coin;
      account.wallet.gem += gift.gem;
      return [
        { event: 'gift_code', data: ok({ block: false }) },
        { event: 'gamedata', data: ok({ gameData: account.wallet }) },
      ];
    },

    gamedata: (payload, context) => {
      const uid = uidOf(payload, context);
      if (!uid) return { event: 'gamedata', data: ok({ gameData: gameData() }) };
      const account = accountOf(uid);
      return [{ event: 'gamedata', data: ok({ gameData: account.wallet }) }, ...takeLevelUp(account)];
    },
  };

  // A battle-end handler that also brings the asker's account its experience
  // and counts the battle in the mode's statistics; the coins its reply
  // announces reach the wallet (the reply's own wallet record shows them),
  // and the revival price it announces is what the next paid revival costs.
  const withBattleExp = (event, handler) => (payload, context) => {
    const uid = uidOf(payload, context);
    const account = uid ? accountOf(uid) : null;
    if (account) {
      const mode = event === 'team_endbattle' ? account.wallet.teamData : account.wallet.ioData;
      mode.battleNumber += 1;
      addExp(account, BATTLE_EXP);
    }
    const result = handler(payload, context);
    if (!account) return result;
    for (const reply of [].concat(result || [])) {
      const data = reply && reply.event === event ? reply.data : null;
      if (!data || data.status !== 1) continue;
      account.wallet.coin += Math.max(0, Math.floor(Number(data.coin) || 0));
      if ('respawnGem' in data) account.revivalPrice = Math.max(0, Math.floor(Number(data.respawnGem) || 0));
      if ('gameData' in data) data.gameData = account.wallet;
    }
    return result;
  };

  // A paid revival ("respawn" with mode 1) pays the price the last
  // "endbattle" announced; one the wallet cannot pay is refused.
  const withRevivalPayment = (handler) => (payload, context) => {
    const uid = uidOf(payload, context);
    if (uid && Number(object(payload).mode) === 1) {
      const account = accountOf(uid);
      const price = account.revivalPrice || 0;
      if (account.wallet.gem < price) return { event: 'respawn', data: fail() };
      account.wallet.gem -= price;
    }
    return handler(payload, context);
  };

  // Control calls (POST /control/scenario {call, sid?, ...}), one for each
  // targeted connection that has signed in.
  const control = {
    // {levels?: 1}: the account rises that many levels now; its wallet and
    // the "level_up" go to the connection.
    levelup: (body, context) => {
      const account = signedIn(context);
      if (!account) return [];
      const levels = Math.max(1, Math.floor(Number(body.levels) || 1));
      const from = account.wallet.level;
      account.wallet.level += levels;
      account.wallet.currentExp = 0;
      account.wallet.upgradeExp = upgradeExpOf(account.wallet.level);
      account.pendingLevelFrom = 0;
      return [
        { event: 'gamedata', data: ok({ gameData: account.wallet }) },
        { event: 'level_up', data: ok({ nextLevel: nextLevelText(from, account.wallet.level) }) },
      ];
    },
  };

  return { accountOf, signedIn, noteConnection, forget, replies, withBattleExp, withRevivalPayment, control };
}

// Names the server treats as held by players outside the accounts.
function reserveNames(names) {
  for (const name of names) takenNames.add(String(name).toLowerCase());
}

// The connection a user last asked from, if it is still open.
function connectionOf(uid) {
  return sidOf.get(uid);
}

function allAccounts() {
  return [...accounts.values()];
}

module.exports = {
  accountsApi, reserveNames, connectionOf, allAccounts, numericId, nextLevelText, levelGains,
  BATTLE_ENDS, GIFT_CODES, EXPIRED_CODES, WRONG_CODES_TO_BLOCK,
};
