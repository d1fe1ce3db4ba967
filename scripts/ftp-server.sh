#!/usr/bin/env bash
# Serves a folder of update articles (default: the sample's) on ftp://127.0.0.1:2121
# for user "lecteur", password "essai"; Ctrl+C ends it.
exec /usr/bin/python3 -c "import sys; from pyftpdlib.authorizers import DummyAuthorizer as A; from pyftpdlib.handlers import FTPHandler as H; from pyftpdlib.servers import FTPServer as S; a=A(); a.add_user('lecteur','essai',sys.argv[1],perm='elr'); H.authorizer=a; S(('127.0.0.1',2121),H).serve_forever()" "${1:-build/sample/updates}"
