#!/usr/bin/env python3
"""The built program in a pseudo-terminal that answers its start-up probe
with scripted replies, as a sixel terminal would: the sixel picture stays
within the geometry the terminal gave, or 1000 x 1000 where it gave none,
and the cursor shape the terminal reported is given back at the end, or
left alone where it reported none.

Usage: probe_replies.py PROGRAM DATA_DIR
"""
import fcntl
import os
import pty
import re
import select
import struct
import sys
import termios
import time

TIMEOUT = 10.0
QUERY_END = b"\x1b[c"
SHAPE_QUERY = b"\x1bP$q q\x1b\\"
GEOMETRY_QUERY = b"\x1b[?2;4;0S"
LEAVE = b"\x1b[0m\x1b[2J\x1b[H\x1b[?25h\x1b[?7h\x1b[?1049l"
# 158 x 52 cells of 8 x 16: 1264 x 832 pixels, the window of the report.
COLUMNS, ROWS, CELL_WIDTH, CELL_HEIGHT = 158, 52, 8, 16


def fail(message, output=b""):
    print("FAIL:", message)
    if output:
        print("--- output (last 400 bytes) ---")
        print(repr(output[-400:]))
    sys.exit(1)


class Session:
    def __init__(self, program, data_dir):
        self.pid, self.fd = pty.fork()
        if self.pid == 0:
            os.chdir(data_dir)
            env = {"PATH": "/usr/bin:/bin", "TERM": "xterm-256color",
                   "LC_ALL": "C.UTF-8", "HOME": "/"}
            os.execve(program, [program], env)
        size = struct.pack("HHHH", ROWS, COLUMNS, COLUMNS * CELL_WIDTH,
                           ROWS * CELL_HEIGHT)
        fcntl.ioctl(self.fd, termios.TIOCSWINSZ, size)
        self.output = b""

    def read_until(self, what, start=0):
        """Reads until `what` (bytes or a compiled pattern) shows after
        `start`; the time limit fails the test."""
        deadline = time.monotonic() + TIMEOUT
        while True:
            found = (what.search(self.output, start) if hasattr(what, "search")
                     else self.output.find(what, start) >= 0)
            if found:
                return found
            left = deadline - time.monotonic()
            if left <= 0:
                fail("timed out waiting for %r" % (what,), self.output)
            ready, _, _ = select.select([self.fd], [], [], left)
            if ready:
                try:
                    chunk = os.read(self.fd, 65536)
                except OSError:
                    chunk = b""
                if not chunk:
                    fail("the program ended waiting for %r" % (what,),
                         self.output)
                self.output += chunk

    def read_to_end(self):
        deadline = time.monotonic() + TIMEOUT
        while time.monotonic() < deadline:
            ready, _, _ = select.select([self.fd], [], [],
                                        deadline - time.monotonic())
            if not ready:
                continue
            try:
                chunk = os.read(self.fd, 65536)
            except OSError:
                chunk = b""
            if not chunk:
                _, status = os.waitpid(self.pid, 0)
                return os.waitstatus_to_exitcode(status)
            self.output += chunk
        fail("the program did not end", self.output)

    def type(self, data):
        os.write(self.fd, data)


SIXEL = re.compile(rb'\x1bP0;1;0q"1;1;(\d+);(\d+)')


def run(program, data_dir, replies, most, shape):
    session = Session(program, data_dir)
    session.read_until(QUERY_END)
    for question in (SHAPE_QUERY, GEOMETRY_QUERY):
        if question not in session.output:
            fail("the probe did not ask %r" % question, session.output)
    session.type(replies)
    match = session.read_until(SIXEL)
    width, height = int(match.group(1)), int(match.group(2))
    if width > most[0] or height > most[1]:
        fail("a %dx%d sixel image, beyond %dx%d" % (width, height, *most))
    if width < most[0] * 0.9 and height < most[1] * 0.9:
        fail("a %dx%d sixel image, far within %dx%d" % (width, height, *most))
    session.read_until(b"\x1b\\", match.end())
    session.type(b"x")
    session.read_until("Premi il numero corrispondente".encode())
    session.type(b"8")
    status = session.read_to_end()
    if status != 0:
        fail("status %d" % status, session.output)
    out = session.output
    if shape is None:
        if re.search(rb"\x1b\[\d? q", out):
            fail("a cursor shape was set on a terminal that did not say its own",
                 out)
        if not out.endswith(LEAVE):
            fail("the way back", out)
    else:
        if not out.endswith(b"\x1b[%d q" % shape + LEAVE):
            fail("shape %d not given back last" % shape, out)
        if b"\x1b[0 q" in out:
            fail("DECSCUSR 0 sent", out)


def main():
    program, data_dir = sys.argv[1], sys.argv[2]
    # xterm as a VT340 with its graphics capped at 640 x 480, a steady block.
    run(program, data_dir,
        b"\x1bP1$r2 q\x1b\\\x1b[?2;0;640;480S\x1b[?2;0;640;480S"
        b"\x1b[?63;1;2;4;6;9;15;22c",
        (640, 480), 2)
    # A sixel terminal that answers neither question: 1000 x 1000 at most,
    # and the shape left alone.
    run(program, data_dir, b"\x1b[?62;4c", (1000, 1000), None)


if __name__ == "__main__":
    main()
