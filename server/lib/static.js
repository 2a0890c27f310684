'use strict';
// Files of the static folder (asset bundles, car_profile.json) over HTTP.
const fs = require('fs');
const path = require('path');

const TYPES = { '.json': 'application/json', '.txt': 'text/plain', '.png': 'image/png', '.jpg': 'image/jpeg' };

function serveStatic(root, relative, req, res) {
  const notFound = () => {
    res.writeHead(404, { 'Content-Type': 'text/plain' });
    res.end('not found');
  };
  if (req.method !== 'GET' && req.method !== 'HEAD') return notFound();
  let decoded;
  try {
    decoded = decodeURIComponent(relative);
  } catch (error) {
    return notFound();
  }
  const file = path.resolve(root, decoded);
  // Nothing outside the static folder, whatever the request path says.
  if (file !== root && !file.startsWith(root + path.sep)) return notFound();
  fs.stat(file, (error, stat) => {
    if (error || !stat.isFile()) return notFound();
    res.writeHead(200, {
      'Content-Type': TYPES[path.extname(file)] || 'application/octet-stream',
      'Content-Length': stat.size,
    });
    if (req.method === 'HEAD') return res.end();
    fs.createReadStream(file).pipe(res);
  });
}

module.exports = { serveStatic };
