'use strict';
// The default scenario with a seasoned account: at its first login the
// account is at level 3 and holds the 10 cards car 12 (one star) needs, so
// the car details upgrade it for real ("upgrade" succeeds: car 12 gains its
// second star for 500 coins). Every other answer is the default scenario's.
const base = require('./default');

const LEVEL = 3;
const CARDS = { 12: 10 };

const seasoned = new Set();  // the uids already seasoned

function season(user) {
  if (seasoned.has(user.uid)) return;
  seasoned.add(user.uid);
  const wallet = base.accountOf(user.uid, user.name).wallet;
  wallet.level = LEVEL;
  wallet.upgradeExp = 100 * LEVEL;
  for (const car of base.carsOf(user.uid)) {
    if (Object.prototype.hasOwnProperty.call(CARDS, car.carId)) car.num = CARDS[car.carId];
  }
}

const replies = {
  ...base.replies,
  login2: (payload, context) => {
    const deviceId = payload && typeof payload === 'object' ? payload.deviceId : undefined;
    season(base.userFor(deviceId));
    return base.replies.login2(payload, context);
  },
};

module.exports = { ...base, replies, LEVEL };
