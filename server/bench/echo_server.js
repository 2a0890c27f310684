'use strict';
// The smallest Socket.IO server for the round-trip benchmark: answers every
// "bench" with "bench_reply" carrying the same payload, and nothing else (no
// rules, no event log, no control channel). Prints "LISTENING <port>".
//   node bench/echo_server.js [--port N]
const http = require('http');
const { Server } = require('socket.io');

const at = process.argv.indexOf('--port');
const port = at >= 0 ? Number(process.argv[at + 1]) : 0;

const server = http.createServer((req, res) => {
  res.writeHead(404);
  res.end();
});
const io = new Server(server, { serveClient: false });
io.on('connection', (socket) => {
  socket.on('bench', (data) => socket.emit('bench_reply', data));
});
process.on('SIGTERM', () => process.exit(0));
server.listen(port, '127.0.0.1', () => process.stdout.write(`LISTENING ${server.address().port}\n`));
