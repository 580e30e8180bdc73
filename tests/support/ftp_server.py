"""A small FTP server on the loopback for the tests of the version check.

Serves one folder to one user, on a port the system picks, and prints
"port N" once it listens. Every command it receives is printed as
"cmd NAME" (the name only, never an argument, so no password shows). It ends
by itself after --lifetime seconds, so that a test that dies never leaves it
behind.

--cut-after N drops every download's data connection after N bytes, as a
line that breaks in the middle of a transfer.

--after-download says what follows a download whose bytes all went out:
"confirm" (226 Transfer complete, as a sound server does), "refuse" (451, a
server that failed to read its own file to the end) or "hang-up" (the control
connection closes without a word).
"""

import argparse
import os
import sys
import threading

from pyftpdlib.authorizers import DummyAuthorizer
from pyftpdlib.handlers import DTPHandler, FTPHandler
from pyftpdlib.servers import FTPServer
import logging


def main():
    parser = argparse.ArgumentParser()
    parser.add_argument("--root", required=True)
    parser.add_argument("--user", required=True)
    parser.add_argument("--password", required=True)
    parser.add_argument("--cut-after", type=int, default=-1)
    parser.add_argument("--after-download", choices=["confirm", "refuse", "hang-up"], default="confirm")
    parser.add_argument("--lifetime", type=float, default=60.0)
    args = parser.parse_args()

    logging.basicConfig(level=logging.CRITICAL)

    authorizer = DummyAuthorizer()
    authorizer.add_user(args.user, args.password, args.root, perm="elr")

    class TestDTPHandler(DTPHandler):
        def send(self, data):
            if args.cut_after < 0:
                return super().send(data)
            room = args.cut_after - self.tot_bytes_sent
            if room <= 0:
                raise ConnectionResetError("cut by the test")
            return super().send(data[:room])

        def close(self):
            confirmed = self._resp is not None and self._resp[0].startswith("226")
            if not confirmed or args.after_download == "confirm":
                return super().close()
            if args.after_download == "refuse":
                self._resp = ("451 Local error in processing.", self._resp[1])
                return super().close()
            self._resp = None
            channel = self.cmd_channel
            super().close()
            channel.close()

    class Handler(FTPHandler):
        def pre_process_command(self, line, cmd, arg):
            print("cmd", cmd, flush=True)
            return super().pre_process_command(line, cmd, arg)

    Handler.authorizer = authorizer
    Handler.banner = "test server ready"
    Handler.use_sendfile = False
    Handler.auth_failed_timeout = 0
    Handler.dtp_handler = TestDTPHandler

    server = FTPServer(("127.0.0.1", 0), Handler)
    print("port", server.address[1], flush=True)

    timer = threading.Timer(args.lifetime, lambda: os._exit(0))
    timer.daemon = True
    timer.start()
    server.serve_forever(handle_exit=False)


if __name__ == "__main__":
    sys.exit(main())
