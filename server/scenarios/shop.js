'use strict';
// The shop, the car collection's upgrades and skins, per account:
// "purchasepack" of display type 3 (the daily car offers, coin packs bought
// with gems, gem packs sold through the store, chests, the refresh state and
// the server's dates; type 5 is answered with the shop lists first and then
// the package offers), "refreshshop" (new car offers for gems; the fourth of
// a day and one the wallet cannot pay are refused), "purchase" (a daily car
// offer or a coin pack paid from the wallet, a gem pack against a store
// token; a token already credited is confirmed again without paying twice;
// an unknown pack, a short wallet, a bought offer or a store pack without a
// token is refused), "openchest" (the chest's gifts and the wallet after
// them), "upgrade" (a car below the account's level with the cards and coins
// gains a star; the wallet follows in "gamedata"), "default_skin" (an owned
// skin goes first) and "garage" (the account's cars, upgrades and skins
// included).

const CAR_OFFERS = [
  [1, 2, 400, 5], [4, 3, 12, 3], [12, 2, 300, 10], [11, 3, 30, 2], [2, 2, 250, 5],
  [3, 2, 200, 5], [5, 3, 8, 4], [6, 2, 350, 5], [9, 3, 10, 3], [13, 2, 450, 5],
];
const COIN_PACKS = [[21, 20, 500], [22, 60, 1600], [23, 150, 4500]];
const GEM_PACKS = [[31, 'gems.small', 80], [32, 'gems.medium', 450], [33, 'gems.large', 1200]];
const CHESTS = [
  { id: 1, name: 'Wood', purchaseType: 2, purchaseValue: 300, valueCombo: 2, minCoinValue: 50, maxCoinValue: 100, minGemValue: 0, maxGemValue: 0 },
  { id: 2, name: 'Bronze', purchaseType: 2, purchaseValue: 800, valueCombo: 4, minCoinValue: 100, maxCoinValue: 200, minGemValue: 1, maxGemValue: 3 },
  { id: 3, name: 'Silver', purchaseType: 3, purchaseValue: 20, valueCombo: 6, minCoinValue: 150, maxCoinValue: 300, minGemValue: 2, maxGemValue: 5 },
  { id: 4, name: 'Gold', purchaseType: 3, purchaseValue: 45, valueCombo: 9, minCoinValue: 300, maxCoinValue: 600, minGemValue: 4, maxGemValue: 8 },
  { id: 5, name: 'Diamond', purchaseType: 3, purchaseValue: 90, valueCombo: 15, minCoinValue: 600, maxCoinValue: 1200, minGemValue: 8, maxGemValue: 16 },
];
const GEM_REFRESH = 10;
const MAX_REFRESH = 3;

function pad(n) { return String(n).padStart(2, '0'); }
function dateText(d) {
  return `${d.getFullYear()}-${pad(d.getMonth() + 1)}-${pad(d.getDate())} ${pad(d.getHours())}:${pad(d.getMinutes())}:${pad(d.getSeconds())}`;
}
function dates() {
  const now = new Date();
  const next = new Date(now);
  next.setHours(24, 0, 0, 0);
  return { currentDate: dateText(now), nextDate: dateText(next) };
}

// `garage`: the scenario's starting car list; `accountOf(uid)` the account
// with its wallet; `uidOf(payload, context)` the asking user.
// An account's shop state, made on first sight from the starting car list.
function shopOf(account, garage) {
  if (!account.shop) {
    account.shop = { cars: JSON.parse(JSON.stringify(garage)), offerStart: 0, bought: new Set(), curRefresh: 0, credited: new Map() };
  }
  return account.shop;
}

function shopReplies({ ok, fail, garage, accountOf, uidOf }) {
  const stateOf = (payload, context) => {
    const account = accountOf(uidOf(payload, context));
    return { account, shop: shopOf(account, garage), wallet: account.wallet };
  };
  const carOf = (shop, carId) => shop.cars.find((c) => c.carId === carId);
  const offers = (shop) => {
    const list = [];
    for (let i = 0; i < 4; i++) {
      const [carID, purchaseType, purchaseValue, quantity] = CAR_OFFERS[(shop.offerStart + i) % CAR_OFFERS.length];
      const owned = carOf(shop, carID);
      const purchaseId = 100 + shop.offerStart * 10 + i;
      list.push({ purchaseId, carID, displayType: 3, quantity, carOwned: owned ? owned.num : 0, itemType: 3,
        purchaseValue, purchaseType, rewardType: 3, rewardValue: quantity, description: '',
        upgradeNum: owned ? owned.upgradeNum : 10, isPurchased: shop.bought.has(purchaseId) ? 1 : 0 });
    }
    return list;
  };
  const coinPacks = () => COIN_PACKS.map(([purchaseId, gems, coins]) => ({ purchaseId, displayType: 3, itemType: 1,
    purchaseValue: gems, purchaseType: 3, rewardType: 1, description: '', rewardValue: coins, sku: '' }));
  const gemPacks = () => GEM_PACKS.map(([purchaseId, sku, gems]) => ({ purchaseId, displayType: 3, itemType: 2,
    purchaseValue: 0, purchaseType: 4, rewardType: 2, description: '', rewardValue: gems, sku }));
  const shopLists = (state) => ({
    event: 'purchasepack',
    data: ok({ carList: JSON.stringify(offers(state.shop)), coinList: JSON.stringify(coinPacks()),
      gemList: JSON.stringify(gemPacks()), chestList: JSON.stringify(CHESTS), comboList: '[]', gemRefresh: GEM_REFRESH,
      maxRefresh: MAX_REFRESH, curRefresh: state.shop.curRefresh, ...dates(), type: 3 }),
  });
  const pay = (wallet, purchaseType, price) => {
    const key = purchaseType === 2 ? 'coin' : purchaseType === 3 ? 'gem' : null;
    if (!key || wallet[key] < price) return false;
    wallet[key] -= price;
    return true;
  };
  const addCards = (shop, carId, quantity) => {
    const car = carOf(shop, carId);
    if (car) car.num += quantity;
  };
  const purchaseReply = (payload, fields) => ({ event: 'purchase', data: fields });
  const rand = (min, max) => min + Math.floor(Math.random() * (max - min + 1));

  return {
    purchasepack: (payload, context) => {
      const state = stateOf(payload, context);
      const type = Number(payload && payload.displayType) || 3;
      if (type === 3) return shopLists(state);
      return [shopLists(state), { event: 'purchasepack', data: ok({ carList: '[]', coinList: '[]', gemList: '[]',
        chestList: '[]', comboList: '[]', gemRefresh: GEM_REFRESH, maxRefresh: MAX_REFRESH, curRefresh: 0, ...dates(), type }) }];
    },

    refreshshop: (payload, context) => {
      const state = stateOf(payload, context);
      const refuse = () => ({ event: 'refreshshop', data: fail({ carList: '[]', refreshGem: GEM_REFRESH, gameData: state.wallet,
        maxRefresh: MAX_REFRESH, curRefresh: state.shop.curRefresh, ...dates() }) });
      if (state.shop.curRefresh >= MAX_REFRESH || !pay(state.wallet, 3, GEM_REFRESH)) return refuse();
      state.shop.curRefresh += 1;
      state.shop.offerStart = (state.shop.offerStart + 4) % CAR_OFFERS.length;
      return { event: 'refreshshop', data: ok({ carList: JSON.stringify(offers(state.shop)), refreshGem: GEM_REFRESH,
        gameData: state.wallet, maxRefresh: MAX_REFRESH, curRefresh: state.shop.curRefresh, ...dates() }) };
    },

    purchase: (payload, context) => {
      const state = stateOf(payload, context);
      const packId = Number(payload && payload.packId);
      const token = payload && typeof payload.token === 'string' ? payload.token : null;
      const refuse = (purchaseType = 0) => purchaseReply(payload, fail({ purchaseId: packId, reward: '', gameData: state.wallet,
        purchaseType, token }));
      const confirm = (purchaseType, reward) => purchaseReply(payload, ok({ purchaseId: packId, reward: JSON.stringify(reward),
        gameData: state.wallet, purchaseType, token }));
      const car = offers(state.shop).find((o) => o.purchaseId === packId);
      if (car) {
        if (car.isPurchased || !pay(state.wallet, car.purchaseType, car.purchaseValue)) return refuse(car.purchaseType);
        state.shop.bought.add(packId);
        addCards(state.shop, car.carID, car.quantity);
        return confirm(car.purchaseType, { type: 3, value: car.quantity, carId: car.carID });
      }
      const coins = coinPacks().find((p) => p.purchaseId === packId);
      if (coins) {
        if (!pay(state.wallet, coins.purchaseType, coins.purchaseValue)) return refuse(coins.purchaseType);
        state.wallet.coin += coins.rewardValue;
        return confirm(coins.purchaseType, { type: 1, value: coins.rewardValue });
      }
      const gems = gemPacks().find((p) => p.purchaseId === packId);
      if (!gems || !token) return refuse(gems ? gems.purchaseType : 0);
      if (!state.shop.credited.has(token)) {
        state.wallet.gem += gems.rewardValue;
        state.shop.credited.set(token, packId);
      }
      return confirm(gems.purchaseType, { type: 2, value: gems.rewardValue });
    },

    openchest: (payload, context) => {
      const state = stateOf(payload, context);
      const chest = CHESTS.find((c) => c.id === Number(payload && payload.chestId));
      if (!chest || !pay(state.wallet, chest.purchaseType, chest.purchaseValue)) {
        return { event: 'openchest', data: fail({ gifts: '', gameData: state.wallet, chestId: chest ? chest.id : 0 }) };
      }
      const gifts = { gem: chest.maxGemValue > 0 ? rand(chest.minGemValue, chest.maxGemValue) : 0,
        coin: rand(chest.minCoinValue, chest.maxCoinValue), car: [] };
      let cards = chest.valueCombo;
      for (const car of state.shop.cars) {
        if (cards <= 0) break;
        const quantity = Math.min(cards, 1 + (car.carId % 3));
        gifts.car.push({ carId: car.carId, quantity });
        car.num += quantity;
        cards -= quantity;
      }
      state.wallet.gem += gifts.gem;
      state.wallet.coin += gifts.coin;
      return { event: 'openchest', data: ok({ gifts: JSON.stringify(gifts), gameData: state.wallet, chestId: chest.id }) };
    },

    upgrade: (payload, context) => {
      const state = stateOf(payload, context);
      const car = carOf(state.shop, Number(payload && payload.carId));
      if (!car || car.star >= state.wallet.level || car.num < car.upgradeNum || state.wallet.coin < car.nextUpgradeCoin) {
        return { event: 'upgrade', data: fail({ car: '' }) };
      }
      state.wallet.coin -= car.nextUpgradeCoin;
      car.num -= car.upgradeNum;
      car.star += 1;
      car.upgradeNum *= 2;
      car.nextUpgradeCoin *= 2;
      // The paid coins reach the client with the wallet that follows.
      return [
        { event: 'upgrade', data: ok({ car: JSON.stringify(car) }) },
        { event: 'gamedata', data: ok({ gameData: state.wallet }) },
      ];
    },

    default_skin: (payload, context) => {
      const state = stateOf(payload, context);
      const car = carOf(state.shop, Number(payload && payload.carId));
      const skinId = Number(payload && payload.skinId);
      if (!car || !car.skins.includes(skinId)) return { event: 'default_skin', data: fail() };
      car.skins = [skinId, ...car.skins.filter((s) => s !== skinId)];
      return { event: 'default_skin', data: ok() };
    },

    garage: (payload, context) => ({ event: 'garage', data: ok({ garage: JSON.stringify(stateOf(payload, context).shop.cars) }) }),
  };
}

module.exports = { shopReplies, shopOf };
