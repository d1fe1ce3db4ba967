#!/usr/bin/python3
"""The test suite's FTP server on loopback: pyftpdlib on a free port, with the
misbehaviours the client must survive. Prints the port on its first line."""
import argparse
import os
import sys

from pyftpdlib.authorizers import DummyAuthorizer
from pyftpdlib.handlers import FTPHandler, TLS_FTPHandler
from pyftpdlib.servers import FTPServer

parser = argparse.ArgumentParser()
parser.add_argument("root")
parser.add_argument("--user", default="lecteur")
parser.add_argument("--password", default="secret")
parser.add_argument("--cut", help="the first download of this file stops half-way and the connection drops")
parser.add_argument("--stall", help="a download of this file never sends a byte")
parser.add_argument("--tls", help="certificate and key (one PEM file): TLS required")
args = parser.parse_args()

cut_done = []


class Producer:
    """Hands out the first half of a file, then drops the whole session."""

    def __init__(self, handler, data):
        self.handler, self.data = handler, data

    def more(self):
        if self.data:
            data, self.data = self.data, b""
            return data
        self.handler.close()
        return b""


class Handler(TLS_FTPHandler if args.tls else FTPHandler):
    def ftp_RETR(self, file):
        name = os.path.basename(file)
        if name == args.stall:
            self.respond("150 File status okay. About to open data connection.")
            return None
        if name == args.cut and not cut_done:
            cut_done.append(name)
            with open(file, "rb") as f:
                data = f.read()
            self.respond("150 File status okay. About to open data connection.")
            self.push_dtp_data(Producer(self, data[: len(data) // 2]), isproducer=True, cmd="RETR")
            return None
        return super().ftp_RETR(file)


authorizer = DummyAuthorizer()
authorizer.add_user(args.user, args.password, args.root, perm="elr")
Handler.authorizer = authorizer
if args.tls:
    Handler.certfile = args.tls
    Handler.tls_control_required = True
    Handler.tls_data_required = True
server = FTPServer(("127.0.0.1", 0), Handler)
print(server.socket.getsockname()[1], flush=True)
server.serve_forever(handle_exit=True)
