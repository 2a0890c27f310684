'use strict';
// The garage's repair slots, the rewarded videos and the auto bonus, per
// account (per connection before a login). Repairs run on the server's
// clock: a car needs `seconds` per missing durability point; every change of
// a slot is followed by a fresh "garage_slot_get" (the client learns slot
// states only from it) and a payment by "gamedata" with the wallet.
//
// The scenario's own refusals (status 0): a submit to a slot that is locked
// or busy, of a car not owned, already in a slot or at full durability, or
// short of coins; a finish of a slot with nothing to finish or short of gems;
// a cancel of a slot that is not repairing; an unlock of an open slot or
// short of its price; a level-up past the top level or short of coins; a
// garage video over the day's count or for a slot that is not repairing; a
// home video over the day's limit (typeError 1) or inside the cooldown
// (typeError 2); an auto-bonus save of a car not owned or of more cars than
// slots; a collect with nothing accrued.

const fs = require('fs');
const path = require('path');

const MENU = path.join(__dirname, 'menu');
const read = (name) => JSON.parse(fs.readFileSync(path.join(MENU, name), 'utf8'));
const CARS = read('garage.json').garage;
const LEVEL = read('garage_level_get.json');
const AUTO = read('autobattle_get.json');
const VIDEO = read('video_reward_get.json');

const TOP_LEVEL = 5;
const LEVEL_COST = (level) => 1500 * level;
const SECONDS_PER_POINT = (level) => Math.max(6, 48 - 6 * level);  // a higher level repairs faster
const VIDEO_SPEED_UP = 1800;  // seconds a garage video takes off a repair

function pad(n) { return String(n).padStart(2, '0'); }
// Server times "yyyy-MM-dd HH:mm:ss" (local time of the server).
function stamp(ms) {
  const d = new Date(ms);
  return `${d.getFullYear()}-${pad(d.getMonth() + 1)}-${pad(d.getDate())} ` +
    `${pad(d.getHours())}:${pad(d.getMinutes())}:${pad(d.getSeconds())}`;
}

function freshState(now) {
  return {
    level: LEVEL.curLevelGarage,
    // Slot 1 open, 2 and 3 locked until bought (garageSlotBase prices).
    slots: [1, 2, 3].map((slot) => ({ slot, open: slot === 1, carId: 0, end: 0, repaired: false })),
    garageVideos: LEVEL.currentCountReward,
    lastGarageVideo: now - 20 * 60 * 1000,
    homeVideos: VIDEO.countNumber,
    lastHomeVideo: now - 10 * 60 * 1000,
    autoCars: [1, 2],
    autoStart: now - 2 * 3600 * 1000,
    autoBank: { coin: 0, exp: 0, car: 0 },
  };
}

// `carsOf(context)`: the asking account's car records (the shop's, which
// its "garage" answer lists): a repair reads and restores their durability.
function garageReplies({ ok, fail, walletOf, carsOf }) {
  const states = new Map();
  const stateOf = (context) => {
    const key = context.state.uid || `sid:${context.sid}`;
    if (!states.has(key)) states.set(key, freshState(Date.now()));
    return states.get(key);
  };
  const wallet = (context) => {
    const account = walletOf(context);
    if (account) return account;
    if (!context.state.garageWallet) context.state.garageWallet = { coin: 5000, gem: 100 };
    return context.state.garageWallet;
  };
  const num = (payload, key) => Number(payload && typeof payload === 'object' ? payload[key] : NaN);
  const slotOf = (state, payload) => state.slots.find((s) => s.slot === num(payload, 'slot')) || null;
  const car = (carId) => CARS.find((c) => c.carId === carId) || null;
  const ownedCar = (context, carId) => carsOf(context).find((c) => c.carId === carId) || null;
  const prices = () => LEVEL.repairMoney;
  const priceOf = (star) => prices().find((p) => p.star === star) || prices()[prices().length - 1];
  const left = (slot, now) => Math.max(0, Math.ceil((slot.end - now) / 1000));
  const settle = (state, now) => {
    for (const slot of state.slots) {
      if (slot.carId && !slot.repaired && slot.end <= now) slot.repaired = true;
    }
  };

  const slotList = (state, now) => {
    settle(state, now);
    return state.slots.filter((s) => s.open).map((s) => {
      if (!s.carId) return { slot: s.slot, status: 0 };
      return { slot: s.slot, status: s.repaired ? 2 : 1, carId: s.carId, timeLeft: s.repaired ? 0 : left(s, now) };
    });
  };
  const slotsReply = (context) => {
    const now = Date.now();
    return {
      event: 'garage_slot_get',
      data: ok({ dataSlot: JSON.stringify(slotList(stateOf(context), now)), currentTimeServer: stamp(now) }),
    };
  };
  const walletReply = (context) => ({ event: 'gamedata', data: ok({ gameData: wallet(context) }) });
  const refusal = (event, fields = {}) => ({ event, data: fail(fields) });

  // Accrual of the auto bonus: each kind moves once per interval, scaled by
  // the parked cars' share of the reference power, up to the longest time.
  const income = AUTO.incomeReward;
  const share = (state) => {
    const sum = state.autoCars.map(car).filter(Boolean).reduce((s, c) => s + 18 * 1.1 ** (c.star - 1), 0);
    return income.power > 0 ? Math.floor(sum * 100000 / income.power) / 100 : 0;
  };
  const accrued = (state, now) => {
    const seconds = Math.min(income.maxSecondAuto, Math.max(0, (now - state.autoStart) / 1000));
    const kind = (amount, interval) => (interval > 0 ? Math.floor(seconds / interval) * amount * share(state) : 0);
    return {
      coin: Math.floor(state.autoBank.coin + kind(income.coin, income.coinTime)),
      exp: Math.floor(state.autoBank.exp + kind(income.exp, income.expTime)),
      car: Math.floor(state.autoBank.car + kind(income.car, income.carTime)),
    };
  };

  const api = {
    garage_level_get: (payload, context) => {
      const state = stateOf(context);
      const now = Date.now();
      return {
        event: 'garage_level_get',
        data: ok({
          curLevelGarage: state.level,
          coinUpdate: LEVEL_COST(state.level),
          seconds: SECONDS_PER_POINT(state.level),
          repairMoney: JSON.stringify(LEVEL.repairMoney),
          secondsTimeOutNextVideo: LEVEL.secondsTimeOutNextVideo,
          secondsTimeOutNextVideoOfUser: 0,
          currentCountReward: state.garageVideos,
          maxCountReward: LEVEL.maxCountReward,
          garageSlotBase: JSON.stringify(LEVEL.garageSlotBase),
          time: JSON.stringify({ lastRewardVideo: stamp(state.lastGarageVideo), currentTimeServer: stamp(now) }),
          numberMustFix: LEVEL.numberMustFix,
        }),
      };
    },

    garage_slot_get: (payload, context) => slotsReply(context),

    garage_submit: (payload, context) => {
      const state = stateOf(context);
      const slot = slotOf(state, payload);
      const carId = num(payload, 'carId');
      const owned = ownedCar(context, carId);
      const durability = owned ? owned.durability : 100;
      const busy = state.slots.some((s) => s.carId === carId);
      if (!slot || !slot.open || slot.carId || !owned || busy || durability >= 100) return refusal('garage_submit');
      const price = Math.round((1 - durability / 100) * priceOf(owned.star).coin);
      const purse = wallet(context);
      if (purse.coin < price) return refusal('garage_submit', { typeError: 1 });
      purse.coin -= price;
      slot.carId = carId;
      slot.repaired = false;
      slot.end = Date.now() + (100 - durability) * SECONDS_PER_POINT(state.level) * 1000;
      return [{ event: 'garage_submit', data: ok() }, slotsReply(context), walletReply(context)];
    },

    // type 2 finishes a repair now for gems; type 1 takes a repaired car off.
    garage_finish: (payload, context) => {
      const state = stateOf(context);
      const now = Date.now();
      settle(state, now);
      const slot = slotOf(state, payload);
      const type = num(payload, 'type');
      if (!slot || !slot.carId) return refusal('garage_finish');
      if (type === 2) {
        if (slot.repaired) return refusal('garage_finish');
        const owned = ownedCar(context, slot.carId);
        const total = owned ? (100 - owned.durability) * SECONDS_PER_POINT(state.level) : 0;
        const gems = total > 0 ? Math.ceil((left(slot, now) / total) * priceOf(owned.star).gem) : 0;
        const purse = wallet(context);
        if (purse.gem < gems) return refusal('garage_finish', { typeError: 1 });
        purse.gem -= gems;
        slot.repaired = true;
        slot.end = now;
        return [{ event: 'garage_finish', data: ok() }, walletReply(context)];
      }
      if (type !== 1 || !slot.repaired) return refusal('garage_finish');
      const repaired = ownedCar(context, slot.carId);
      if (repaired) repaired.durability = 100;
      slot.carId = 0;
      slot.repaired = false;
      return { event: 'garage_finish', data: ok() };
    },

    garage_cancel: (payload, context) => {
      const state = stateOf(context);
      settle(state, Date.now());
      const slot = slotOf(state, payload);
      if (!slot || !slot.carId || slot.repaired) return refusal('garage_cancel');
      slot.carId = 0;  // the paid price is not given back
      return [{ event: 'garage_cancel', data: ok() }, slotsReply(context)];
    },

    garage_slot_unlock: (payload, context) => {
      const state = stateOf(context);
      const slot = slotOf(state, payload);
      if (!slot || slot.open) return refusal('garage_slot_unlock', { stt: 0 });
      const base = LEVEL.garageSlotBase.find((b) => b.slot === slot.slot);
      const purse = wallet(context);
      const key = base && base.typeValue === 2 ? 'gem' : 'coin';
      const price = base ? base.value : 0;
      if (purse[key] < price) return refusal('garage_slot_unlock', { stt: 0 });
      purse[key] -= price;
      slot.open = true;
      return [{ event: 'garage_slot_unlock', data: ok({ stt: 1 }) }, slotsReply(context), walletReply(context)];
    },

    garage_level_update: (payload, context) => {
      const state = stateOf(context);
      const purse = wallet(context);
      if (state.level >= TOP_LEVEL || purse.coin < LEVEL_COST(state.level)) return refusal('garage_level_update');
      purse.coin -= LEVEL_COST(state.level);
      state.level += 1;
      return [{ event: 'garage_level_update', data: ok() }, walletReply(context)];
    },

    garage_video_reward: (payload, context) => {
      const state = stateOf(context);
      const now = Date.now();
      settle(state, now);
      const slot = slotOf(state, payload);
      if (state.garageVideos >= LEVEL.maxCountReward || !slot || !slot.carId || slot.repaired) {
        return refusal('garage_video_reward');
      }
      state.garageVideos += 1;
      state.lastGarageVideo = now;
      slot.end = Math.max(now, slot.end - VIDEO_SPEED_UP * 1000);
      return [{ event: 'garage_video_reward', data: ok() }, slotsReply(context)];
    },

    video_reward_get: (payload, context) => {
      const state = stateOf(context);
      return {
        event: 'video_reward_get',
        data: ok({
          countNumber: state.homeVideos,
          dateReward: stamp(state.lastHomeVideo),
          videoRewardConfig: JSON.stringify(VIDEO.videoRewardConfig),
          currentTimeServer: stamp(Date.now()),
        }),
      };
    },

    video_reward_update: (payload, context) => {
      const state = stateOf(context);
      const now = Date.now();
      const config = VIDEO.videoRewardConfig;
      if (state.homeVideos >= config.limitSeenVideoInDay) return refusal('video_reward_update', { typeError: 1 });
      if (now - state.lastHomeVideo < config.secondsTimeOutNextVideo * 1000) {
        return refusal('video_reward_update', { typeError: 2 });
      }
      state.homeVideos += 1;
      state.lastHomeVideo = now;
      wallet(context).gem += config.gemValueReward;
      return [
        { event: 'video_reward_update', data: ok({ typeError: 0 }) },
        walletReply(context),
        replies().video_reward_get(payload, context),
      ];
    },

    autobattle_get: (payload, context) => {
      const state = stateOf(context);
      const now = Date.now();
      return {
        event: 'autobattle_get',
        data: ok({
          carList: `[${state.autoCars.join(',')}]`,
          incomeReward: JSON.stringify(income),
          currentReward: JSON.stringify(accrued(state, now)),
          maxSlot: AUTO.maxSlot,
          timeStart: stamp(state.autoStart),
          currentDate: stamp(now),
        }),
      };
    },

    // What the old cars earned is kept; the new cars accrue from now.
    autobattle_save: (payload, context) => {
      const state = stateOf(context);
      const text = payload && typeof payload === 'object' ? String(payload.carList || '') : '';
      const ids = text.replace(/[[\]]/g, '').split(',').map((s) => s.trim()).filter((s) => s !== '').map(Number);
      if (ids.some((id) => !Number.isInteger(id) || !car(id)) || ids.length > AUTO.maxSlot ||
          new Set(ids).size !== ids.length) {
        return refusal('autobattle_save');
      }
      const now = Date.now();
      state.autoBank = accrued(state, now);
      state.autoCars = ids;
      state.autoStart = now;
      return { event: 'autobattle_save', data: ok() };
    },

    autobattle_reward: (payload, context) => {
      const state = stateOf(context);
      const now = Date.now();
      const gain = accrued(state, now);
      if (gain.coin <= 0 && gain.exp <= 0 && gain.car <= 0) return refusal('autobattle_reward');
      const purse = wallet(context);
      purse.coin += gain.coin;
      const cars = gain.car > 0 && state.autoCars.length ? [{ carId: state.autoCars[0], value: gain.car }] : [];
      state.autoBank = { coin: 0, exp: 0, car: 0 };
      state.autoStart = now;
      return [
        { event: 'autobattle_reward', data: ok({ reward: JSON.stringify({ coin: gain.coin, exp: gain.exp, cars }) }) },
        walletReply(context),
      ];
    },
  };
  const replies = () => api;
  return api;
}

module.exports = { garageReplies, stamp };
