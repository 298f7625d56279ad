#!/usr/bin/env python3
"""A local stand-in for the remote configuration and the web time service, on 127.0.0.1.

    tools/serve_remote_config.py [--port 8765] [--config FILE] [--fail]

GET /config.json answers the configuration file (default tools/remote-config.json);
GET /api/json/utc/now answers {"currentDateTime": "<UTC now>"}. With --fail every request
gets a 503, so the game's failure path (defaults, adverts still started) can be tried.
Point the game at it with a settings file:
    {"remoteConfig.url": "http://127.0.0.1:8765/config.json", "webTime.host": "http://127.0.0.1:8765"}
"""
import argparse
import datetime
import http.server
import json
import os

HERE = os.path.dirname(os.path.abspath(__file__))


def main():
    parser = argparse.ArgumentParser()
    parser.add_argument("--port", type=int, default=8765)
    parser.add_argument("--config", default=os.path.join(HERE, "remote-config.json"))
    parser.add_argument("--fail", action="store_true")
    args = parser.parse_args()

    class Handler(http.server.BaseHTTPRequestHandler):
        def do_GET(self):
            if args.fail:
                return self.answer(503, b"down")
            if self.path == "/config.json":
                with open(args.config, "rb") as f:
                    return self.answer(200, f.read())
            if self.path == "/api/json/utc/now":
                now = datetime.datetime.now(datetime.timezone.utc).strftime("%Y-%m-%dT%H:%MZ")
                return self.answer(200, json.dumps({"currentDateTime": now}).encode())
            self.answer(404, b"not here")

        def answer(self, status, body):
            self.send_response(status)
            self.send_header("Content-Type", "application/json")
            self.send_header("Content-Length", str(len(body)))
            self.end_headers()
            self.wfile.write(body)

    server = http.server.HTTPServer(("127.0.0.1", args.port), Handler)
    print(f"serving on http://127.0.0.1:{args.port}", flush=True)
    server.serve_forever()


if __name__ == "__main__":
    main()
