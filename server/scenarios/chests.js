'use strict';
// The home screen's chest slots, per connection: "boxlist" lists slots in
// every state (closed, unlocking, ready, inert; all four slots are taken),
// "startopenbox" starts a closed chest's unlock at its full time, "box_detail"
// tells an unlocking slot's time left and price, and "endopenbox" opens a
// chest (type 1 when its time has run out, type 2 for its gem price) with its
// gifts and the wallet after it. Unlock times run on the server's clock, read
// once per request: the slots made on a connection's first request start from
// that same reading, so the ready chest reads exactly 0 left, never 1.

// gifts and the wallet after it. A chest a battle's end wins goes into the
// first free slot, closed (`awardChest`); with every slot taken the battle
// wins none, and its reply announces none.

const SLOT_COUNT = 4;  // the home screen's chest slots

// The chest kinds by type: full unlock time (s), gem price at full time, cards.
const CHEST_KINDS = {
  1: { maxTime: 3600, maxGem: 10, valueCombo: 2 },
  2: { maxTime: 5400, maxGem: 16, valueCombo: 3 },
  3: { maxTime: 7200, maxGem: 24, valueCombo: 5 },
  4: { maxTime: 14400, maxGem: 36, valueCombo: 7 },
  5: { maxTime: 28800, maxGem: 48, valueCombo: 9 },
};

// type 1..5 (Wood..Diamond), state 0 closed, 1 unlocking, 2 inert.
function chest(slotId, type, state, maxTime, maxGem, valueCombo, unlockStart) {
  return {
    slotId, type, state, maxTime, maxGem, valueCombo, unlockStart,
    minCoinValue: 50 * type, maxCoinValue: 100 * type, minGemValue: type, maxGemValue: 2 * type,
  };
}

function startingSlots(now) {
  return [
    chest(1, 1, 0, 3600, 10, 2, null),
    chest(2, 3, 1, 7200, 24, 5, now - 1800 * 1000),
    chest(3, 4, 1, 600, 6, 5, now - 600 * 1000),  // ready: its time has run out
    chest(4, 5, 2, 28800, 48, 9, null),
  ];
}

function remaining(slot, now) {
  if (slot.state !== 1 || slot.unlockStart === null) return slot.maxTime;
  return Math.max(0, slot.maxTime - Math.floor((now - slot.unlockStart) / 1000));
}

function priceNow(slot, now) {
  return slot.maxTime > 0 ? Math.ceil((remaining(slot, now) / slot.maxTime) * slot.maxGem) : 0;
}

function slotsOf(context, now) {
  if (!context.state.chestSlots) context.state.chestSlots = startingSlots(now);
  return context.state.chestSlots;
}

// A slot as "boxlist" lists it.
function listed(slot, now) {
  return {
    slotId: slot.slotId, type: slot.type, state: slot.state,
    remainTime: remaining(slot, now), maxTime: slot.maxTime, maxGem: slot.maxGem, valueCombo: slot.valueCombo,
    minCoinValue: slot.minCoinValue, maxCoinValue: slot.maxCoinValue,
    minGemValue: slot.minGemValue, maxGemValue: slot.maxGemValue,
  };
}

// Puts a closed chest of `type` (1..5) into the connection's first free slot
// and gives it as "boxlist" will list it; null when every slot is taken.
function awardChest(context, type, now = Date.now()) {
  const slots = slotsOf(context, now);
  const kind = CHEST_KINDS[type] || CHEST_KINDS[1];
  for (let slotId = 1; slotId <= SLOT_COUNT; slotId += 1) {
    if (slots.some((slot) => slot.slotId === slotId)) continue;
    const won = chest(slotId, CHEST_KINDS[type] ? type : 1, 0, kind.maxTime, kind.maxGem, kind.valueCombo, null);
    slots.push(won);
    slots.sort((a, b) => a.slotId - b.slotId);
    return listed(won, now);
  }
  return null;
}

// `walletOf(context)`: the signed-in account's wallet (null: the connection
// keeps a wallet of its own).
function chestReplies({ ok, fail, gameData, walletOf = () => null }) {
  const wallet = (context) => {
    const account = walletOf(context);
    if (account) return account;
    if (!context.state.chestWallet) context.state.chestWallet = gameData();
    return context.state.chestWallet;
  };
  const find = (context, payload, now) => {
    const slotId = Number(payload && payload.slotId);
    return slotsOf(context, now).find((slot) => slot.slotId === slotId) || null;
  };

  return {
    boxlist: (payload, context) => {
      const now = Date.now();
      const list = slotsOf(context, now).map((slot) => listed(slot, now));
      return { event: 'boxlist', data: ok({ boxList: JSON.stringify(list) }) };
    },

    box_detail: (payload, context) => {
      const now = Date.now();
      const slot = find(context, payload, now);
      if (!slot) return { event: 'box_detail', data: fail({ box: '' }) };
      const box = { slotId: slot.slotId, remainTime: remaining(slot, now), maxTime: slot.maxTime,
        maxGemRewardNow: priceNow(slot, now) };
      return { event: 'box_detail', data: ok({ box: JSON.stringify(box) }) };
    },

    // One chest unlocks by time at once.
    startopenbox: (payload, context) => {
      const now = Date.now();
      const slot = find(context, payload, now);
      const busy = slotsOf(context, now).some((s) => s.state === 1 && remaining(s, now) > 0);
      if (!slot || slot.state !== 0 || busy) return { event: 'startopenbox', data: fail() };
      slot.state = 1;
      slot.unlockStart = now;
      return { event: 'startopenbox', data: ok() };
    },

    endopenbox: (payload, context) => {
      const now = Date.now();
      const slot = find(context, payload, now);
      const type = Number(payload && payload.type);
      const fields = { gifts: '', gameData: wallet(context), slotId: Number(payload && payload.slotId) || 0 };
      if (!slot || slot.state === 2) return { event: 'endopenbox', data: fail(fields) };
      const money = wallet(context);
      if (type === 1) {
        if (slot.state !== 1 || remaining(slot, now) > 0) return { event: 'endopenbox', data: fail(fields) };
      } else if (type === 2) {
        const price = slot.state === 0 ? slot.maxGem : priceNow(slot, now);
        if (money.gem < price) return { event: 'endopenbox', data: fail(fields) };  // an exact balance pays
        money.gem -= price;
      } else {
        return { event: 'endopenbox', data: fail(fields) };
      }
      const gifts = {
        gem: slot.minGemValue, coin: slot.minCoinValue,
        car: Array.from({ length: slot.valueCombo }, (unused, i) => ({ carId: (i % 5) + 1, quantity: i + 1 })),
      };
      money.gem += gifts.gem;
      money.coin += gifts.coin;
      context.state.chestSlots = slotsOf(context, now).filter((s) => s !== slot);
      return { event: 'endopenbox', data: ok({ ...fields, gifts: JSON.stringify(gifts), gameData: money }) };
    },
  };
}

module.exports = { chestReplies, startingSlots, awardChest, SLOT_COUNT };
