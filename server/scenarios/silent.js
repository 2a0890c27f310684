'use strict';
// A scenario that answers nothing: for tests that only read what a client sent.
module.exports = { replies: {} };
