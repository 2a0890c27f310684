'use strict';
// The stand-in game server: Socket.IO (npm socket.io 4), static files under
// /static/ and a control channel under /control/, all on one loopback port.
// Tests and the default run start it with --port 0 and read the port from the
// "LISTENING <port>" line on stdout.
//
// Control channel (HTTP, JSON bodies and answers):
//   GET  /control/status                   port, connected clients, received count, unsent packets
//   POST /control/rules     {on, replies:[{event, data}|{event, echo:true}], once?}
//                           (shorthand: {on, event, data, once?} for one reply)
//   POST /control/reset     {received?: true}  drop every rule (and the log)
//   GET  /control/received?since=N         client events in arrival order
//   GET  /control/violations               client events off the request catalogue
//                           (with --catalogue): [{seq, sid, event, problems, data}]
//   POST /control/violations/clear         forget them
//   GET  /control/static                   requests for static files, in order: [{method, path}]
//   POST /control/push      {event, data?, sid?} | {raw: "frame", sid?} | {binary: bytes, sid?}
//   POST /control/scenario  {call, sid?, ...}  the scenario's control call `call`
//                           (its export control[call](body, context)) for each
//                           connection; its replies go to that connection
//   POST /control/disconnect {mode, sid?}  mode: "deliberate" (Socket.IO "41"),
//                           "close" (WebSocket close, no "41"), "kill" (drop TCP),
//                           "silence" (stop writing to the client: no pings)
//   POST /control/quit                     exit the process
// Without "sid", push and disconnect act on every connected client.
//
// Replies: a client event is answered by the scripted rules, else by the
// scenario's handler of that event; a new connection gets what the scenario's
// onConnect(context) returns (the default scenario asks a client that presents
// an earlier "session" to log in again with "relogin2"); a closed one is
// reported to its onDisconnect(context).
//
// Strict check: with --catalogue FILE every client event is checked against
// the client's request catalogue (event name, keys, key order, JSON types); a
// violation is written to stderr, kept for /control/violations and, with
// --violations-file, appended to that file. The event is still answered.

const fs = require('fs');
const http = require('http');
const https = require('https');
const path = require('path');
const { Server } = require('socket.io');
const { parseArgs } = require('./lib/args');
const { Catalogue } = require('./lib/catalogue');
const { Script } = require('./lib/script');
const { serveStatic } = require('./lib/static');

function loadScenario(name) {
  const file = name.includes('/') || name.endsWith('.js') ? path.resolve(name) : path.join(__dirname, 'scenarios', `${name}.js`);
  return require(file);
}

// What this server's own log lines show of a message: the value of every
// key that ends in "token" (any case: the login, push, purchase and access
// tokens) and of "deviceId" (the login token is its hash) as "***", in
// nested objects and lists too. What tests read over the control channel
// stays whole.
const SECRET_KEY = /token$|^deviceId$/i;
function redacted(value) {
  if (Array.isArray(value)) return value.map(redacted);
  if (!value || typeof value !== 'object') return value;
  const shown = {};
  for (const [key, item] of Object.entries(value)) {
    shown[key] = SECRET_KEY.test(key) && item !== null && item !== undefined ? '***' : redacted(item);
  }
  return shown;
}

function readBody(req, limit = 16 << 20) {
  return new Promise((resolve, reject) => {
    const chunks = [];
    let size = 0;
    req.on('data', (chunk) => {
      size += chunk.length;
      if (size > limit) {
        reject(new Error('body too large'));
        req.destroy();
      } else {
        chunks.push(chunk);
      }
    });
    req.on('end', () => {
      const text = Buffer.concat(chunks).toString('utf8');
      if (text === '') return resolve({});
      try {
        resolve(JSON.parse(text));
      } catch (error) {
        reject(new Error('body is not JSON'));
      }
    });
    req.on('error', reject);
  });
}

function sendJson(res, status, value) {
  const body = JSON.stringify(value);
  res.writeHead(status, { 'Content-Type': 'application/json', 'Content-Length': Buffer.byteLength(body) });
  res.end(body);
}

function main() {
  const options = parseArgs(process.argv.slice(2));
  const staticDir = path.resolve(options.staticDir || path.join(__dirname, 'static'));
  const scenario = loadScenario(options.scenario);
  const script = new Script(scenario);
  const log = options.verbose ? (...args) => console.error('[stand-in]', ...args) : () => {};
  const scheme = options.tlsCert ? 'https' : 'http';
  const catalogue = options.catalogue ? Catalogue.load(options.catalogue) : null;
  const violations = [];
  const staticRequests = [];

  // Checks one client event against the catalogue and keeps what is wrong.
  const checkRequest = (entry, argumentCount) => {
    if (!catalogue) return;
    const problems = catalogue.check(entry.event, entry.data, argumentCount);
    if (problems.length === 0) return;
    const violation = { seq: entry.seq, sid: entry.sid, event: entry.event, problems, data: entry.data };
    violations.push(violation);
    const line = JSON.stringify({ ...violation, data: redacted(entry.data) });
    console.error(`stand-in server: request off the catalogue: ${line}`);
    if (!options.violationsFile) return;
    try {
      fs.appendFileSync(options.violationsFile, `${line}\n`);
    } catch (error) {
      console.error(`stand-in server: cannot write ${options.violationsFile}: ${error.message}`);
    }
  };

  let io = null;
  const clients = () => [...io.of('/').sockets.values()];
  const targets = (sid) => clients().filter((socket) => sid === undefined || socket.id === sid);
  const wsOf = (socket) => socket.conn && socket.conn.transport && socket.conn.transport.socket;

  // Sends resolved replies ({event, data, hasData, delayMs, toSid}) in order,
  // each to the asker or to the connection it names; a delayed one, or one
  // for a connection that is gone, is dropped.
  const emitReplies = (asker, replies) => {
    for (const reply of replies) {
      const socket = reply.toSid === undefined ? asker : io.of('/').sockets.get(reply.toSid);
      if (!socket) continue;
      const send = () => {
        if (!socket.connected) return;
        log('->', reply.event, JSON.stringify(redacted(reply.data)));
        if (reply.hasData) socket.emit(reply.event, reply.data);
        else socket.emit(reply.event);
      };
      if (reply.delayMs > 0) setTimeout(send, reply.delayMs);
      else send();
    }
  };

  // The scenario's onConnect(context) answer: one reply, a list, or none.
  const resolveReplies = (result) => {
    const list = result == null ? [] : Array.isArray(result) ? result : [result];
    return list
      .filter((reply) => reply && typeof reply.event === 'string')
      .map((reply) => ({ event: reply.event, data: reply.data, hasData: 'data' in reply, delayMs: Number(reply.delayMs) || 0 }));
  };
  const connectReplies = (context) => {
    if (typeof scenario.onConnect !== 'function') return [];
    try {
      return resolveReplies(scenario.onConnect(context));
    } catch (error) {
      console.error(`stand-in server: onConnect failed: ${error.message}`);
      return [];
    }
  };
  const contexts = new Map();  // socket id → the connection's scenario context

  const control = {
    'GET /control/status': () => ({
      port: server.address().port,
      clients: clients().map((socket) => ({ sid: socket.id, query: socket.handshake.query })),
      received: script.received.length,
      // Packets not yet handed to the network (a socket's write buffer, or a
      // write still in flight), so a caller can wait for every reply.
      unsent: clients().reduce((n, socket) => {
        const conn = socket.conn;
        if (!conn) return n;
        return n + conn.writeBuffer.length + (conn.transport && !conn.transport.writable ? 1 : 0);
      }, 0),
    }),
    'POST /control/rules': (body) => {
      const replies = body.replies !== undefined ? body.replies : [{ event: body.event, data: body.data }];
      script.setRule(body.on, replies, Boolean(body.once));
      return { ok: true };
    },
    'POST /control/reset': (body) => {
      script.clearRules();
      if (body.received) script.received.length = 0;
      return { ok: true };
    },
    'GET /control/received': (body, url) => {
      const since = Number(url.searchParams.get('since')) || 0;
      return { events: script.received.slice(since) };
    },
    'GET /control/static': () => ({ requests: staticRequests }),
    'GET /control/violations': () => ({ checked: catalogue !== null, violations }),
    'POST /control/violations/clear': () => {
      violations.length = 0;
      return { ok: true };
    },
    'POST /control/push': (body) => {
      const sockets = targets(body.sid);
      for (const socket of sockets) {
        if (typeof body.raw === 'string') {
          const ws = wsOf(socket);
          if (ws) ws.send(body.raw);
        } else if (body.binary !== undefined) {
          const ws = wsOf(socket);
          if (ws) ws.send(Buffer.alloc(Number(body.binary) || 1));
        } else if (typeof body.event === 'string') {
          if ('data' in body) socket.emit(body.event, body.data);
          else socket.emit(body.event);
        } else {
          throw new Error('push needs "event", "raw" or "binary"');
        }
      }
      return { sent: sockets.length };
    },
    'POST /control/scenario': (body) => {
      const calls = scenario.control || {};
      const call = typeof body.call === 'string' && Object.prototype.hasOwnProperty.call(calls, body.call)
        ? calls[body.call] : null;
      if (typeof call !== 'function') throw new Error(`the scenario has no control call "${body.call}"`);
      let sent = 0;
      for (const socket of targets(body.sid)) {
        const context = contexts.get(socket.id);
        if (!context) continue;
        const replies = resolveReplies(call(body, context));
        emitReplies(socket, replies);
        sent += replies.length;
      }
      return { sent };
    },
    'POST /control/disconnect': (body) => {
      const sockets = targets(body.sid);
      const mode = body.mode || 'deliberate';
      for (const socket of sockets) {
        const ws = wsOf(socket);
        if (mode === 'deliberate') socket.disconnect(true);
        else if (mode === 'close') socket.conn.close();
        else if (mode === 'kill') ws ? ws.terminate() : socket.conn.close();
        else if (mode === 'silence') ws && ws._socket && ws._socket.cork();
        else throw new Error(`unknown mode ${mode}`);
      }
      return { affected: sockets.length };
    },
    'POST /control/quit': () => {
      setImmediate(() => process.exit(0));
      return { ok: true };
    },
  };

  async function onRequest(req, res) {
    const url = new URL(req.url, 'http://localhost');
    if (url.pathname.startsWith('/control/')) {
      const handler = control[`${req.method} ${url.pathname}`];
      if (!handler) return sendJson(res, 404, { error: 'no such control call' });
      try {
        const body = req.method === 'POST' ? await readBody(req) : {};
        return sendJson(res, 200, handler(body, url));
      } catch (error) {
        return sendJson(res, 400, { error: error.message });
      }
    }
    if (url.pathname.startsWith('/static/')) {
      staticRequests.push({ method: req.method, path: url.pathname.slice('/static/'.length) });
      return serveStatic(staticDir, url.pathname.slice('/static/'.length), req, res);
    }
    // Socket.IO answers its own path before this handler is reached.
    res.writeHead(404, { 'Content-Type': 'text/plain' });
    res.end('not found');
  }

  const server = options.tlsCert
    ? https.createServer({ cert: fs.readFileSync(options.tlsCert), key: fs.readFileSync(options.tlsKey) }, onRequest)
    : http.createServer(onRequest);

  io = new Server(server, {
    path: options.path,
    pingInterval: options.pingInterval,
    pingTimeout: options.pingTimeout,
    maxHttpBufferSize: 16 << 20,
    serveClient: false,
  });

  io.on('connection', (socket) => {
    log('connect', socket.id, JSON.stringify(redacted(socket.handshake.query)));
    const host = socket.handshake.headers.host || `127.0.0.1:${server.address().port}`;
    const context = {
      baseUrl: `${scheme}://${host}`,
      staticDir,
      sid: socket.id,
      query: socket.handshake.query,
      state: {},  // per-connection scratch space for the scenario
    };
    contexts.set(socket.id, context);
    socket.onAny((event, ...args) => {
      const data = args[0];
      // With the event log off nothing is kept; a request is still checked.
      const entry = options.eventLog
        ? script.record(socket.id, event, data)
        : { seq: -1, sid: socket.id, event, data, time: Date.now() };
      checkRequest(entry, args.length);
      log('<-', event, JSON.stringify(redacted(data)));
      emitReplies(socket, script.repliesFor(event, data, context));
    });
    // What the scenario says unasked to a new connection (for example the
    // re-login request to a client that presents an earlier session).
    emitReplies(socket, connectReplies(context));
    socket.on('disconnect', (reason) => {
      log('disconnect', socket.id, reason);
      contexts.delete(socket.id);
      if (typeof scenario.onDisconnect !== 'function') return;
      try {
        scenario.onDisconnect(context);
      } catch (error) {
        console.error(`stand-in server: onDisconnect failed: ${error.message}`);
      }
    });
  });

  process.on('SIGTERM', () => process.exit(0));
  process.on('SIGINT', () => process.exit(0));

  server.listen(options.port, options.host, () => {
    const port = server.address().port;
    if (options.portFile) fs.writeFileSync(options.portFile, `${port}\n`);
    process.stdout.write(`LISTENING ${port}\n`);
  });
}

try {
  main();
} catch (error) {
  console.error(`stand-in server: ${error.message}`);
  process.exit(2);
}
