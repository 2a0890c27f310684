'use strict';
// Command-line options of the stand-in server.

const USAGE = `usage: node main.js [options]
  --port N             port to listen on (0: a free one, the default)
  --host H             address to listen on (default 127.0.0.1)
  --scenario NAME|PATH scenario module (default "default", from scenarios/)
  --static DIR         folder served under /static/ (default server/static)
  --path P             Socket.IO handler path (default /socket.io/)
  --ping-interval MS   Engine.IO ping interval (default 25000)
  --ping-timeout MS    Engine.IO ping timeout (default 20000)
  --tls-cert FILE      serve https/wss with this certificate (PEM) ...
  --tls-key FILE       ... and this key (PEM)
  --port-file FILE     also write the port to this file
  --catalogue FILE     check every client event against this request catalogue
                       (carbattle --dump-catalogue FILE writes it)
  --violations-file FILE  also append each violation of the catalogue to FILE (JSON lines)
  --verbose            log every event to stderr
  --no-event-log       keep no log of client events (GET /control/received
                       stays empty; for benchmarks)
Prints "LISTENING <port>" on stdout once it accepts connections.`;

function parseArgs(argv) {
  const options = {
    port: 0,
    host: '127.0.0.1',
    scenario: 'default',
    staticDir: null,
    path: '/socket.io/',
    pingInterval: 25000,
    pingTimeout: 20000,
    tlsCert: null,
    tlsKey: null,
    portFile: null,
    catalogue: null,
    violationsFile: null,
    verbose: false,
    eventLog: true,
  };
  const numbers = { '--port': 'port', '--ping-interval': 'pingInterval', '--ping-timeout': 'pingTimeout' };
  const texts = {
    '--host': 'host', '--scenario': 'scenario', '--static': 'staticDir', '--path': 'path',
    '--tls-cert': 'tlsCert', '--tls-key': 'tlsKey', '--port-file': 'portFile',
    '--catalogue': 'catalogue', '--violations-file': 'violationsFile',
  };
  for (let i = 0; i < argv.length; ++i) {
    const arg = argv[i];
    if (arg === '--verbose') {
      options.verbose = true;
    } else if (arg === '--no-event-log') {
      options.eventLog = false;
    } else if (arg === '--help' || arg === '-h') {
      console.log(USAGE);
      process.exit(0);
    } else if (arg in numbers || arg in texts) {
      const value = argv[++i];
      if (value === undefined) throw new Error(`${arg} needs a value`);
      if (arg in numbers) {
        const n = Number(value);
        if (!Number.isInteger(n) || n < 0) throw new Error(`${arg} needs a non-negative integer`);
        options[numbers[arg]] = n;
      } else {
        options[texts[arg]] = value;
      }
    } else {
      throw new Error(`unknown option ${arg}\n${USAGE}`);
    }
  }
  if (Boolean(options.tlsCert) !== Boolean(options.tlsKey)) throw new Error('--tls-cert and --tls-key go together');
  return options;
}

module.exports = { parseArgs };
