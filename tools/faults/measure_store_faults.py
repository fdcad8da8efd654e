#!/usr/bin/env python3
"""Fault figures of the XML store, measured with the store_writer helper of
the test build (tests/sdk/xml/store_writer.cpp):

  kills      SIGKILL at a random moment of a stream of saves; afterwards the
             file must read, hold every save that was reported done, and the
             next open must remove any save file left behind.
  two        two processes binding keys in the same profile file at once;
             every write must land.
  diskfull   saves on a tmpfs filled up to the last few bytes, small and
             large files; each must fail and leave the old file as it was.
             Needs a private mount namespace (unshare -rm) or root.

  measure_store_faults.py <store_writer> [kills N] [two ROUNDS WRITES] [diskfull]
"""

import os
import random
import shutil
import signal
import subprocess
import sys
import tempfile
import time


def run(writer, path, first, count, value_bytes=0, timeout=600):
    args = [writer, path, str(first), str(count)]
    if value_bytes:
        args.append(str(value_bytes))
    done = subprocess.run(args, capture_output=True, text=True, timeout=timeout)
    out = done.stdout.strip().splitlines()
    return done.returncode, int(out[-1]) if out else None


def leftovers(folder):
    return [n for n in os.listdir(folder)
            if len(n.split('.')[-1]) == 6 and n.split('.')[-1].isalnum() and n != 'p.xml']


def kills(writer, rounds):
    folder = tempfile.mkdtemp(prefix='store-kills-')
    path = os.path.join(folder, 'p.xml')
    assert run(writer, path, 0, -1)[0] == 0
    unreadable = lost = left_after_open = 0
    left_behind = 0
    key = 1
    for _ in range(rounds):
        before = run(writer, path, 0, 0)[1]
        proc = subprocess.Popen([writer, path, str(key), '100000'], stdout=subprocess.DEVNULL,
                                stderr=subprocess.DEVNULL)
        time.sleep(random.uniform(0.02, 0.4))
        proc.send_signal(signal.SIGKILL)
        proc.wait()
        key += 100000
        if leftovers(folder):
            left_behind += 1
        code, after = run(writer, path, 0, 0)
        if code != 0:
            unreadable += 1
            continue
        if after < before:
            lost += 1
        if leftovers(folder):
            left_after_open += 1
    shutil.rmtree(folder)
    print(f'kills: {rounds} SIGKILLs during saves: {unreadable} unreadable files, {lost} with saves lost, '
          f'{left_behind} left a save file behind, {left_after_open} still there after the next open')


def two(writer, rounds, writes):
    lost_total = failed_total = 0
    for r in range(rounds):
        folder = tempfile.mkdtemp(prefix='store-two-')
        path = os.path.join(folder, 'p.xml')
        assert run(writer, path, 0, -1)[0] == 0
        procs = [subprocess.Popen([writer, path, str(1000 * (i + 1)), str(writes)], stdout=subprocess.PIPE,
                                  text=True) for i in range(2)]
        failed = sum(int(p.communicate()[0].strip() or 0) for p in procs)
        bound = run(writer, path, 0, 0)[1]
        lost_total += 2 * writes - failed - bound
        failed_total += failed
        shutil.rmtree(folder)
    print(f'two writers: {rounds} rounds of 2 x {writes} writes: {lost_total} lost, {failed_total} reported failed')


def diskfull_inside(writer):
    mount = tempfile.mkdtemp(prefix='store-full-')
    subprocess.run(['mount', '-t', 'tmpfs', '-o', 'size=1m', 'tmpfs', mount], check=True)
    cases = {'small file (<16 KiB)': (0, 5, 0), 'large file (>16 KiB)': (5, 5, 4000)}
    results = []
    for name, (big, writes, _) in cases.items():
        folder = os.path.join(mount, name.split()[0])
        os.mkdir(folder)
        path = os.path.join(folder, 'p.xml')
        assert run(writer, path, 0, -1)[0] == 0
        if big:
            assert run(writer, path, 100, big, 4000)[0] == 0
        before = open(path, 'rb').read()
        # Fill the disk up to the last byte.
        filler = os.path.join(mount, 'filler')
        fd = os.open(filler, os.O_WRONLY | os.O_CREAT | os.O_TRUNC)
        for chunk in (65536, 4096, 1):
            try:
                while True:
                    os.write(fd, b'\0' * chunk)
            except OSError:
                pass
        os.close(fd)
        reported_failed = 0
        for i in range(writes):
            code, failed = run(writer, path, 5 + i, 1, 200)
            reported_failed += failed or 0
        after = open(path, 'rb').read()
        left = leftovers(folder)
        results.append(f'{name}: {writes} saves on a full disk, {reported_failed} reported failed, '
                       f'file {"unchanged" if after == before else "CHANGED"}, {len(left)} save files left')
        os.remove(filler)
    subprocess.run(['umount', mount])
    for line in results:
        print('disk full:', line)


def diskfull(writer):
    if os.geteuid() == 0 and os.environ.get('STORE_FAULTS_IN_NS') == '1':
        diskfull_inside(writer)
        return
    env = dict(os.environ, STORE_FAULTS_IN_NS='1')
    done = subprocess.run(['unshare', '-rm', sys.executable, __file__, writer, 'diskfull'], env=env)
    if done.returncode != 0:
        print('disk full: skipped (no private mount namespace: unshare -rm failed)')


def main():
    if len(sys.argv) < 3:
        print(__doc__)
        return 2
    writer = os.path.abspath(sys.argv[1])
    args = sys.argv[2:]
    while args:
        what = args.pop(0)
        if what == 'kills':
            kills(writer, int(args.pop(0)))
        elif what == 'two':
            two(writer, int(args.pop(0)), int(args.pop(0)))
        elif what == 'diskfull':
            diskfull(writer)
        else:
            print('unknown measurement', what)
            return 2
    return 0


if __name__ == '__main__':
    sys.exit(main())
