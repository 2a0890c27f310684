'use strict';
// The strict check of client requests: every event a client sends must be a
// request of the client's catalogue (written by `carbattle --dump-catalogue`
// from the client's own message declarations), with exactly its keys, in its
// order, each of its JSON type ("string" keys may be null; a key with a
// "value" must carry that value).

const fs = require('fs');

const TYPE_CHECKS = {
  string: (value) => typeof value === 'string',
  integer: (value) => Number.isInteger(value),
  number: (value) => typeof value === 'number' && Number.isFinite(value),
  boolean: (value) => typeof value === 'boolean',
};

function describe(value) {
  if (value === null) return 'null';
  if (Array.isArray(value)) return 'array';
  if (Number.isInteger(value)) return 'integer';
  return typeof value;
}

class Catalogue {
  // `description` is the parsed catalogue file: {messages: [{class, event, keys: [{name, type, nullable?, value?}]}]}.
  constructor(description) {
    if (!description || !Array.isArray(description.messages)) throw new Error('catalogue: "messages" must be a list');
    this.byEvent = new Map();
    for (const message of description.messages) {
      if (!message || typeof message.event !== 'string' || !Array.isArray(message.keys)) {
        throw new Error('catalogue: every message needs an "event" and a list of "keys"');
      }
      for (const key of message.keys) {
        if (!key || typeof key.name !== 'string' || !(key.type in TYPE_CHECKS)) {
          throw new Error(`catalogue: a key of "${message.event}" has no name or an unknown type`);
        }
      }
      if (this.byEvent.has(message.event)) throw new Error(`catalogue: "${message.event}" is declared twice`);
      this.byEvent.set(message.event, message);
    }
  }

  static load(file) {
    let parsed;
    try {
      parsed = JSON.parse(fs.readFileSync(file, 'utf8'));
    } catch (error) {
      throw new Error(`catalogue ${file}: ${error.message}`);
    }
    return new Catalogue(parsed);
  }

  // What is wrong with one request, as a list of texts (empty: it is right).
  check(event, data, argumentCount = 1) {
    const message = this.byEvent.get(event);
    if (!message) return [`unknown event "${event}"`];
    const problems = [];
    if (argumentCount !== 1) problems.push(`${argumentCount} arguments, not one payload`);
    if (data === null || typeof data !== 'object' || Array.isArray(data)) {
      problems.push(`the payload is ${describe(data)}, not an object`);
      return problems;
    }
    const has = (name) => Object.prototype.hasOwnProperty.call(data, name);
    const expected = message.keys.map((key) => key.name);
    const actual = Object.keys(data);
    for (const name of expected) if (!has(name)) problems.push(`missing key "${name}"`);
    for (const name of actual) if (!expected.includes(name)) problems.push(`unknown key "${name}"`);
    const shared = actual.filter((name) => expected.includes(name));
    const inOrder = expected.filter(has);
    if (shared.join('\u0000') !== inOrder.join('\u0000')) {
      problems.push(`keys in the order ${JSON.stringify(shared)}, not ${JSON.stringify(inOrder)}`);
    }
    for (const key of message.keys) {
      if (!has(key.name)) continue;
      const value = data[key.name];
      if (value === null && key.nullable) continue;
      if (!TYPE_CHECKS[key.type](value)) {
        problems.push(`"${key.name}" is ${describe(value)}, not ${key.type}`);
      } else if ('value' in key && value !== key.value) {
        problems.push(`"${key.name}" is ${JSON.stringify(value)}, not ${JSON.stringify(key.value)}`);
      }
    }
    return problems;
  }
}

module.exports = { Catalogue };
