#!/usr/bin/env python3
"""Kills the real game with SIGKILL during purchases, sales, world loads,
world saves and the exit save, and checks after every kill that the next
start has the whole state of before or after the change, never a mix, and
that a change the game reported before its kill is there.

    tools/kill_run.py [--kills N] [--workers W] [--bin build/plenmorvik]

Each worker keeps a data folder of its own. For every kill it first runs the
same step unkilled on a copy of the folder (how long the run takes, when it
says its change is saved, what a world load and a world save give), then
runs it on the folder and kills it (at a random moment of the run's second
half, close before the moment the change is said, or as soon as a temporary
file or the pending file is seen), then starts the game
once on the folder and reads what that start has: the coins, the collection
and the seed, and the world file. A purchase must have added one item and
taken coins, or nothing; a sale the other way; a load the whole world or
nothing; a change the killed run said it saved must be there as it said.
After that start no pending file and no temporary file may be left.
"""
import argparse
import os
import random
import re
import shutil
import signal
import subprocess
import sys
import tempfile
import threading
import time

CFG = "vk_seed=777\nvk_s4=0\nvk_coins=100000\n"
ITEMS = "3 26 5 1 10 20 Steel Mailbox\n0 205 17 3 1200 -540 ~4,0,2,5,0~ Red Box Truck\n"
WORLD = ("Plenmorvik World File 1\n[settings]\nvk_seed=31337\nvk_s4=0\nvk_coins=90000\n[items]\n"
         "1 45 3 2 -50 60 Hazel the Cow\n")

# Each step: its environment and the line it logs once its change is saved.
STEPS = {
    "buy": (["VK_FRAMES=1", "VK_STORE=0", "VK_INSTORE=EEEE"], r"catalog \d+ things, collection (\d+), coins (\d+)"),
    "sell": (["VK_FRAMES=1", "VK_STORE=0", "VK_INSTORE=DEE"], r"catalog \d+ things, collection (\d+), coins (\d+)"),
    "load": (["VK_FRAMES=1", "VK_WF=load:Trip"], r"world file: Loaded Trip, coins (\d+), collection (\d+), seed (\d+)"),
    "save": (["VK_FRAMES=1", "VK_WF=save:Trip"], r"world file: Saved Over Trip, coins (\d+), collection (\d+)"),
    "exit": (["VK_FRAMES=20"], None),
}
CHECK = ["VK_FRAMES=1", "VK_WF=list"]
CHECK_LINE = r"world file: .*, coins (\d+), collection (\d+), seed (\d+)"


def game_env(home, shot, extra):
    env = {k: v for k, v in os.environ.items() if not k.startswith("VK_") and k != "SDL_VIDEODRIVER"}
    env.update({"SDL_VIDEODRIVER": "offscreen", "MESA_GLES_VERSION_OVERRIDE": "2.0", "VK_WINDOW": "1",
                "VK_SIZE": "640x480", "VK_VSYNC": "0", "VK_HOME": home, "VK_SHOT": shot})
    for e in extra:
        k, v = e.split("=", 1)
        env[k] = v
    return env


def writing(home):
    """Whether a temporary file or the pending file stands in the folder: a
    write is under way (or one was cut short)."""
    for folder in (home, os.path.join(home, "worlds")):
        try:
            for n in os.listdir(folder):
                if n.endswith(".tmp") or n == "plenmorvik_pending.txt":
                    return True
        except OSError:
            pass
    return False


def run(binary, home, shot, extra, kill_after=None, line=None, kill_in_write=False):
    """Runs the game; returns (log, seconds, killed, seconds until `line` was
    in the log or None). With kill_in_write the kill comes as soon as a write
    is seen under way, or at kill_after."""
    log_path = os.path.join(os.path.dirname(home), os.path.basename(home) + ".log")
    log = open(log_path, "wb")
    start = time.monotonic()
    p = subprocess.Popen([binary], env=game_env(home, shot, extra), stdout=log, stderr=subprocess.STDOUT,
                         stdin=subprocess.DEVNULL)
    killed = False
    line_at = None
    limit = kill_after if kill_after is not None else 60.0
    while True:
        if p.poll() is not None:
            break
        now = time.monotonic() - start
        if kill_in_write and now < limit and writing(home):
            limit = now
        if now >= limit:
            p.send_signal(signal.SIGKILL)
            p.wait()
            killed = kill_after is not None
            if not killed:
                raise RuntimeError("the game hung")
            break
        if line and line_at is None:
            with open(log_path, "rb") as f:
                if re.search(line, f.read().decode("utf-8", "replace")):
                    line_at = time.monotonic() - start
        time.sleep(0.001)
    took = time.monotonic() - start
    log.close()
    with open(log_path, "rb") as f:
        text_out = f.read().decode("utf-8", "replace")
    os.remove(log_path)
    return text_out, took, killed, line_at


def state_read(binary, home, shot):
    log, _, _, _ = run(binary, home, shot, CHECK)
    m = re.search(CHECK_LINE, log)
    if not m:
        raise RuntimeError("the checking start logged no state:\n" + log)
    return (int(m.group(1)), int(m.group(2)), int(m.group(3))), log


def text(path):
    try:
        with open(path, "rb") as f:
            return f.read()
    except OSError:
        return None


def leftovers(home):
    names = []
    for folder in (home, os.path.join(home, "worlds")):
        for n in os.listdir(folder):
            if n.endswith(".tmp") or n == "plenmorvik_pending.txt":
                names.append(os.path.join(os.path.basename(folder), n))
    return names


class Worker:
    def __init__(self, binary, kills, seed, root, index):
        self.binary, self.kills, self.rng = binary, kills, random.Random(seed)
        self.home = os.path.join(root, "home%d" % index)
        self.ref = os.path.join(root, "ref%d" % index)
        self.shot = os.path.join(root, "shot%d.ppm" % index)
        self.counts = {"kills": 0, "reported_before_kill": 0, "pending_left": 0, "tmp_left": 0,
                       "after_state": 0, "before_state": 0}
        self.per_step = {s: 0 for s in STEPS}
        self.failures = []

    def setup(self):
        os.makedirs(os.path.join(self.home, "worlds"))
        with open(os.path.join(self.home, "plenmorvik.cfg"), "w") as f:
            f.write(CFG)
        with open(os.path.join(self.home, "plenmorvik_items.txt"), "w") as f:
            f.write(ITEMS)
        with open(os.path.join(self.home, "worlds", "Trip.txt"), "w") as f:
            f.write(WORLD)

    def step_pick(self, state):
        coins, collection, _ = state
        steps = ["load", "save", "exit"]
        if coins > 5000 and collection < 400:
            steps.append("buy")
        if collection > 0:
            steps.append("sell")
        return self.rng.choice(steps)

    def kill_time(self, took, line_at):
        """A third of the kills at a random moment of the run's second half,
        a third close before the moment the change is said (the writes come
        just before it) or, for the exit save, close before the end, and a
        third as soon as a write is seen under way. Returns (seconds, in
        write)."""
        r = self.rng.random()
        if r < 1 / 3:
            return took * self.rng.uniform(0.5, 1.0), False
        if r < 2 / 3:
            mark = line_at if line_at is not None else took
            return max(0.01, mark + self.rng.uniform(-0.06, 0.005)), False
        return took * 1.5, True

    def one(self, state, k):
        step = self.step_pick(state)
        extra, line = STEPS[step]
        world = os.path.join("worlds", "Trip.txt")
        world_before = text(os.path.join(self.home, world))
        # The step unkilled, on a copy: how long it takes, and what a world
        # load and a world save change.
        shutil.rmtree(self.ref, ignore_errors=True)
        shutil.copytree(self.home, self.ref, symlinks=True)
        ref_log, took, _, line_at = run(self.binary, self.ref, self.shot, extra, line=line)
        if line and line_at is None:
            raise RuntimeError("the unkilled %s logged no line:\n%s" % (step, ref_log))
        loaded = state
        if step == "load":
            g = [int(x) for x in re.search(line, ref_log).groups()]
            loaded = (g[0], g[1], g[2])
        world_after = text(os.path.join(self.ref, world))
        # The same step, killed.
        at, in_write = self.kill_time(took, line_at)
        log, _, killed, _ = run(self.binary, self.home, self.shot, extra, kill_after=at, kill_in_write=in_write)
        self.counts["kills"] += killed
        self.per_step[step] += killed
        m = re.search(line, log) if line else None
        reported = None
        if m:
            g = [int(x) for x in m.groups()]
            reported = (g[1], g[0], state[2]) if step in ("buy", "sell") else (g[0], g[1], g[2]) if step == "load" \
                else state
        self.counts["reported_before_kill"] += killed and reported is not None
        left = leftovers(self.home)
        self.counts["pending_left"] += any(n.endswith("plenmorvik_pending.txt") for n in left)
        self.counts["tmp_left"] += any(n.endswith(".tmp") for n in left)
        seen, check_log = state_read(self.binary, self.home, self.shot)
        world_now = text(os.path.join(self.home, world))
        where = "kill %d (%s, %s)" % (k, step, "killed" if killed else "ended by itself")
        # The whole change or none: a purchase adds one item and takes coins,
        # a sale takes one and adds coins, a load gives the world's state.
        coins, count, seed = seen
        if step == "buy":
            whole = count == state[1] + 1 and coins < state[0] and seed == state[2]
        elif step == "sell":
            whole = count == state[1] - 1 and coins > state[0] and seed == state[2]
        else:
            whole = seen == loaded
        if seen != state:
            self.counts["after_state"] += 1
        else:
            self.counts["before_state"] += 1
        if seen != state and not whole:
            self.failures.append("%s: the start has %s, neither %s before nor a whole change" % (where, seen, state))
        if reported is not None and seen != reported:
            self.failures.append("%s: reported %s, the start has %s" % (where, reported, seen))
        if world_now not in (world_before, world_after):
            self.failures.append("%s: the world file is neither the old nor the new one" % where)
        if step == "save" and reported is not None and world_now != world_after:
            self.failures.append("%s: the world save was reported, the file is the old one" % where)
        rest = leftovers(self.home)
        if rest:
            self.failures.append("%s: left after the next start: %s\n%s" % (where, rest, check_log))
        return seen

    def run(self, deadline_kills):
        self.setup()
        state, _ = state_read(self.binary, self.home, self.shot)
        k = 0
        while self.counts["kills"] < deadline_kills and k < deadline_kills * 3:
            try:
                state = self.one(state, k)
            except Exception as e:  # a hang or a missing line is a failure too
                self.failures.append("kill %d: %s" % (k, e))
                return
            k += 1


def main():
    ap = argparse.ArgumentParser()
    ap.add_argument("--kills", type=int, default=200)
    ap.add_argument("--workers", type=int, default=3)
    ap.add_argument("--bin", default="build/plenmorvik")
    ap.add_argument("--seed", type=int, default=None)
    a = ap.parse_args()
    seed = a.seed if a.seed is not None else random.randrange(1 << 30)
    binary = os.path.abspath(a.bin)
    root = tempfile.mkdtemp(prefix="plenmorvik_kill_run_")
    per = (a.kills + a.workers - 1) // a.workers
    workers = [Worker(binary, per, seed + i, root, i) for i in range(a.workers)]
    threads = [threading.Thread(target=w.run, args=(per,)) for w in workers]
    start = time.monotonic()
    for t in threads:
        t.start()
    for t in threads:
        t.join()
    shutil.rmtree(root, ignore_errors=True)
    total = {k: sum(w.counts[k] for w in workers) for k in workers[0].counts}
    steps = {s: sum(w.per_step[s] for w in workers) for s in STEPS}
    failures = [f for w in workers for f in w.failures]
    print("kill run: seed %d, %.0f s, %s" % (seed, time.monotonic() - start,
                                             ", ".join("%s %d" % kv for kv in total.items())))
    print("kill run: kills per step: " + ", ".join("%s %d" % kv for kv in steps.items()))
    for f in failures[:20]:
        print("kill run: FAILED: " + f)
    print("kill run: %d failures" % len(failures))
    return 1 if failures else 0


if __name__ == "__main__":
    sys.exit(main())
