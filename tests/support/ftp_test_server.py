#!/usr/bin/python3
"""An FTP server on 127.0.0.1 for the update tests (pyftpdlib).

It listens on a port the system chooses and prints "LISTENING <port>" once
it accepts connections. Read-only account given on the command line. Faults
for the tests:
  --tls PEM          explicit FTPS, required on control and data; a
                     self-signed certificate for 127.0.0.1 is written to PEM
                     (the client is given it as the certificate to trust)
  --stall-after N    every download sends N bytes, then nothing more
  --lf-listing       name listings end their lines with LF alone
"""

import argparse
import sys
import warnings

from pyftpdlib.authorizers import DummyAuthorizer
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


def main():
    parser = argparse.ArgumentParser()
    parser.add_argument("--root", required=True)
    parser.add_argument("--user", required=True)
    parser.add_argument("--password", required=True)
    parser.add_argument("--tls")
    parser.add_argument("--stall-after", type=int, default=-1)
    parser.add_argument("--lf-listing", action="store_true")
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
        Handler.tls_control_required = True
        Handler.tls_data_required = True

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

    Handler.authorizer = authorizer
    Handler.banner = "Tavrin test server"
    Handler.passive_ports = None
    server = FTPServer(("127.0.0.1", 0), Handler)
    port = server.socket.getsockname()[1]
    print("LISTENING %d" % port, flush=True)
    server.serve_forever(handle_exit=True)


if __name__ == "__main__":
    sys.exit(main())
