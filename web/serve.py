#!/usr/bin/python3
"""Serves the browser build on 127.0.0.1 with the two headers that let the page use threads
(Cross-Origin-Opener-Policy: same-origin, Cross-Origin-Embedder-Policy: require-corp), gzipped
when the browser takes it. --no-isolation leaves the headers out: the page then plays without
threads. --allow-origin ORIGIN lets pages of that origin read the files (a house-ad host for
the game's page). Prints the address once it listens."""
import argparse
import functools
import gzip
import http.server
import pathlib
import sys

TYPES = {".wasm": "application/wasm", ".js": "text/javascript", ".webmanifest": "application/manifest+json",
         ".data": "application/octet-stream", ".svg": "image/svg+xml", ".json": "application/json"}


class Handler(http.server.SimpleHTTPRequestHandler):
    isolation = True
    allow_origin = None
    zipped = {}  # path -> (modification time, gzipped bytes)

    def end_headers(self):
        if self.isolation:
            self.send_header("Cross-Origin-Opener-Policy", "same-origin")
            self.send_header("Cross-Origin-Embedder-Policy", "require-corp")
        if self.allow_origin:
            self.send_header("Access-Control-Allow-Origin", self.allow_origin)
            self.send_header("Cross-Origin-Resource-Policy", "cross-origin")
        self.send_header("Cache-Control", "no-cache")
        super().end_headers()

    def guess_type(self, path):
        return TYPES.get(pathlib.Path(path).suffix, None) or super().guess_type(path)

    def do_GET(self):
        path = pathlib.Path(self.translate_path(self.path))
        if path.is_dir():
            path = path / "index.html"
        if "gzip" not in self.headers.get("Accept-Encoding", "") or not path.is_file():
            return super().do_GET()
        stamp = path.stat().st_mtime
        cached = self.zipped.get(path)
        if not cached or cached[0] != stamp:
            cached = (stamp, gzip.compress(path.read_bytes(), 9))
            self.zipped[path] = cached
        self.send_response(200)
        self.send_header("Content-Type", self.guess_type(str(path)))
        self.send_header("Content-Encoding", "gzip")
        self.send_header("Content-Length", str(len(cached[1])))
        self.end_headers()
        self.wfile.write(cached[1])

    def log_message(self, *args):
        pass


def main():
    parser = argparse.ArgumentParser()
    parser.add_argument("--root", required=True)
    parser.add_argument("--port", type=int, default=8023)
    parser.add_argument("--no-isolation", action="store_true")
    parser.add_argument("--allow-origin")
    options = parser.parse_args()
    Handler.isolation = not options.no_isolation
    Handler.allow_origin = options.allow_origin
    handler = functools.partial(Handler, directory=options.root)
    server = http.server.ThreadingHTTPServer(("127.0.0.1", options.port), handler)
    print(f"Lumbra is served at http://127.0.0.1:{server.server_address[1]}/", flush=True)
    try:
        server.serve_forever()
    except KeyboardInterrupt:
        pass


if __name__ == "__main__":
    sys.exit(main())
