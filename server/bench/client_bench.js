'use strict';
// Round-trip benchmark of the npm socket.io-client: emit "bench", wait for
// the server's "bench_reply", N times in a row (or for a given time). Prints
// one JSON line: round trips, seconds, rate, CPU and context switches per
// round trip of this process.
//   node bench/client_bench.js --url http://127.0.0.1:PORT --n 20000 --size 200
//   ... --warmup W                        W unmeasured round trips first (JIT warm-up)
//   ... --seconds S --start-at EPOCH_MS   run for S seconds from that moment
//                                         (several clients started together)
//   ... --serve                           after the warm-up, one run of K round
//                                         trips for each line "run K" read from
//                                         stdin (one connection for all of them),
//                                         until "quit" or the end of stdin
const { io } = require('socket.io-client');

function arg(name, fallback) {
  const at = process.argv.indexOf(`--${name}`);
  return at >= 0 ? process.argv[at + 1] : fallback;
}

const url = arg('url');
const n = Number(arg('n', 20000));
const size = Number(arg('size', 200));
const seconds = Number(arg('seconds', 0));
const startAt = Number(arg('start-at', 0));
const warmup = Number(arg('warmup', 0));
const serve = process.argv.includes('--serve');
if (!url || !(n > 0) || !(seconds >= 0)) {
  console.error('usage: client_bench.js --url URL [--n N] [--size BYTES] [--seconds S --start-at EPOCH_MS]');
  process.exit(2);
}

// An object whose JSON text is `size` bytes long.
function payload(seq) {
  const base = { uid: 'u0123456789', seq, pad: '' };
  const fill = Math.max(0, size - JSON.stringify(base).length);
  base.pad = 'x'.repeat(fill);
  return base;
}

function switches() {
  const usage = process.resourceUsage();
  return usage.voluntaryContextSwitches + usage.involuntaryContextSwitches;
}

const socket = io(url, { transports: ['websocket'], reconnection: false });
socket.on('connect_error', (error) => {
  console.error(`connect_error: ${error.message}`);
  process.exit(1);
});
socket.on('connect', () => {
  if (warmup > 0) warm(0);
  else begin();
});

function begin() {
  if (serve) serveCommands();
  else setTimeout(() => run(n, finish), Math.max(0, startAt - Date.now()));
}

function finish() {
  socket.close();
  process.exit(0);
}

// "READY" once connected and warm, then a result line per "run K".
function serveCommands() {
  const lines = require('readline').createInterface({ input: process.stdin });
  const pending = [];
  let busy = false;
  const next = () => {
    if (busy || pending.length === 0) return;
    const line = pending.shift().trim();
    const count = Number(line.split(' ')[1]);
    if (line === 'quit') return finish();
    if (!line.startsWith('run ') || !(count > 0)) {
      console.error(`unknown command: ${line}`);
      return finish();
    }
    busy = true;
    run(count, () => {
      busy = false;
      next();
    });
  };
  lines.on('line', (line) => {
    pending.push(line);
    next();
  });
  lines.on('close', () => {
    pending.push('quit');
    next();
  });
  console.log('READY');
}

function warm(done) {
  if (done === warmup) {
    socket.off('bench_reply');
    begin();
    return;
  }
  socket.once('bench_reply', () => warm(done + 1));
  socket.emit('bench', payload(done));
}

function run(count, then) {
  let done = 0;
  const cpuStart = process.cpuUsage();
  const switchesStart = switches();
  const start = process.hrtime.bigint();
  const endAt = seconds > 0 ? start + BigInt(Math.round(seconds * 1e9)) : 0n;
  socket.on('bench_reply', () => {
    ++done;
    const more = endAt ? process.hrtime.bigint() < endAt : done < count;
    if (more) {
      socket.emit('bench', payload(done));
      return;
    }
    const elapsed = Number(process.hrtime.bigint() - start) / 1e9;
    const cpu = process.cpuUsage(cpuStart);
    socket.off('bench_reply');
    console.log(JSON.stringify({
      round_trips: done,
      seconds: elapsed,
      round_trips_per_s: done / elapsed,
      cpu_us: cpu.user + cpu.system,
      cpu_us_per_round_trip: (cpu.user + cpu.system) / done,
      switches: switches() - switchesStart,
      switches_per_round_trip: (switches() - switchesStart) / done,
    }));
    then();
  });
  socket.emit('bench', payload(0));
}
