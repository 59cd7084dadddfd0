#!/usr/bin/python3
"""Serves the browser build on this machine only, for a while.

    serve.py --root build-web/dist [--port N] [--mount /replays=DIR] [--max-seconds S] [--port-file F]

Listens on 127.0.0.1 (never another interface), answers GET and HEAD for the files under the
root (and under each mounted folder) and nothing else: no folder listings, no hidden files, no
path that leads outside its folder. A browser that takes gzip gets the page, its script, the
WebAssembly and the packed data compressed (made once per file version and kept); every answer
carries an ETag and a Last-Modified, and a request that names the version it already has
(If-None-Match, or If-Modified-Since) gets 304 Not Modified and no body. It stops by itself after --max-seconds (default an hour), so
a server left behind by a stopped test does not stay. --port 0 takes a free port, which is
printed and, with --port-file, written to that file.
"""
import argparse
import email.utils
import gzip
import hashlib
import http.server
import os
import posixpath
import sys
import threading
import urllib.parse

TYPES = {
    ".html": "text/html; charset=utf-8",
    ".js": "text/javascript; charset=utf-8",
    ".wasm": "application/wasm",
    ".data": "application/octet-stream",
    ".png": "image/png",
    ".txt": "text/plain; charset=utf-8",
    ".replay": "text/plain; charset=utf-8",
    ".json": "application/json",
}


# Kinds worth compressing (PNG pictures are compressed already).
COMPRESSED = {".html", ".js", ".wasm", ".data", ".txt", ".replay", ".json"}


class Versions:
    """Each file's body, ETag and gzipped body, made once per version (size and change time)."""

    def __init__(self):
        self.lock = threading.Lock()
        self.kept = {}

    def get(self, file):
        st = os.stat(file)
        key = (file, st.st_size, st.st_mtime_ns)
        with self.lock:
            if key in self.kept:
                return self.kept[key]
        with open(file, "rb") as f:
            body = f.read()
        tag = hashlib.sha256(body).hexdigest()[:32]
        packed = None
        if os.path.splitext(file)[1] in COMPRESSED:
            packed = gzip.compress(body, compresslevel=9, mtime=0)
            if len(packed) >= len(body):
                packed = None
        version = (body, tag, packed, int(st.st_mtime))
        with self.lock:
            self.kept = {k: v for k, v in self.kept.items() if k[0] != file}
            self.kept[key] = version
        return version


def takes_gzip(accept_encoding):
    """Whether an Accept-Encoding header allows gzip (a q of 0 refuses it)."""
    for part in (accept_encoding or "").split(","):
        name, _, params = part.strip().partition(";")
        if name.strip().lower() not in ("gzip", "*"):
            continue
        q = params.strip()
        if q.startswith("q="):
            try:
                return float(q[2:]) > 0
            except ValueError:
                return False
        return True
    return False


def still_fresh(headers, tags, modified):
    """Whether the browser's copy is this version: If-None-Match wins over If-Modified-Since."""
    match = headers.get("If-None-Match")
    if match is not None:
        wanted = [t.strip() for t in match.split(",")]
        return "*" in wanted or any(t.removeprefix("W/") in tags for t in wanted)
    since = headers.get("If-Modified-Since")
    if since:
        try:
            return int(email.utils.parsedate_to_datetime(since).timestamp()) >= modified
        except (TypeError, ValueError, OverflowError):
            return False
    return False


def resolve(mounts, url_path):
    """The file a request path names, or None."""
    path = urllib.parse.unquote(urllib.parse.urlsplit(url_path).path)
    if "\0" in path or "\\" in path:
        return None
    path = posixpath.normpath("/" + path.lstrip("/"))
    if path == "/":
        path = "/index.html"
    for prefix, folder in mounts:
        if prefix != "/" and not (path == prefix or path.startswith(prefix + "/")):
            continue
        rest = path[len(prefix):].lstrip("/") if prefix != "/" else path.lstrip("/")
        parts = rest.split("/")
        if not rest or any(p.startswith(".") or p == "" for p in parts):
            return None
        candidate = os.path.realpath(os.path.join(folder, *parts))
        if not candidate.startswith(folder + os.sep) or not os.path.isfile(candidate):
            return None
        return candidate
    return None


def make_handler(mounts):
    versions = Versions()

    class Handler(http.server.BaseHTTPRequestHandler):
        server_version = "jinglecart-serve"
        sys_version = ""

        def do_GET(self):
            self.answer(send_body=True)

        def do_HEAD(self):
            self.answer(send_body=False)

        def answer(self, send_body):
            file = resolve(mounts, self.path)
            if file is None:
                self.send_error(404)
                return
            try:
                body, tag, packed, modified = versions.get(file)
            except OSError:
                self.send_error(404)
                return
            gzipped = packed is not None and takes_gzip(self.headers.get("Accept-Encoding"))
            # One ETag per encoding, as each is a different body; either names this version.
            etag = f'"{tag}-gz"' if gzipped else f'"{tag}"'
            tags = {f'"{tag}"', f'"{tag}-gz"'}
            if still_fresh(self.headers, tags, modified):
                self.send_response(304)
                self.send_common(etag, modified, packed is not None)
                self.end_headers()
                return
            if gzipped:
                body = packed
            self.send_response(200)
            self.send_header("Content-Type", TYPES.get(os.path.splitext(file)[1], "application/octet-stream"))
            self.send_header("Content-Length", str(len(body)))
            if gzipped:
                self.send_header("Content-Encoding", "gzip")
            self.send_common(etag, modified, packed is not None)
            self.end_headers()
            if send_body:
                self.wfile.write(body)

        def send_common(self, etag, modified, varies):
            self.send_header("ETag", etag)
            self.send_header("Last-Modified", email.utils.formatdate(modified, usegmt=True))
            # Asked again on every visit, answered with 304 when nothing changed.
            self.send_header("Cache-Control", "no-cache")
            if varies:
                self.send_header("Vary", "Accept-Encoding")
            self.send_header("X-Content-Type-Options", "nosniff")

        def log_message(self, format, *args):
            pass

    return Handler


def main():
    parser = argparse.ArgumentParser(description="Serves the browser build on 127.0.0.1.")
    parser.add_argument("--root", required=True)
    parser.add_argument("--port", type=int, default=0)
    parser.add_argument("--mount", action="append", default=[], help="/PREFIX=DIR")
    parser.add_argument("--max-seconds", type=float, default=3600)
    parser.add_argument("--port-file")
    args = parser.parse_args()
    if not (0 <= args.port <= 65535) or args.max_seconds <= 0:
        parser.error("a port 0..65535 and a positive --max-seconds, please")
    mounts = []
    for m in args.mount:
        prefix, sep, folder = m.partition("=")
        prefix = "/" + prefix.strip("/")
        if not sep or prefix == "/" or not os.path.isdir(folder):
            parser.error(f"--mount wants /PREFIX=FOLDER, not {m}")
        mounts.append((prefix, os.path.realpath(folder)))
    if not os.path.isfile(os.path.join(args.root, "index.html")):
        sys.exit(f"serve.py: no index.html in {args.root} (build it with scripts/build web)")
    mounts.append(("/", os.path.realpath(args.root)))

    server = http.server.ThreadingHTTPServer(("127.0.0.1", args.port), make_handler(mounts))
    server.daemon_threads = True
    port = server.server_address[1]
    if args.port_file:
        temp = args.port_file + ".tmp"
        with open(temp, "w") as f:
            f.write(f"{port}\n")
        os.replace(temp, args.port_file)
    print(f"serving {args.root} at http://127.0.0.1:{port}/ for at most {args.max_seconds:g} s", flush=True)
    timer = threading.Timer(args.max_seconds, server.shutdown)
    timer.daemon = True
    timer.start()
    try:
        server.serve_forever()
    except KeyboardInterrupt:
        pass
    finally:
        server.server_close()


if __name__ == "__main__":
    main()
