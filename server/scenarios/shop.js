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
// token is refused; a package offer of type 5 against a store token credits
// its items, a chest package its opened chest under "chests"), "openchest" (the chest's gifts and the wallet after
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
// The package offers ("purchasepack" of display type 5), sold through the
// store: a combo starter, gems, coins, a card package of car 3 and a chest.
// `reward` is what a confirmed purchase credits (the reward text it sends).
const PACKAGES = {
  comboList: [{ purchaseId: 601, purchaseType: 4, layoutType: 'Layout01', name: 'Starter pack',
    description: 'Gems, coins and cards for a flying start', endDate: '', purchaseValue: 199, salePercent: '50',
    sku: 'offer.starter', gifts: [{ type: 2, value: 200 }, { type: 1, value: 5000 }, { type: 3, value: 10, carId: 3 }] }],
  gemList: [{ purchaseId: 602, purchaseType: 4, layoutType: 'Layout02', name: 'Gem sale', description: '',
    endDate: '', purchaseValue: 99, salePercent: '30', sku: 'offer.gems', rewardValue: 600 }],
  coinList: [{ purchaseId: 604, purchaseType: 4, layoutType: 'Layout02', name: 'Coin sale', description: '',
    endDate: '', purchaseValue: 99, salePercent: '20', sku: 'offer.coins', rewardValue: 20000 }],
  carList: [{ purchaseId: 603, purchaseType: 4, layoutType: 'Layout02', name: 'Cards of car 3', description: '',
    endDate: '', purchaseValue: 149, salePercent: '25', sku: 'offer.cards3', carID: 3, rewardValue: 20 }],
  chestList: [{ purchaseId: 605, purchaseType: 4, layoutType: 'Layout03', name: 'Gold chest', description: '',
    purchaseValue: 299, salePercent: '40', sku: 'offer.chest', id: 4, rewardValue: 1 }],
};
const ALL_PACKAGES = Object.values(PACKAGES).flat();
// A week ahead, so that the chest package runs out on its own ("MMM d, yyyy h:mm:ss tt").
function packageEnd() {
  const end = new Date(Date.now() + 7 * 24 * 3600 * 1000);
  const months = ['Jan', 'Feb', 'Mar', 'Apr', 'May', 'Jun', 'Jul', 'Aug', 'Sep', 'Oct', 'Nov', 'Dec'];
  const h = end.getHours() % 12 || 12;
  return `${months[end.getMonth()]} ${end.getDate()}, ${end.getFullYear()} ${h}:${pad(end.getMinutes())}:${pad(end.getSeconds())} ${end.getHours() < 12 ? 'AM' : 'PM'}`;
}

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
  // What a package gives, credited once per store token: a chest package
  // opens its chest at once ("chests": the gifts as the home screen's reveal reads them).
  const packageReward = (state, offer, credit) => {
    const gifts = offer.gifts || [{ type: PACKAGES.chestList.includes(offer) ? 4 : PACKAGES.carList.includes(offer) ? 3
      : PACKAGES.gemList.includes(offer) ? 2 : 1, value: offer.rewardValue, carId: offer.carID }];
    const chest = PACKAGES.chestList.includes(offer) ? CHESTS.find((c) => c.id === offer.id) : null;
    const opened = chest ? { gem: chest.minGemValue, coin: chest.minCoinValue,
      car: [{ carId: 1, quantity: chest.valueCombo }] } : null;
    if (credit) {
      for (const gift of gifts) {
        if (gift.type === 1) state.wallet.coin += gift.value;
        if (gift.type === 2) state.wallet.gem += gift.value;
        if (gift.type === 3) addCards(state.shop, gift.carId, gift.value);
      }
      if (opened) {
        state.wallet.gem += opened.gem;
        state.wallet.coin += opened.coin;
        addCards(state.shop, 1, chest.valueCombo);
      }
    }
    return opened ? { chests: opened, type: 4, value: 1, carId: offer.id } : { gifts, carId: 0 };
  };
  const rand = (min, max) => min + Math.floor(Math.random() * (max - min + 1));

  return {
    purchasepack: (payload, context) => {
      const state = stateOf(payload, context);
      const type = Number(payload && payload.displayType) || 3;
      if (type === 3) return shopLists(state);
      const lists = {};
      for (const [key, list] of Object.entries(PACKAGES)) {
        lists[key] = JSON.stringify(key === 'chestList' ? list.map((p) => ({ ...p, endDate: packageEnd() })) : list);
      }
      return [shopLists(state), { event: 'purchasepack', data: ok({ ...lists, gemRefresh: GEM_REFRESH,
        maxRefresh: MAX_REFRESH, curRefresh: 0, ...dates(), type }) }];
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
      const offer = ALL_PACKAGES.find((p) => p.purchaseId === packId);
      if (offer) {
        if (!token) return refuse(offer.purchaseType);
        const reward = packageReward(state, offer, !state.shop.credited.has(token));
        state.shop.credited.set(token, packId);
        return confirm(offer.purchaseType, reward);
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
