'use strict';
// The tasks screen and the trophy road, per connection: "task" lists a daily
// chain (one claimable, two open), weekly milestones at 10, 30 and 50 with a
// progress of 35 (the first claimed, the second claimable), main tasks
// (claimable, unfinished, claimed) and season tasks (claimable, claimed).
// "taskreward" type 1 claims a completed, unclaimed task; type 2 finishes an
// open daily task for the "finishNowGem" price; either pays the task's gifts
// into the wallet. Refused (status 0): an unknown task, a claim of a task that
// is not completed or already claimed, a payment with too few gems.
// "refresh_task" replaces the open daily tasks for the "refreshGem" price
// (refused with too few gems); "completetask" succeeds. "trophies_get" lists
// the trophy road along the ladder of menu/rank_game.json; "trophies_reward"
// claims a reached, unclaimed trophy (coins, car cards and two chests),
// refusing any other; "trophies_noti" tells whether one is left to claim.
// The control call "task_progress" advances the first open daily task by one
// and pushes "task_process".

const REFRESH_GEM = 10;
const FINISH_NOW_GEM = 20;

function gift(type, value, carId = 0, valueCombo = 0) {
  return { name: '', description: '', type, value, carId, valueCombo };
}

function task(userTaskId, name, currentValue, completeValue, state, reward, ordering, gifts, actionId) {
  const entry = { userTaskId, name, description: name, type: 1, currentValue, completeValue, state, reward, ordering, gift: gifts };
  if (actionId !== undefined) entry.actionId = actionId;
  return entry;
}

function startingTasks() {
  return {
    nextDailyId: 14,
    daily: [
      task(11, 'Play 3 battles', 3, 3, 1, 0, 1, [gift(1, 300)], 1),
      task(12, 'Open 2 chests', 1, 2, 0, 0, 2, [gift(2, 5)], 5),
      task(13, 'Upgrade a car', 0, 1, 0, 0, 3, [gift(1, 50), gift(1, 80), gift(3, 3, 2)], 6),
    ],
    weekly: [
      task(21, 'Weekly 10', 35, 10, 1, 1, 1, [gift(1, 500)]),
      task(22, 'Weekly 30', 35, 30, 1, 0, 2, [gift(2, 20)]),
      task(23, 'Weekly 50', 35, 50, 0, 0, 3, [gift(1, 500), gift(4, 0, 0, 2)]),
    ],
    main: [
      task(31, 'Win 10 battles', 10, 10, 1, 0, 1, [gift(1, 1000)]),
      task(32, 'Own 5 cars', 3, 5, 0, 0, 2, [gift(2, 30)]),
      task(33, 'Reach level 2', 2, 2, 1, 1, 3, [gift(1, 200)]),
    ],
    season: [
      task(41, 'Kill 100 cars this season', 100, 100, 1, 0, 1, [gift(3, 10, 5)]),
      task(42, 'Play 20 battles this season', 20, 20, 1, 1, 2, [gift(2, 15)]),
    ],
  };
}

// The trophies along the ladder (rank starts 0, 100, 300, 600, 1000, 2000, 4000).
const TROPHIES = [
  { id: 1, minPoint: 50, typeReward: 1, reward: { type: 1, value: 200, carId: 0, valueCombo: 0 } },
  { id: 2, minPoint: 150, typeReward: 2, reward: 2 },
  { id: 3, minPoint: 300, typeReward: 1, reward: { type: 3, value: 10, carId: 4, valueCombo: 0 } },
  { id: 4, minPoint: 500, typeReward: 1, reward: { type: 2, value: 50, carId: 0, valueCombo: 0 } },
];
const STANDING = { currentSeason: 3, topPoint: 410, maxPointCurrentSeason: 360, currentPoint: 340 };

// What a claimed trophy pays: its coins, car cards and two chests.
function trophyGift(trophy) {
  const item = (type, value) => ({ type, value, comboReward: [] });
  return {
    coin: 100 * trophy.id,
    gem: 0,
    carList: [{ carId: 4, value: 5 }],
    boxs: [
      { type: 2, giftDetailData: [item(1, 150), item(2, 4), { type: 3, value: 0, comboReward: [{ carId: 3, value: 4 }] }] },
      { type: 3, giftDetailData: [item(1, 300), item(2, 8)] },
    ],
    carComboList: [],
  };
}

function taskReplies({ ok, fail, gameData, walletOf = () => null }) {
  // The signed-in account's wallet, else one kept by the connection.
  const walletFor = (context) => {
    const account = walletOf(context);
    if (account) return account;
    if (!context.state.taskWallet) context.state.taskWallet = gameData();
    return context.state.taskWallet;
  };
  const stateOf = (context) => {
    if (!context.state.tasks) context.state.tasks = startingTasks();
    return context.state.tasks;
  };
  const claimedOf = (context) => {
    if (!context.state.trophiesClaimed) context.state.trophiesClaimed = new Set([1]);
    return context.state.trophiesClaimed;
  };
  const dailyText = (tasks) => JSON.stringify({ refreshGem: REFRESH_GEM, finishNowGem: FINISH_NOW_GEM, daily: tasks.daily });
  const find = (tasks, id) => {
    const lists = [['daily', 1], ['weekly', 2], ['main', 3], ['season', 4]];
    for (const [key, taskType] of lists) {
      const found = tasks[key].find((t) => t.userTaskId === id);
      if (found) return { found, key, taskType };
    }
    return null;
  };
  const pay = (wallet, gifts) => {
    for (const g of gifts) {
      if (g.type === 1) wallet.coin += g.value;
      if (g.type === 2) wallet.gem += g.value;
    }
  };
  const reachable = (context) =>
    TROPHIES.filter((t) => t.minPoint <= STANDING.maxPointCurrentSeason && !claimedOf(context).has(t.id));

  return {
    task: (payload, context) => {
      const tasks = stateOf(context);
      const userTask = { refreshGem: REFRESH_GEM, finishNowGem: FINISH_NOW_GEM, daily: tasks.daily, weekly: tasks.weekly,
        main: tasks.main, season: tasks.season };
      return { event: 'task', data: ok({ userTask: JSON.stringify(userTask) }) };
    },

    taskreward: (payload, context) => {
      const tasks = stateOf(context);
      const wallet = walletFor(context);
      const id = Number(payload && payload.userTaskId);
      const type = Number(payload && payload.type);
      const hit = find(tasks, id);
      const refuse = () => ({ event: 'taskreward', data: fail({ gift: '', type, taskId: id, userTaskId: id, taskType: 0 }) });
      if (!hit || !wallet) return refuse();
      const t = hit.found;
      if (type === 1 && !(t.state === 1 && t.reward === 0)) return refuse();
      if (type === 2 && !(hit.key === 'daily' && t.state === 0 && wallet.gem >= FINISH_NOW_GEM)) return refuse();
      if (type !== 1 && type !== 2) return refuse();
      if (type === 2) wallet.gem -= FINISH_NOW_GEM;
      t.state = 1;
      t.reward = 1;
      t.currentValue = t.completeValue;
      pay(wallet, t.gift);
      const giftText = JSON.stringify(t.gift.map((g) => ({
        type: g.type, value: g.type === 4 ? g.valueCombo : g.value, carId: g.carId,
        ...(g.type === 4 ? { comboReward: [{ carId: 5, value: g.valueCombo * 5 }] } : {}),
      })));
      return {
        event: 'taskreward',
        data: ok({ gift: giftText, gameData: wallet, type, taskId: id, userTaskId: id, taskType: hit.taskType }),
      };
    },

    refresh_task: (payload, context) => {
      const tasks = stateOf(context);
      const wallet = walletFor(context);
      if (!wallet || wallet.gem < REFRESH_GEM) return { event: 'refresh_task', data: fail({ userTask: '' }) };
      wallet.gem -= REFRESH_GEM;
      tasks.daily = tasks.daily.map((t) => {
        if (t.state !== 0) return t;
        const id = tasks.nextDailyId++;
        return task(id, `Daily task ${id}`, 0, 2, 0, 0, t.ordering, [gift(1, 100 + 10 * (id % 5))], 1 + (id % 7));
      });
      return { event: 'refresh_task', data: ok({ userTask: dailyText(tasks), gameData: wallet }) };
    },

    completetask: () => ({ event: 'completetask', data: ok() }),

    trophies_get: (payload, context) => {
      const claimed = [...claimedOf(context)].map((id) => ({ id }));
      const road = TROPHIES.map((t) => ({ ...t, reward: typeof t.reward === 'object' ? JSON.stringify(t.reward) : t.reward }));
      return {
        event: 'trophies_get',
        data: ok({
          trophiesData: JSON.stringify(road),
          trophiesUserData: JSON.stringify({ ...STANDING, data: claimed }),
          endDate: '5/31/2024 11:59:59 PM',
          currentDate: '5/2/2024 9:00:00 AM',
        }),
      };
    },

    trophies_reward: (payload, context) => {
      const id = Number(payload && payload.id);
      const trophy = reachable(context).find((t) => t.id === id);
      if (!trophy) return { event: 'trophies_reward', data: fail({ giftDetailData: '', id }) };
      claimedOf(context).add(id);
      const wallet = walletFor(context);
      const gifts = trophyGift(trophy);
      if (wallet) wallet.coin += gifts.coin;
      return { event: 'trophies_reward', data: ok({ giftDetailData: JSON.stringify(gifts), id }) };
    },

    trophies_noti: (payload, context) => ({
      event: 'trophies_noti',
      data: ok({ canRewardTrophies: reachable(context).length > 0 }),
    }),
  };
}

// Control call "task_progress": one step of the first open daily task.
function taskControl({ ok }) {
  return {
    task_progress: (body, context) => {
      if (!context.state.tasks) context.state.tasks = startingTasks();
      const open = context.state.tasks.daily.find((t) => t.state === 0);
      if (!open) return [];
      open.currentValue = Math.min(open.completeValue, open.currentValue + 1);
      if (open.currentValue >= open.completeValue) open.state = 1;
      const node = { userTaskId: open.userTaskId, type: open.type, currentValue: open.currentValue,
        completeValue: open.completeValue, state: open.state, reward: open.reward };
      return [{ event: 'task_process', data: ok({ taskProcess: JSON.stringify([node]) }) }];
    },
  };
}

module.exports = { taskReplies, taskControl, REFRESH_GEM, FINISH_NOW_GEM };
