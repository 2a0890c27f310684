'use strict';
// What the server answers and what it heard: the scripted replies set over
// the control channel, the scenario's defaults, and the log of client events.
//
// A reply is {event, data} (data may be any JSON value, or absent for an event
// without argument), or {event, echo: true} to send the request's own payload
// back, with an optional delayMs and an optional toSid (the connection that
// gets it instead of the asker: a scenario's news for other room members). For a request event the server uses, in
// this order: the next one-shot reply list queued for it, the fixed rule for
// it, the scenario's handler; an empty list means "answer nothing".

class Script {
  constructor(scenario) {
    this.scenario = scenario;
    this.rules = new Map();   // event -> reply list
    this.queued = new Map();  // event -> [reply list, ...]
    this.received = [];       // {seq, sid, event, data, time}
  }

  setRule(on, replies, once) {
    if (typeof on !== 'string' || on === '') throw new Error('"on" must be an event name');
    if (!Array.isArray(replies)) throw new Error('"replies" must be a list');
    for (const reply of replies) {
      if (!reply || typeof reply.event !== 'string') throw new Error('every reply needs an "event"');
    }
    if (once) {
      if (!this.queued.has(on)) this.queued.set(on, []);
      this.queued.get(on).push(replies);
    } else {
      this.rules.set(on, replies);
    }
  }

  clearRules() {
    this.rules.clear();
    this.queued.clear();
  }

  record(sid, event, data) {
    const entry = { seq: this.received.length, sid, event, data, time: Date.now() };
    this.received.push(entry);
    return entry;
  }

  // The replies for one request, already resolved to {event, data, delayMs}.
  repliesFor(event, data, context) {
    let replies = null;
    const queue = this.queued.get(event);
    if (queue && queue.length > 0) {
      replies = queue.shift();
    } else if (this.rules.has(event)) {
      replies = this.rules.get(event);
    } else {
      const handler = this.scenario.replies && this.scenario.replies[event];
      if (typeof handler === 'function') {
        const result = handler(data, context);
        replies = result == null ? [] : Array.isArray(result) ? result : [result];
      } else {
        replies = [];
      }
    }
    return replies.map((reply) => ({
      event: reply.event,
      data: reply.echo ? data : reply.data,
      hasData: reply.echo ? data !== undefined : 'data' in reply,
      delayMs: Number(reply.delayMs) || 0,
      toSid: typeof reply.toSid === 'string' ? reply.toSid : undefined,
    }));
  }
}

module.exports = { Script };
