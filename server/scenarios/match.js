'use strict';
// Match answers of the default scenario: free-for-all rooms with bots in the
// empty places, the master client hand-over, the car data of players and
// bots, team rooms and team battles. Rooms live for the server process.
//
// Free-for-all: each region counts its rooms; players asking for a room share
// the newest one until it holds ROOM_SIZE players, then a new id is given.
// Bots fill the places no player holds: "io_startbattle" has no answer of its
// name; the asker is sent bots for the places still empty ("io_updatebot",
// which only the room's master client acts on, so they are created once),
// and a player who joins later takes a bot's place: the master is sent that
// bot's "destroybot".
//
// Team rooms: every change of a room (created, joined, a car list locked in,
// a member ready or gone) is pushed to all its members as "team_roomstatus".
// The friends to invite and the invitations: friends.js.
// Team battles: the room's owner asks for a battle ("team_findbattle") and
// every member gets "team_joinbattle" with both rosters: the room's members
// in team A, bots in every other place of both teams; the master's
// "team_battleisready" brings every member "team_gobattle" (the start wait
// restarts) and "team_updatebattle" with the same rosters, which lets the
// match open. News for other members goes to the connection each last asked
// from.

const { awardChest } = require('./chests');

const ROOM_SIZE = 4;
const TEAM_SIZE = 3;
const REVIVAL_GEM = 10;  // gem price of the first paid revival of a run
const BOT_NAMES = ['Rusty', 'Blaze', 'Nitro', 'Viper', 'Tank', 'Ghost', 'Spike', 'Comet'];

// Bot and battle ids are unique for the process.
const counters = { room: 0, teamRoom: 1000, battle: 5000, bot: 0 };
const ioRegions = new Map();  // region → the room that takes players now
const ioRooms = new Map();    // room id → {id, members: [uid], master, bots: [instruction of a bot in play]}
const roomOfUid = new Map();  // uid → free-for-all room id
const teamRooms = new Map();  // team room id → {id, region, owner, members: [{uid, status, carList}]}
const battles = new Map();    // battle id → {id, members: [uid], teamList}
const names = new Map();      // uid → display name (from the login)
const sidOf = new Map();      // uid → the connection it last asked from
const revivalsOf = new Map(); // uid → paid revivals of the current free-for-all run

function object(payload) {
  return payload && typeof payload === 'object' && !Array.isArray(payload) ? payload : {};
}

function parseList(text) {
  try {
    const value = JSON.parse(String(text));
    return Array.isArray(value) ? value : [];
  } catch (error) {
    return [];
  }
}

function botInstruction(action = 'createbot') {
  counters.bot += 1;
  const botId = counters.bot;
  return {
    action,
    delaytime: 0.5,
    iqValue: 1 + (botId % 3),
    botId,
    name: BOT_NAMES[(botId - 1) % BOT_NAMES.length],
    kill: 0,
    carList: [{ carId: 1 + (botId % 5), star: 1 }],
  };
}

// Every car's four skills (basic attack first), numbers in thousandths:
// damage, cooldown, reach in range units and the area and status timings.
const SKILLS = [
  { dame: 180000, delay: 800, rank: 6000 },
  { dame: 250000, delay: 6000, rank: 6000, active_dame: 500, active_time: 3000, active_area: 2000, slow_time: 2000, bomb_time: 6000 },
  { dame: 300000, delay: 9000, rank: 7000, active_area: 2500, stun_time: 1000 },
  { dame: 400000, delay: 14000, rank: 8000, active_area: 3000, silent_time: 2000, duration_time: 5000 },
];

// What the buff and area skills of some cars add, by car id and skill index:
// the bonus shares and the time the effect or area lasts (thousandths).
const SKILL_EXTRAS = {
  1: { 2: { dame_increase: 300, active_time: 4000 } }, // Fire: the red gun
  3: { 2: { active_time: 4000 } }, // Lightning: the aura
  5: {
    1: { def_increase: 300, active_time: 4000 }, // Health: the defence buff
    2: { speed_increase: 200, health_increase: 150, active_time: 3000 }, // speed and heal
  },
  9: { 3: { active_time: 3000, active_dame: 500 } }, // Ice: the frozen ground
  11: { 2: { dame_increase: 300, active_time: 4000 } }, // Acher: the killing gun
  12: { 1: { def_increase: 300, active_time: 4000 } }, // Crane: the iron shield
};

// The match statistics of one car, as the match manager reads them (numbers
// in thousandths, the car profile divides them).
function carInfo(carId, star) {
  const id = Number(carId) || 1;
  const extras = SKILL_EXTRAS[id] || {};
  return {
    carId: id,
    stars: Number(star) || 1,
    profile: { hp: 1500000, def: 100, speed: 450000, size: 2000, dame: 800, armorBreak: 10, critical: 15, rank: 7000 },
    skills: SKILLS.map((skill, index) => ({ skillId: id * 10 + index, ...skill, ...(extras[index] || {}) })),
  };
}

function carsOf(entry) {
  const list = Array.isArray(entry.carList) ? entry.carList : [];
  return list.map((car) => carInfo(object(car).carId, object(car).star));
}

function ioRoomFor(region) {
  const current = ioRooms.get(ioRegions.get(region));
  if (current && current.members.length < ROOM_SIZE) return current;
  counters.room += 1;
  const room = { id: counters.room, members: [], master: '', bots: [] };
  ioRooms.set(room.id, room);
  ioRegions.set(region, room.id);
  return room;
}

function leaveIoRoom(uid) {
  const room = ioRooms.get(roomOfUid.get(uid));
  roomOfUid.delete(uid);
  if (!room) return;
  room.members = room.members.filter((member) => member !== uid);
  if (room.master === uid) room.master = room.members[0] || '';
  // The last player gone, the room's bots go with it (they lived on the
  // players' clients): the next player in finds the room empty.
  if (room.members.length === 0) room.bots = [];
}

// The next team room's id: the one a test asked for ("nextTeamRoom"), when
// it is free, else the next of the counter.
function nextTeamRoomId() {
  const asked = counters.askedTeamRoom;
  counters.askedTeamRoom = undefined;
  if (asked !== undefined && !teamRooms.has(asked)) return asked;
  do counters.teamRoom += 1; while (teamRooms.has(counters.teamRoom));
  return counters.teamRoom;
}

// A user is a member of one team room at most: the rooms he is still in
// (a lost connection, a closed client) let him go; a room he owned closes.
function leaveTeamRooms(uid) {
  for (const room of [...teamRooms.values()]) {
    if (room.owner === uid) teamRooms.delete(room.id);
    else room.members = room.members.filter((member) => member.uid !== uid);
  }
}

function rosterOf(uids, teamSize) {
  const players = uids.map((uId) => ({ uId, userName: names.get(uId) || uId }));
  const bot = [];
  for (let i = players.length; i < teamSize; i += 1) bot.push(botInstruction());
  return { players, bot };
}

// The chest a battle's end wins, as the reply's "box" text: the slot record
// it was put into, or '' when every slot is taken.
function chestText(context, type) {
  const won = awardChest(context, type);
  return won ? JSON.stringify(won) : '';
}

function matchReplies({ ok, fail }) {
  const answer = (event, fields = {}) => ({ event, data: ok(fields) });
  const uidOf = (payload, context) => {
    const uid = String(object(payload).uid || context.state.uid || '');
    if (uid && context.sid) sidOf.set(uid, context.sid);
    return uid;
  };
  // One reply for each of these users that has a connection.
  const toUsers = (uids, event, fields = {}) =>
    uids.filter((uid) => sidOf.has(uid)).map((uid) => ({ event, data: ok(fields), toSid: sidOf.get(uid) }));
  const uidsOf = (room) => room.members.map((member) => member.uid);
  const roomStatus = (room) => {
    const players = room.members.map((member) => ({
      uid: member.uid,
      userName: names.get(member.uid) || member.uid,
      avatarUrl: '',
      isOwner: member.uid === room.owner,
      status: member.status,
      carList: member.carList,
    }));
    return toUsers(uidsOf(room), 'team_roomstatus', { roomID: room.id, players: JSON.stringify(players) });
  };
  const memberOf = (payload, context) => {
    const room = teamRooms.get(Number(object(payload).roomId));
    const uid = uidOf(payload, context);
    return { room, member: room ? room.members.find((m) => m.uid === uid) : undefined };
  };

  return {
    io_joinroom: (payload, context) => {
      const uid = uidOf(payload, context);
      leaveIoRoom(uid);
      const room = ioRoomFor(String(object(payload).region || ''));
      room.members.push(uid);
      if (!room.master) room.master = uid;
      roomOfUid.set(uid, room.id);
      const replies = [answer('io_joinroom', { roomId: room.id })];
      // The new player takes a bot's place: the master removes that bot.
      if (room.members.length + room.bots.length > ROOM_SIZE && room.bots.length > 0) {
        const leaving = room.bots.pop();
        const destroy = [{ action: 'destroybot', botId: leaving.botId }];
        const masterSid = sidOf.get(room.master);
        if (masterSid) replies.push({ event: 'io_updatebot', data: ok({ bot: JSON.stringify(destroy) }), toSid: masterSid });
      }
      return replies;
    },
    io_joinroom_confirm: (payload) => {
      const { success } = object(payload);
      return { event: 'io_joinroom_confirm', data: Number(success) === 1 ? ok() : fail() };
    },
    io_startbattle: (payload) => {
      const room = ioRooms.get(Number(object(payload).roomId));
      if (!room) return null;
      const added = [];
      while (room.members.length + room.bots.length < ROOM_SIZE) {
        const bot = botInstruction();
        room.bots.push(bot);
        added.push(bot);
      }
      return answer('io_updatebot', { bot: JSON.stringify(added) });
    },
    io_syncbattle: () => answer('io_syncbattle'),
    io_leaveroom: (payload, context) => {
      const { leaveUid } = object(payload);
      const leaver = String(leaveUid || '');
      const asker = uidOf(payload, context);
      const room = ioRooms.get(roomOfUid.get(leaver));
      leaveIoRoom(leaver);
      if (leaver === asker || leaver === '') return answer('io_leaveroom');
      // Another player left: a bot takes the place.
      const bot = botInstruction();
      if (room) room.bots.push(bot);
      return [answer('io_leaveroom'), answer('leaverooms', { bot: JSON.stringify([bot]) })];
    },
    io_endgame: (payload, context) => {
      revivalsOf.delete(uidOf(payload, context));
      return answer('io_endgame');
    },
    // The tutorial match's end: a wooden chest and the first coins.
    io_endbattle_demo: () => answer('io_endbattle_demo', {
      box: JSON.stringify({ slotId: 1, type: 1, state: 0, remainTime: 60, maxTime: 60, maxGem: 10 }),
      coin: 100,
    }),
    // One free-for-all life's report: coins by the kills, a wooden chest from
    // three kills (put into the first free chest slot; none with every slot
    // taken), and the price of the next paid revival, doubling with each one
    // of the run.
    endbattle: (payload, context) => {
      const kills = Math.max(0, Number(object(payload).killNumber) || 0);
      const revivals = revivalsOf.get(uidOf(payload, context)) || 0;
      return answer('endbattle', {
        box: kills >= 3 ? chestText(context, 1) : '',
        respawnGem: REVIVAL_GEM * 2 ** Math.min(revivals, 10),
        coin: 20 + 10 * kills,
      });
    },
    respawn: (payload, context) => {
      const uid = uidOf(payload, context);
      if (Number(object(payload).mode) === 1) revivalsOf.set(uid, (revivalsOf.get(uid) || 0) + 1);
      return answer('respawn');
    },

    setroommaster: (payload, context) => {
      const uid = uidOf(payload, context);
      const room = ioRooms.get(roomOfUid.get(uid));
      if (room) room.master = uid;
      return answer('setroommaster');
    },
    // The role goes to another member of the asker's room, if any.
    switch_master: (payload, context) => {
      const uid = uidOf(payload, context);
      const room = ioRooms.get(roomOfUid.get(uid));
      const other = room ? room.members.find((member) => member !== uid) : undefined;
      const masterUid = other || uid;
      if (room) room.master = masterUid;
      return answer('switch_master', { masterUid });
    },
    reject_master: (payload, context) => answer('reject_master', { uid: uidOf(payload, context) }),
    accept_master: () => answer('accept_master'),
    updatebot: () => answer('updatebot'),

    car_info_player: (payload) => {
      const players = parseList(object(payload).carList).map(object);
      const car = players.map((entry) => ({ uId: String(entry.uId || ''), carInfo: carsOf(entry) }));
      return answer('car_info_player', { car: JSON.stringify(car) });
    },
    // A car list that is no JSON array of bots, or names none, is refused.
    car_info_bot: (payload) => {
      const bots = parseList(object(payload).carList).map(object);
      if (bots.length === 0) return { event: 'car_info_bot', data: fail({ car: '' }) };
      const car = bots.map((entry) => ({ botId: Number(entry.botId) || 0, carInfo: carsOf(entry) }));
      return answer('car_info_bot', { car: JSON.stringify(car) });
    },

    room_region: (payload) => {
      const room = teamRooms.get(Number(object(payload).roomId));
      return room ? answer('room_region', { region: room.region }) : { event: 'room_region', data: fail({ region: '' }) };
    },
    team_createroom: (payload, context) => {
      const uid = uidOf(payload, context);
      leaveTeamRooms(uid);
      const id = nextTeamRoomId();
      const room = { id, region: String(object(payload).region || ''), owner: uid, members: [] };
      room.members.push({ uid, status: 0, carList: [] });
      teamRooms.set(room.id, room);
      return [answer('team_createroom', { roomId: room.id }), ...roomStatus(room)];
    },
    team_joinroom: (payload, context) => {
      const room = teamRooms.get(Number(object(payload).roomId));
      if (!room || room.members.length >= TEAM_SIZE) return { event: 'team_joinroom', data: fail() };
      const uid = uidOf(payload, context);
      if (!room.members.some((m) => m.uid === uid)) {
        leaveTeamRooms(uid);
        room.members.push({ uid, status: 0, carList: [] });
      }
      return [answer('team_joinroom'), ...roomStatus(room)];
    },
    team_leaveroom: (payload, context) => {
      const { room } = memberOf(payload, context);
      if (!room) return answer('team_leaveroom');
      const uid = uidOf(payload, context);
      room.members = room.members.filter((m) => m.uid !== uid);
      return [answer('team_leaveroom'), ...roomStatus(room)];
    },
    // The owner closes the room: every other member is sent out of it.
    team_destroyroom: (payload, context) => {
      const uid = uidOf(payload, context);
      const room = teamRooms.get(Number(object(payload).roomId));
      if (!room || room.owner !== uid) return answer('team_destroyroom');
      teamRooms.delete(room.id);
      const others = uidsOf(room).filter((member) => member !== uid);
      return [answer('team_destroyroom'), ...toUsers(others, 'team_kickedout', { roomId: room.id, uId: uid })];
    },
    // Only the owner kicks, and not himself; the kicked member hears
    // "team_kickedout" and the others the new status.
    team_kickuser: (payload, context) => {
      const uid = uidOf(payload, context);
      const room = teamRooms.get(Number(object(payload).roomId));
      const kicked = String(object(payload).kickedUid || '');
      if (!room || room.owner !== uid || kicked === uid) return { event: 'team_kickuser', data: fail() };
      // Someone already gone: nothing to do.
      if (!room.members.some((m) => m.uid === kicked)) return answer('team_kickuser');
      room.members = room.members.filter((m) => m.uid !== kicked);
      return [
        answer('team_kickuser'),
        ...toUsers([kicked], 'team_kickedout', { roomId: room.id, uId: kicked }),
        ...roomStatus(room),
      ];
    },
    team_selectcar: (payload, context) => {
      const { room, member } = memberOf(payload, context);
      if (!member) return answer('team_selectcar');
      member.carList = parseList(object(payload).carList);
      return [answer('team_selectcar'), ...roomStatus(room)];
    },
    team_ready: (payload, context) => {
      const { room, member } = memberOf(payload, context);
      if (!member) return answer('team_ready');
      member.status = 1;
      member.carList = parseList(object(payload).carList);
      return [answer('team_ready'), ...roomStatus(room)];
    },
    // The room's members against bots: both rosters to every member.
    team_findbattle: (payload, context) => {
      const asker = uidOf(payload, context);
      const room = teamRooms.get(Number(object(payload).roomId));
      const members = room ? uidsOf(room) : [asker];
      counters.battle += 1;
      const battle = {
        id: counters.battle,
        members,
        teamList: JSON.stringify({
          teamA: rosterOf(members, TEAM_SIZE),
          teamB: rosterOf([], TEAM_SIZE),
          region: room ? room.region : '',
        }),
      };
      battles.set(battle.id, battle);
      return [
        answer('team_findbattle'),
        ...toUsers(members, 'team_joinbattle', { battleId: battle.id, teamList: battle.teamList }),
      ];
    },
    team_battleisready: (payload, context) => {
      uidOf(payload, context);  // keeps the asker's connection for the news below
      const battle = battles.get(Number(object(payload).battleId));
      if (!battle) return answer('team_battleisready');
      return [
        answer('team_battleisready'),
        ...toUsers(battle.members, 'team_gobattle'),
        ...toUsers(battle.members, 'team_updatebattle', { battleId: battle.id, teamList: battle.teamList }),
      ];
    },
    // A departed player's place goes to a bot of team A.
    team_leavebattle: (payload, context) => {
      const { leaveUid } = object(payload);
      if (String(leaveUid || '') === uidOf(payload, context)) return answer('team_leavebattle', { bot: '' });
      const bot = { teamA: { bot: [botInstruction()] }, teamB: { bot: [] } };
      return answer('team_leavebattle', { bot: JSON.stringify(bot) });
    },
    team_disbattle: () => answer('team_disbattle'),
    // A won battle brings a bronze chest (into the first free chest slot;
    // none with every slot taken); every battle brings coins. The accounts
    // pay them and put the wallet in the reply's "gameData".
    team_endbattle: (payload, context) => {
      const won = Number(object(payload).result) !== 0;
      return answer('team_endbattle', {
        box: won ? chestText(context, 2) : '',
        coin: won ? 150 : 60,
        gameData: {},
      });
    },
  };
}

// Remembers a user's name for the team rosters.
function rememberName(uid, name) {
  names.set(uid, name);
}

// A team room by its id, and the team room a user is a member of.
function teamRoomOf(id) {
  return teamRooms.get(id);
}
function teamRoomIdOf(uid) {
  for (const room of teamRooms.values()) if (room.members.some((member) => member.uid === uid)) return room.id;
  return undefined;
}

// The team room of a friend who is no account of this server (the standing
// friend who answers an invitation with one of his own): made on first ask
// in `region`, with its owner ready and two cars chosen.
function standingTeamRoom(ownerUid, ownerName, id, region) {
  names.set(ownerUid, ownerName);
  let room = teamRooms.get(id);
  if (!room || room.owner !== ownerUid) {
    room = { id, region, owner: ownerUid, members: [{ uid: ownerUid, status: 1, carList: [2, 5] }] };
    teamRooms.set(id, room);
  }
  return room;
}

// Control call "nextTeamRoom" {id}: the next team room created gets that id.
function askNextTeamRoom(body) {
  const id = Number(object(body).id);
  if (!Number.isInteger(id) || id <= 0) throw new Error('nextTeamRoom needs a whole id above 0');
  counters.askedTeamRoom = id;
  return [];
}

module.exports = {
  matchReplies, rememberName, teamRoomOf, teamRoomIdOf, askNextTeamRoom, standingTeamRoom, ROOM_SIZE,
};
