'use strict';
// Round-trip benchmark of the npm socket.io-client: emit "bench", wait for
// the server's "bench_reply", N times in a row. Prints one JSON line.
//   node bench/client_bench.js --url http://127.0.0.1:PORT --n 20000 --size 200
const { io } = require('socket.io-client');

function arg(name, fallback) {
  const at = process.argv.indexOf(`--${name}`);
  return at >= 0 ? process.argv[at + 1] : fallback;
}

const url = arg('url');
const n = Number(arg('n', 20000));
const size = Number(arg('size', 200));
if (!url || !(n > 0)) {
  console.error('usage: client_bench.js --url URL [--n N] [--size BYTES]');
  process.exit(2);
}

// An object whose JSON text is `size` bytes long.
function payload(seq) {
  const base = { uid: 'u0123456789', seq, pad: '' };
  const fill = Math.max(0, size - JSON.stringify(base).length);
  base.pad = 'x'.repeat(fill);
  return base;
}

const socket = io(url, { transports: ['websocket'], reconnection: false });
socket.on('connect_error', (error) => {
  console.error(`connect_error: ${error.message}`);
  process.exit(1);
});
socket.on('connect', () => {
  let done = 0;
  const cpuStart = process.cpuUsage();
  const start = process.hrtime.bigint();
  socket.on('bench_reply', () => {
    if (++done < n) {
      socket.emit('bench', payload(done));
      return;
    }
    const seconds = Number(process.hrtime.bigint() - start) / 1e9;
    const cpu = process.cpuUsage(cpuStart);
    console.log(JSON.stringify({
      round_trips: n,
      seconds,
      round_trips_per_s: n / seconds,
      cpu_us_per_round_trip: (cpu.user + cpu.system) / n,
    }));
    socket.close();
    process.exit(0);
  });
  socket.emit('bench', payload(0));
});
