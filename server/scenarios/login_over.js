'use strict';
// The default scenario with the account open on another device: a login
// without confirmation is answered "login2_confirm"; the confirmed login
// succeeds and is followed by a notice of the new session; "ping_" is
// answered "pong_". A test pushes "logout2" itself to the device it logs out.
const base = require('./default');

const SESSION_NOTICE = 'Signed in here: the other device was signed out.';

const replies = {
  ...base.replies,
  login2: (payload, context) => {
    const confirmed = payload && typeof payload === 'object' && Number(payload.isConfirm) === 1;
    if (!confirmed) return { event: 'login2_confirm', data: base.ok() };
    const notice = { event: 'notification', data: base.ok({ type: 0, content: SESSION_NOTICE }) };
    return [].concat(base.replies.login2(payload, context), notice);
  },
  ping_: () => ({ event: 'pong_', data: base.ok() }),
};

module.exports = { ...base, replies, SESSION_NOTICE };
