#!/usr/bin/env python3
"""A hostile site on 127.0.0.1 for the web strip tests.

Serves DIR like http.server, except the upper strip's page: for
/tool_pc.html it answers as the attack named in ROW_FILE says, with
ATTACK.html from DIR or with one of the answers below. /report?... is what
the pages tell the test; it is only logged. /to-file redirects to a local
file, once a row; /after-lower answers once the lower strip's page has been
served in this row; /flood is a WebSocket that the server floods. Every request is logged on
standard error as http.server does.

usage: server.py PORT DIR ROW_FILE
"""
import base64
import hashlib
import http.server
import sys
import threading

PORT, ROOT, ROW_FILE = int(sys.argv[1]), sys.argv[2], sys.argv[3]
# Rows whose page is not named after them.
ROW_PAGES = {"plain": "tool_pc", "kill-9": "tool_pc", "context-menu": "paste"}
# The flood: a binary message of 64 KB, sent without end on every socket.
FLOOD = b"\x82\x7f" + (1 << 16).to_bytes(8, "big") + bytes(1 << 16)
never = threading.Event()
lower_served = threading.Condition()
lower_served_in = {}  # the row in which the lower strip's page was served
left_for_file = {}  # the row in which /to-file has redirected


def row():
    try:
        with open(ROW_FILE, encoding="utf-8") as f:
            return f.read().strip()
    except OSError:
        return ""


class Handler(http.server.SimpleHTTPRequestHandler):
    protocol_version = "HTTP/1.1"

    def __init__(self, *args, **kwargs):
        super().__init__(*args, directory=ROOT, **kwargs)

    def do_GET(self):
        path = self.path.split("?", 1)[0]
        if path == "/report":
            self.answer(204)
            return
        if path == "/flood":
            self.flood()
            return
        if path == "/to-file":
            if left_for_file.get("row") == row():
                self.answer(204)  # once a row: the page asked for again stays
                return
            left_for_file["row"] = row()
            self.answer(302, [("Location", "file:///etc/passwd")])
            return
        if path == "/after-lower":
            attack = row()
            with lower_served:
                lower_served.wait_for(lambda: lower_served_in.get("row") == attack, 60)
            self.answer(204)
            return
        if path == "/qqqun.html":
            with lower_served:
                lower_served_in["row"] = row()
                lower_served.notify_all()
        if path == "/tool_pc.html":
            attack = row()
            if attack == "redirect-file":
                self.answer(302, [("Location", "file:///etc/passwd")])
                return
            if attack == "redirect-data":
                self.answer(302, [("Location", "data:text/html,<h1>data</h1>")])
                return
            if attack == "password":
                self.answer(401, [("WWW-Authenticate", 'Basic realm="strip"')], b"401")
                return
            if attack == "no-answer":
                never.wait()
                return
            if attack == "octet-stream":
                self.answer(200, [("Content-Type", "application/octet-stream")], bytes(4096))
                return
            self.path = "/" + ROW_PAGES.get(attack or "plain", attack) + ".html"
        super().do_GET()

    def flood(self):
        key = self.headers.get("Sec-WebSocket-Key", "") + "258EAFA5-E914-47DA-95CA-C5AB0DC11B85"
        accept = base64.b64encode(hashlib.sha1(key.encode()).digest()).decode()
        self.send_response(101)
        self.send_header("Upgrade", "websocket")
        self.send_header("Connection", "Upgrade")
        self.send_header("Sec-WebSocket-Accept", accept)
        super().end_headers()
        self.close_connection = True
        try:
            while True:
                self.wfile.write(FLOOD)
        except OSError:
            pass

    def answer(self, status, headers=(), body=b""):
        self.send_response(status)
        for name, value in headers:
            self.send_header(name, value)
        self.send_header("Content-Length", str(len(body)))
        self.end_headers()
        self.wfile.write(body)

    def end_headers(self):
        self.send_header("Cache-Control", "no-store")
        super().end_headers()


server = http.server.ThreadingHTTPServer(("127.0.0.1", PORT), Handler)
server.daemon_threads = True
print(f"Serving HTTP on 127.0.0.1 port {server.server_address[1]}", flush=True)
server.serve_forever()
