#!/usr/bin/python3
"""An FTP server on 127.0.0.1 for the update tests (pyftpdlib).

It listens on a port the system chooses and prints "LISTENING <port>" once
it accepts connections. Read-only account given on the command line. Faults
for the tests:
  --tls PEM          explicit FTPS, required on control and data; a
                     self-signed certificate for 127.0.0.1 is written to PEM
                     (the client is given it as the certificate to trust)
  --tls-optional     with --tls: TLS is offered, but a client may also log
                     in and transfer without it
  --endless NAME     a download of a file named NAME (put there by the test)
                     never ends: it sends bytes for as long as the client
                     takes them, and SIZE gives no size for it
  --stall-after N    every download sends N bytes, then nothing more
  --lf-listing       name listings end their lines with LF alone
"""

import argparse
import os
import sys
import warnings

from pyftpdlib.authorizers import DummyAuthorizer
from pyftpdlib.filesystems import AbstractedFS
from pyftpdlib.handlers import DTPHandler, FTPHandler
from pyftpdlib.servers import FTPServer


def write_certificate(path):
    warnings.simplefilter("ignore")
    from OpenSSL import crypto
    key = crypto.PKey()
    key.generate_key(crypto.TYPE_RSA, 2048)
    cert = crypto.X509()
    cert.get_subject().CN = "127.0.0.1"
    cert.set_serial_number(1)
    cert.gmtime_adj_notBefore(-3600)
    cert.gmtime_adj_notAfter(24 * 3600)
    cert.set_issuer(cert.get_subject())
    cert.set_pubkey(key)
    cert.add_extensions([
        crypto.X509Extension(b"subjectAltName", False, b"IP:127.0.0.1"),
        crypto.X509Extension(b"basicConstraints", True, b"CA:TRUE"),
    ])
    cert.sign(key, "sha256")
    with open(path, "wb") as out:
        out.write(crypto.dump_privatekey(crypto.FILETYPE_PEM, key))
        out.write(crypto.dump_certificate(crypto.FILETYPE_PEM, cert))


class EndlessFile:
    """A file that never ends (no fileno: it is never sent by sendfile)."""

    def __init__(self, name):
        self.name = name
        self.closed = False

    def read(self, size=-1):
        return b"\xa5" * (size if size and size > 0 else 65536)

    def seek(self, offset, whence=0):
        pass

    def close(self):
        self.closed = True


def main():
    parser = argparse.ArgumentParser()
    parser.add_argument("--root", required=True)
    parser.add_argument("--user", required=True)
    parser.add_argument("--password", required=True)
    parser.add_argument("--tls")
    parser.add_argument("--stall-after", type=int, default=-1)
    parser.add_argument("--lf-listing", action="store_true")
    parser.add_argument("--tls-optional", action="store_true")
    parser.add_argument("--endless", action="append", default=[])
    args = parser.parse_args()

    authorizer = DummyAuthorizer()
    authorizer.add_user(args.user, args.password, args.root, perm="elr")

    if args.tls:
        from pyftpdlib.handlers import TLS_FTPHandler
        write_certificate(args.tls)
        base = TLS_FTPHandler
    else:
        base = FTPHandler

    class Handler(base):
        def ftp_NLST(self, path):
            if not args.lf_listing:
                return super().ftp_NLST(path)
            try:
                listing = sorted(self.run_as_current_user(self.fs.listdir, path))
            except OSError as err:
                self.respond("550 %s." % err.strerror)
                return None
            data = "".join(name + "\n" for name in listing).encode("utf8")
            self.push_dtp_data(data, cmd="NLST")
            return path

    if args.tls:
        from OpenSSL import SSL
        Handler.certfile = args.tls
        context = SSL.Context(SSL.TLS_SERVER_METHOD)
        context.use_certificate_chain_file(args.tls)
        context.use_privatekey_file(args.tls)
        context.set_options(SSL.OP_NO_SSLv2 | SSL.OP_NO_SSLv3 | SSL.OP_NO_COMPRESSION)
        # Clients resume the control connection's session on the data
        # connection; that needs a session id context.
        context.set_session_id(b"tavrin-test")
        Handler.ssl_context = context

        class EagerTlsDTP(Handler.dtp_handler):
            # A client may start the data connection's handshake before it
            # sends the transfer command; answer it at once.
            def readable(self):
                return self._ssl_accepting or super().readable()

            def writable(self):
                return self._ssl_accepting or super().writable()

        Handler.dtp_handler = EagerTlsDTP
        Handler.tls_control_required = not args.tls_optional
        Handler.tls_data_required = not args.tls_optional

    if args.stall_after >= 0:
        limit = args.stall_after

        class StallingDTP(Handler.dtp_handler):
            def __init__(self, *a, **kw):
                super().__init__(*a, **kw)
                self.sent_so_far = 0

            def use_sendfile(self):
                return False

            def send(self, data):
                allowed = limit - self.sent_so_far
                if allowed <= 0:
                    return 0
                sent = super().send(data[:allowed])
                self.sent_so_far += sent
                return sent

            def writable(self):
                return self.sent_so_far < limit and super().writable()

        Handler.dtp_handler = StallingDTP

    if args.endless:
        endless = set(args.endless)

        class EndlessFS(AbstractedFS):
            def open(self, filename, mode):
                if "r" in mode and os.path.basename(filename) in endless:
                    return EndlessFile(filename)
                return super().open(filename, mode)


        class EndlessHandler(Handler):
            def ftp_SIZE(self, path):
                # No size, like a server that streams what it makes: the
                # client cannot stop at an announced end.
                if os.path.basename(path) in endless:
                    self.respond("502 No size for this file.")
                    return
                super().ftp_SIZE(path)

        Handler = EndlessHandler
        Handler.abstracted_fs = EndlessFS

    Handler.authorizer = authorizer
    Handler.banner = "Tavrin test server"
    Handler.passive_ports = None
    server = FTPServer(("127.0.0.1", 0), Handler)
    port = server.socket.getsockname()[1]
    print("LISTENING %d" % port, flush=True)
    server.serve_forever(handle_exit=True)


if __name__ == "__main__":
    sys.exit(main())
