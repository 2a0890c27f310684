'use strict';
// The leaderboards of the default scenario ("rank"): for each mode (type 2
// team, 1 free fight), season (1 current, 2 last) and region (1 global,
// 2 local, 3 friends) a board of ranked players, the asker's own record and,
// on current-season boards, the season's end (the first of next month). The
// global board lists the top 30 (the asker ranks far below), the local one 20
// players with the asker in its place, the friends board the other accounts
// and three friends with the asker, the last season 25 rows. The rank level
// of a score follows the rank ladder of menu/rank_game.json. Refused
// (status 0): a mode, season or region outside these, and a friends board of
// the last season.

const fs = require('fs');
const path = require('path');

const PLAYERS = [
  'NightRider', 'TurboTom', 'DriftQueen', 'MadMax77', 'RocketRita', 'IronHoof', 'BoltBrother', 'SkidMarks',
  'Nitrous_Ned', 'ChromeFang', 'RustBucket', 'Vortex.V', 'LadyLugnut', 'Piston_Pete', 'GearGrinder', 'Smokey88',
  'RedlineRex', 'BumperBee', 'Sparky', 'TorqueTina', 'Gravelord', 'DustDevil', 'HighOctane', 'CrashKid',
  'Burnout_Bo', 'OilSlick', 'Overdrive', 'Wheelie.W', 'Hammerhead', 'KnockoutKai', 'ShiftyShel', 'TailgateTy',
  'MudFlap', 'JetJenny', 'Backfire', 'Stampede', 'FenderBend', 'Roadkill_R', 'Axle.Ace', 'Crankshaft',
];
const FRIENDS = [
  { username: 'TurboTom', score: 820, carNum: 9 },
  { username: 'LadyLugnut', score: 415, carNum: 6 },
  { username: 'CrashKid', score: 95, carNum: 2 },
];
const OWN_POINTS = { 1: 210, 2: 340 };
const GLOBAL_POSITION = { 1: 2087, 2: 1342 };
const LAST_SEASON_POSITION = { 1: 911, 2: 58 };

const LADDER = (() => {
  try {
    const file = path.join(__dirname, 'menu', 'rank_game.json');
    return JSON.parse(fs.readFileSync(file, 'utf8')).rankGame || [];
  } catch (error) {
    return [];
  }
})();

function levelOf(score) {
  const step = LADDER.find((entry) => score >= entry.minPoint && score <= entry.maxPoint);
  return step ? step.rank : 1;
}

// Dates as the client reads them (en-US): 5/2/2024 9:00:00 AM.
function usDate(date) {
  const hours = date.getHours() % 12 === 0 ? 12 : date.getHours() % 12;
  const pad = (n) => String(n).padStart(2, '0');
  return `${date.getMonth() + 1}/${date.getDate()}/${date.getFullYear()} ${hours}:${pad(date.getMinutes())}:` +
    `${pad(date.getSeconds())} ${date.getHours() < 12 ? 'AM' : 'PM'}`;
}

// The names in a board's order: each board starts elsewhere in the list.
function namesFrom(offset, count) {
  return Array.from({ length: count }, (unused, i) => PLAYERS[(offset + i) % PLAYERS.length]);
}

function row(username, position, score) {
  return { username, position, rank: levelOf(score), score, avatarUrl: '', carNum: 2 + ((position * 5) % 10) };
}

// Rows of falling scores, from `top` down by about `step` a place.
function rows(names, top, step) {
  return names.map((name, i) => row(name, i + 1, Math.max(0, top - step * i - ((i * 7) % 13))));
}

// A board with the asker placed by score among `others` ({username, score,
// carNum}), and the asker's position in it.
function withOwnRow(others, own) {
  const sorted = [...others, own].sort((a, b) => b.score - a.score);
  const board = sorted.map((entry, i) => ({ ...row(entry.username, i + 1, entry.score), carNum: entry.carNum }));
  return { board, position: sorted.indexOf(own) + 1 };
}

function rankReplies({ ok, fail, accountOf, allAccounts }) {
  return {
    rank: (payload, context) => {
      const request = payload && typeof payload === 'object' ? payload : {};
      const type = Number(request.type);
      const season = Number(request.season);
      const region = Number(request.region);
      const echo = { type: Number.isFinite(type) ? type : 0, season: Number.isFinite(season) ? season : 0,
        region: Number.isFinite(region) ? region : 0 };
      const now = new Date();
      const known = [1, 2].includes(type) && [1, 2].includes(season) && [1, 2, 3].includes(region);
      if (!known || (season === 2 && region === 3)) {
        return { event: 'rank', data: fail({ rank: '', ...echo, currentDate: usDate(now) }) };
      }
      const uid = String(request.uid || context.state.uid || '');
      const account = accountOf(uid);
      const stats = type === 2 ? account.wallet.teamData : account.wallet.ioData;
      const points = OWN_POINTS[type];
      const own = { username: account.name, score: points, carNum: account.wallet.carNumber };
      const modeOffset = type === 2 ? 0 : 11;
      let currentRank = [];
      let previousRank = [];
      let position = 0;
      if (season === 2) {
        previousRank = rows(namesFrom(modeOffset + 17 * (region - 1), 25), type === 2 ? 3100 : 2600, 90);
        position = region === 1 ? LAST_SEASON_POSITION[type] : Math.ceil(LAST_SEASON_POSITION[type] / 9);
      } else if (region === 3) {
        const others = allAccounts()
          .filter((other) => other.uid !== uid)
          .map((other) => ({ username: other.name, score: OWN_POINTS[type], carNum: other.wallet.carNumber }));
        ({ board: currentRank, position } = withOwnRow([...FRIENDS, ...others], own));
      } else if (region === 2) {
        const locals = rows(namesFrom(modeOffset + 20, 19), type === 2 ? 980 : 760, 40)
          .map((entry) => ({ username: entry.username, score: entry.score, carNum: entry.carNum }));
        ({ board: currentRank, position } = withOwnRow(locals, own));
      } else {
        currentRank = rows(namesFrom(modeOffset, 30), type === 2 ? 2400 : 1900, 55);
        position = GLOBAL_POSITION[type];
      }
      if (season === 1 && region !== 3) {
        previousRank = namesFrom(modeOffset + 5, 3).map((username) => ({ username, avatarUrl: '', rank: levelOf(9999) }));
      }
      const board = {
        currentRank,
        previousRank,
        myRank: {
          username: account.name, rank: levelOf(points), score: points, carNumber: account.wallet.carNumber,
          battleNumber: stats.battleNumber, killNumber: stats.killNumber, winNumber: stats.winNumber, position,
        },
      };
      if (season === 1) board.endDate = usDate(new Date(now.getFullYear(), now.getMonth() + 1, 1));
      return { event: 'rank', data: ok({ rank: JSON.stringify(board), ...echo, currentDate: usDate(now) }) };
    },
  };
}

module.exports = { rankReplies, PLAYERS, FRIENDS, levelOf, usDate };
