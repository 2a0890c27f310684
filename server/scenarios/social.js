'use strict';
// Friendships, friend requests and mailboxes of the default scenario, kept
// per user for the server process, so that two clients meet.
//
// Friends: every user starts with two standing friends (menu/friend.json)
// and one standing request (menu/addfriendlist.json); a login is followed by
// its "friend" and "addfriendlist" lists and its "mail_new" totals, unasked.
// "search" finds accounts and a few standing players by name (any case, part
// of the name), each with isFriend 1 (a friend), 2 (the asker's request is
// on its way) or 0. "addfriend" stores the request and pushes the
// addressee's "addfriendlist"; it is refused (status 0) for oneself, an
// unknown user, a friend or a repeated request. "acceptfriend" type 1 answers
// with the new friend, then pushes "friend" to both users; type 2 drops the
// request and tells the asker's requester ("acceptfriend" type 2 with the
// denier's id); without such a request it is refused (status 0).
//
// Mail: system mail with gifts (coins, gems, car cards, combos; one mail
// with six gifts) and player mail: five unclaimed and one claimed system
// mails, two unread and one read player mails. "mail" lists one type,
// "mail_update" marks read (status 1) or deletes (status 2; mailId 0 = all),
// "mail_reward" claims one mail or all (mailId 0) and pays the wallet;
// unknown or claimed mail is refused (status 0). Every change is followed by
// "mail_new" with the unread totals. A claim left unanswered is scripted
// over the control channel (`server.Replies("mail_reward", Json::array())`).

const fs = require('fs');
const path = require('path');
const accounts = require('./accounts');

const MENU_DIR = path.join(__dirname, 'menu');
const readMenu = (file) => JSON.parse(fs.readFileSync(path.join(MENU_DIR, file), 'utf8'));
const STANDING_FRIENDS = readMenu('friend.json').friend;
const STANDING_REQUESTS = readMenu('addfriendlist.json').addFriendList;
// Players outside the accounts whom a search finds.
const STANDING_PLAYERS = [
  { uId: 'u-roadking', name: 'RoadKing', rank: 5, score: 920, combo: 310, exp: 400, carNum: 7, online: 1 },
  { uId: 'u-nitronina', name: 'NitroNina', rank: 3, score: 410, combo: 150, exp: 220, carNum: 4, online: 0 },
  { uId: 'u-dustdevil', name: 'DustDevil', rank: 2, score: 180, combo: 60, exp: 90, carNum: 2, online: 1 },
];

function object(payload) {
  return payload && typeof payload === 'object' && !Array.isArray(payload) ? payload : {};
}

function gift(type, value, carId = 0, comboReward = undefined) {
  return comboReward ? { type, value, carId, valueCombo: value, comboReward } : { type, value, carId, valueCombo: 0 };
}

// A new user's mailbox.
function startingMail() {
  const system = [
    { id: 101, title: 'Welcome bonus', name: 'Battle HQ', text: 'Coins and gems to start your garage.',
      gifts: [gift(1, 500), gift(2, 20)] },
    { id: 102, title: 'Season kick-off', name: 'Battle HQ', text: 'Six gifts for the new season.',
      gifts: [gift(1, 1500), gift(2, 50), gift(3, 2, 3), gift(3, 1, 5), gift(1, 10000), gift(2, 501)] },
    { id: 103, title: 'Card bundle', name: 'Battle HQ', text: 'A bundle of car cards.',
      gifts: [gift(4, 3, 0, [{ carId: 2, value: 2 }, { carId: 4, value: 1 }])] },
    { id: 104, title: 'Maintenance gift', name: 'Battle HQ', text: 'Sorry for the downtime.', gifts: [gift(2, 100)] },
    { id: 105, title: 'Weekend race', name: 'Battle HQ', text: 'Thanks for racing this weekend.',
      gifts: [gift(1, 2500)] },
    { id: 106, title: 'Launch gift', name: 'Battle HQ', text: 'Already claimed.', gifts: [gift(1, 200)],
      status: 1, reward: 1 },
  ].map((m, i) => ({ status: 0, reward: 0, createDate: `May ${10 - i}, 2024 9:00:00 AM`, ...m }));
  const player = [
    { id: 201, title: 'Good game!', name: 'RoadKing', text: 'That last round was close. Rematch?', status: 0 },
    { id: 202, title: 'Team up', name: 'NitroNina', text: 'Want to join my team tonight?', status: 0 },
    { id: 203, title: 'Thanks', name: 'DustDevil', text: 'Thanks for the help yesterday.', status: 1 },
  ].map((m, i) => ({ reward: 0, gifts: [], createDate: `May ${9 - i}, 2024 6:30:00 PM`, ...m }));
  return { 1: system, 2: player };
}

function socialReplies({ ok, fail, walletOf }) {
  const friendsOf = new Map();   // uid → Map(uid → standing friend record or null for an account)
  const requestsTo = new Map();  // uid → [{ uid, standing record or null }]
  const mailOf = new Map();      // uid → { 1: [...], 2: [...] }

  const uidOf = (payload, context) => String(object(payload).uid || context.state.uid || '');
  const accountNamed = (uid) => accounts.allAccounts().find((a) => a.uid === uid);
  const ensure = (uid) => {
    if (!friendsOf.has(uid)) {
      friendsOf.set(uid, new Map(STANDING_FRIENDS.map((f) => [f.uId, f])));
      requestsTo.set(uid, STANDING_REQUESTS.map((r) => ({ uid: r.uID, standing: r })));
      mailOf.set(uid, startingMail());
    }
  };
  const online = (uid) => accounts.connectionOf(uid) !== undefined;
  const known = (uid) => accountNamed(uid) !== undefined || STANDING_PLAYERS.some((p) => p.uId === uid) ||
    STANDING_REQUESTS.some((r) => r.uID === uid);
  const nameOf = (uid) => {
    const account = accountNamed(uid);
    if (account) return account.name;
    const standing = [...STANDING_PLAYERS.map((p) => [p.uId, p.name]), ...STANDING_REQUESTS.map((r) => [r.uID, r.userName])]
      .find(([id]) => id === uid);
    return standing ? standing[1] : uid;
  };
  const accountRecord = (uid) => {
    const account = accountNamed(uid);
    const level = account && account.wallet ? account.wallet.level : 1;
    return { uId: uid, name: nameOf(uid), rank: Math.min(level, 20), score: 0, combo: 0, exp: 0, num: 11,
      state: online(uid) ? 1 : 0, avatarUrl: '' };
  };
  const friendList = (uid) => {
    ensure(uid);
    return [...friendsOf.get(uid).entries()].map(([id, standing]) => standing || accountRecord(id));
  };
  const requestList = (uid) => {
    ensure(uid);
    return requestsTo.get(uid).map((r) => r.standing ||
      { userName: nameOf(r.uid), uID: r.uid, avatarUrl: '', rank: accountRecord(r.uid).rank, combo: 0 });
  };
  const to = (uid, reply) => {
    const sid = accounts.connectionOf(uid);
    return sid === undefined ? [] : [{ ...reply, toSid: sid }];
  };
  const friendPush = (uid) => ({ event: 'friend', data: ok({ friend: JSON.stringify(friendList(uid)) }) });
  const requestPush = (uid) => ({ event: 'addfriendlist', data: ok({ addFriendList: JSON.stringify(requestList(uid)) }) });

  const mailTotals = (uid) => {
    ensure(uid);
    const box = mailOf.get(uid);
    return JSON.stringify([
      { type: 1, total: box[1].filter((m) => m.reward === 0).length },
      { type: 2, total: box[2].filter((m) => m.status === 0).length },
    ]);
  };
  const mailNew = (uid) => ({ event: 'mail_new', data: ok({ mail: mailTotals(uid) }) });
  const mailText = (list, type) => JSON.stringify(list.map((m) => ({
    id: m.id, status: m.status, reward: m.reward, title: m.title, name: m.name, text: m.text,
    createDate: m.createDate, gift: type === 1 ? m.gifts.map(({ comboReward, ...g }) => g) : [],
  })));

  // What follows a successful login, unasked.
  const onLogin = (uid) => (uid ? [friendPush(uid), requestPush(uid), mailNew(uid)] : []);

  const replies = {
    // Never asked by the client; answered as a push would be.
    friend: (payload, context) => friendPush(uidOf(payload, context)),
    addfriendlist: (payload, context) => requestPush(uidOf(payload, context)),

    search: (payload, context) => {
      const uid = uidOf(payload, context);
      ensure(uid);
      const wanted = String(object(payload).name || '').trim().toLowerCase();
      const pending = (other) => (requestsTo.get(other) || []).some((r) => r.uid === uid);
      const stateOf = (other) => (friendsOf.get(uid).has(other) ? 1 : pending(other) ? 2 : 0);
      const found = [
        ...accounts.allAccounts().map((a) => ({ ...accountRecord(a.uid), carNum: 11, online: online(a.uid) ? 1 : 0 })),
        ...STANDING_PLAYERS.map((p) => ({ ...p, avatarUrl: '' })),
      ].filter((u) => wanted !== '' && u.name.toLowerCase().includes(wanted)).slice(0, 20)
        .map((u) => ({ uId: u.uId, name: u.name, rank: u.rank, score: u.score, combo: u.combo, exp: u.exp,
          carNum: u.carNum, isFriend: stateOf(u.uId), avatarUrl: u.avatarUrl || '', online: u.online }));
      return { event: 'search', data: ok({ userList: JSON.stringify(found) }) };
    },

    addfriend: (payload, context) => {
      const uid = uidOf(payload, context);
      const friendUid = String(object(payload).friendUId || '').trim();
      ensure(uid);
      if (friendUid !== '') ensure(friendUid);
      const refused = friendUid === '' || friendUid === uid || !known(friendUid) || friendsOf.get(uid).has(friendUid) ||
        requestsTo.get(friendUid).some((r) => r.uid === uid);
      if (refused) return { event: 'addfriend', data: fail({ friendUid }) };
      requestsTo.get(friendUid).push({ uid, standing: null });
      return [{ event: 'addfriend', data: ok({ friendUid }) }, ...to(friendUid, requestPush(friendUid))];
    },

    acceptfriend: (payload, context) => {
      const request = object(payload);
      const uid = uidOf(payload, context);
      const inviter = String(request.inviteUID || '');
      const type = Number(request.type);
      ensure(uid);
      const waiting = requestsTo.get(uid);
      const at = waiting.findIndex((r) => r.uid === inviter);
      if (at < 0 || (type !== 1 && type !== 2)) {
        return { event: 'acceptfriend', data: fail({ friend: '{}', type, uId: uid }) };
      }
      const [taken] = waiting.splice(at, 1);
      if (type === 2) {
        return [
          { event: 'acceptfriend', data: ok({ friend: JSON.stringify({ uId: inviter }), type: 2, uId: uid }) },
          ...to(inviter, { event: 'acceptfriend', data: ok({ friend: JSON.stringify({ uId: uid }), type: 2, uId: uid }) }),
        ];
      }
      const standing = taken.standing;
      const record = standing
        ? { uId: inviter, name: standing.userName, rank: standing.rank, score: 0, combo: standing.combo, exp: 0,
          num: 3, state: 0, avatarUrl: standing.avatarUrl }
        : accountRecord(inviter);
      friendsOf.get(uid).set(inviter, standing ? record : null);
      ensure(inviter);
      if (!standing) friendsOf.get(inviter).set(uid, null);
      return [
        { event: 'acceptfriend', data: ok({ friend: JSON.stringify(record), type: 1, uId: uid }) },
        friendPush(uid),
        ...(standing ? [] : to(inviter, friendPush(inviter))),
      ];
    },

    mail: (payload, context) => {
      const uid = uidOf(payload, context);
      ensure(uid);
      const type = Number(object(payload).type) === 2 ? 2 : 1;
      const shown = mailOf.get(uid)[type].filter((m) => m.status !== 2);
      return { event: 'mail', data: ok({ mail: mailText(shown, type), type, currentDate: 'May 10, 2024 9:30:00 AM' }) };
    },

    mail_update: (payload, context) => {
      const request = object(payload);
      const uid = uidOf(payload, context);
      ensure(uid);
      const id = Number(request.mailId);
      const status = Number(request.status);
      const box = mailOf.get(uid);
      const all = [...box[1].map((m) => [1, m]), ...box[2].map((m) => [2, m])];
      const touched = id === 0 ? all : all.filter(([, m]) => m.id === id);
      if ((status !== 1 && status !== 2) || touched.length === 0 || (id === 0 && status !== 2)) {
        return { event: 'mail_update', data: fail({ mail: '[]' }) };
      }
      for (const [, m] of touched) m.status = status;
      if (status === 2) for (const type of [1, 2]) box[type] = box[type].filter((m) => m.status !== 2);
      const changes = touched.map(([type, m]) => ({ id: m.id, type, status }));
      return [{ event: 'mail_update', data: ok({ mail: JSON.stringify(changes) }) }, mailNew(uid)];
    },

    mail_reward: (payload, context) => {
      const uid = uidOf(payload, context);
      ensure(uid);
      const id = Number(object(payload).mailId);
      const system = mailOf.get(uid)[1];
      const claimed = system.filter((m) => m.reward === 0 && (id === 0 || m.id === id));
      const wallet = walletOf(context);
      if (claimed.length === 0) return { event: 'mail_reward', data: fail({ reward: '[]', gameData: wallet, all: id === 0 }) };
      for (const m of claimed) {
        m.reward = 1;
        m.status = 1;
        for (const g of m.gifts) {
          if (wallet && g.type === 1) wallet.coin += g.value;
          if (wallet && g.type === 2) wallet.gem += g.value;
        }
      }
      const reward = claimed.map((m) => ({
        mailId: m.id,
        gift: m.gifts.map((g) => ({ type: g.type, value: g.value, carId: g.carId, comboReward: g.comboReward || [] })),
      }));
      return [{ event: 'mail_reward', data: ok({ reward: JSON.stringify(reward), gameData: wallet, all: id === 0 }) },
        mailNew(uid)];
    },
  };

  return { replies, onLogin };
}

module.exports = { socialReplies };
