'use strict';
// Team-room invitations of the default scenario. "team_friendlist" lists
// every other account as a friend (online while its connection is open; "in
// a room" while it is a member of a team room, which bars inviting it) and
// three friends of the leaderboards who cannot be invited (one fighting, two
// offline for 5 and 30 hours), after RoadRunner, who can be and who answers
// with an invitation into his own room. "inviteplay" from a member of a team room to
// a user with an open connection that is in no team room succeeds and pushes
// "invitelist" with the invitation to that connection; to a user that is
// offline, unknown or in a room, or from outside the room, it is refused
// (status 0).

const accounts = require('./accounts');
const match = require('./match');

const MONTHS = ['Jan', 'Feb', 'Mar', 'Apr', 'May', 'Jun', 'Jul', 'Aug', 'Sep', 'Oct', 'Nov', 'Dec'];
const HOUR = 3600 * 1000;

// Dates as the lobby reads them: Jan 5, 2024 3:07:09 PM.
function lobbyDate(date) {
  const hours = date.getHours() % 12 === 0 ? 12 : date.getHours() % 12;
  return `${MONTHS[date.getMonth()]} ${date.getDate()}, ${date.getFullYear()} ${hours}:${date.getMinutes()}:` +
    `${date.getSeconds()} ${date.getHours() < 12 ? 'AM' : 'PM'}`;
}

// The standing friend who can be invited: online and free, he answers an
// invitation with one into his own team room (ROAD_RUNNER_ROOM, in the
// inviter's region), which the shipped lobby script accepts. Listed first.
const ROAD_RUNNER = { uid: 'f-roadrunner', name: 'RoadRunner', rank: 2 };
const ROAD_RUNNER_ROOM = 777;

function roadRunner(now) {
  return {
    ...ROAD_RUNNER, canInvite: true, state: 1, userStatus: 0, avatarUrl: '', lastOnline: lobbyDate(new Date(now)),
  };
}

// Friends who are no accounts of this server and cannot be invited.
function standingFriends(now) {
  return [
    { uid: 'f-driftqueen', name: 'DriftQueen', rank: 4, canInvite: false, state: 1, userStatus: 4, ago: 0 },
    { uid: 'f-turbotom', name: 'TurboTom', rank: 4, canInvite: false, state: 0, userStatus: 0, ago: 5 * HOUR },
    { uid: 'f-crashkid', name: 'CrashKid', rank: 1, canInvite: false, state: 0, userStatus: 0, ago: 30 * HOUR },
  ].map(({ ago, ...friend }) => ({ ...friend, avatarUrl: '', lastOnline: lobbyDate(new Date(now - ago)) }));
}

function object(payload) {
  return payload && typeof payload === 'object' && !Array.isArray(payload) ? payload : {};
}

function friendReplies({ ok, fail }) {
  const latestInvitation = new Map();  // uid → the last invitation text it was sent

  const friendsOf = (uid) => {
    const now = Date.now();
    const others = accounts.allAccounts()
      .filter((account) => account.uid !== uid)
      .map((account) => {
        const online = accounts.connectionOf(account.uid) !== undefined;
        const inRoom = match.teamRoomIdOf(account.uid) !== undefined;
        return {
          uid: account.uid, name: account.name, rank: 3, canInvite: online && !inRoom,
          state: online ? 1 : 0, userStatus: inRoom ? 1 : 0, avatarUrl: '', lastOnline: lobbyDate(new Date(now)),
        };
      });
    return [roadRunner(now), ...others, ...standingFriends(now)];
  };

  return {
    team_friendlist: (payload, context) => {
      const uid = String(object(payload).uid || context.state.uid || '');
      return { event: 'team_friendlist', data: ok({ friendList: JSON.stringify(friendsOf(uid)) }) };
    },

    inviteplay: (payload, context) => {
      const request = object(payload);
      const uid = String(request.uid || context.state.uid || '');
      const friendUid = String(request.friendUid || '');
      const room = match.teamRoomOf(Number(request.roomId));
      const friendSid = accounts.connectionOf(friendUid);
      const member = room && room.members.some((m) => m.uid === uid);
      if (member && friendUid === ROAD_RUNNER.uid) {
        const own = match.standingTeamRoom(ROAD_RUNNER.uid, ROAD_RUNNER.name, ROAD_RUNNER_ROOM, room.region);
        const invitation = JSON.stringify({
          uId: accounts.numericId(ROAD_RUNNER.uid), roomId: own.id, userName: ROAD_RUNNER.name, region: own.region,
          avatarUrl: '',
        });
        latestInvitation.set(uid, invitation);
        return [
          { event: 'inviteplay', data: ok({ uId: friendUid }) },
          { event: 'invitelist', data: ok({ inviteList: invitation }) },
        ];
      }
      if (!member || friendSid === undefined || match.teamRoomIdOf(friendUid) !== undefined) {
        return { event: 'inviteplay', data: fail({ uId: friendUid }) };
      }
      const inviter = accounts.allAccounts().find((account) => account.uid === uid);
      const invitation = JSON.stringify({
        uId: accounts.numericId(uid), roomId: room.id, userName: inviter ? inviter.name : uid, region: room.region,
        avatarUrl: '',
      });
      latestInvitation.set(friendUid, invitation);
      // The friend hears first: once the inviter has its answer, the
      // invitation is out.
      return [
        { event: 'invitelist', data: ok({ inviteList: invitation }), toSid: friendSid },
        { event: 'inviteplay', data: ok({ uId: friendUid }) },
      ];
    },

    // The last invitation the asker was sent, "[]" for none (the client
    // never asks).
    invitelist: (payload, context) => {
      const uid = String(object(payload).uid || context.state.uid || '');
      return { event: 'invitelist', data: ok({ inviteList: latestInvitation.get(uid) || '[]' }) };
    },
  };
}

module.exports = { friendReplies, lobbyDate };
