#!/usr/bin/env python3
# Usage: tools/kill_two_copies.py [ROUNDS [SEED]] (after make build).
# Two copies on one folder, killed with SIGKILL at random moments: the first
# buys or sells, a second starts while it runs and buys, sells or loads a
# world, either copy is killed. Checked at the next start: the coins and the
# collection are what the first copy last reported, the second never changed
# a file, and no killed copy keeps the folder locked.
import os, random, re, signal, subprocess, sys, tempfile, time, shutil
BIN = os.path.join(os.path.dirname(os.path.abspath(__file__)), '..', 'build', 'plenmorvik')
N = int(sys.argv[1]) if len(sys.argv) > 1 else 100
random.seed(int(sys.argv[2]) if len(sys.argv) > 2 else 1)
home = tempfile.mkdtemp(prefix='plenmorvik_kill_')
open(home + '/plenmorvik.cfg', 'w').write('vk_seed=777\nvk_s4=0\nvk_coins=10000000\n')
open(home + '/plenmorvik_items.txt', 'w').write('3 26 5 1 10 20 Steel Mailbox\n')
os.makedirs(home + '/worlds')
open(home + '/worlds/Trip.txt', 'w').write('Plenmorvik World File 1\n[settings]\nvk_seed=31337\nvk_coins=900\n[items]\n1 45 3 2 -50 60 Hazel the Cow\n')
base = dict(os.environ, SDL_VIDEODRIVER='offscreen', MESA_GLES_VERSION_OVERRIDE='2.0', VK_WINDOW='1', VK_SIZE='640x480', VK_VSYNC='0', VK_HOME=home)
kills = 0; bad = 0
def spawn(extra, log):
    env = dict(base, **extra)
    env['VK_SHOT'] = home + '/shot.ppm'
    return subprocess.Popen([BIN], env=env, stdout=open(log, 'w'), stderr=subprocess.STDOUT)
def wait_line(p, log, pat, limit=60):
    t = time.time()
    while time.time() - t < limit:
        m = re.search(pat, open(log).read())
        if m: return m
        if p.poll() is not None: return re.search(pat, open(log).read())
        time.sleep(0.005)
    return None
def state():
    log = home + '_c.log'
    p = spawn({'VK_FRAMES': '1', 'VK_WF': 'list'}, log)
    p.wait(60)
    t = open(log).read()
    m = re.search(r'world file: .*, coins (\d+), collection (\d+)', t)
    return (int(m[1]), int(m[2])) if m else None, 'this run saves nothing' in t
def snapshot():
    return {n: open(os.path.join(home, n), 'rb').read() for n in ('plenmorvik.cfg', 'plenmorvik_items.txt')}
for i in range(N):
    keys_a = random.choice(['EEEE', 'DEE'])
    la, lb = home + '_a.log', home + '_b.log'
    a = spawn({'VK_FRAMES': '100000000', 'VK_STORE': '0', 'VK_INSTORE': keys_a}, la)
    m = wait_line(a, la, r'catalog \d+ things, collection (\d+), coins (\d+)')
    if not m:
        print('iteration', i, 'first copy gave no catalog line'); bad += 1; a.kill(); a.wait(); continue
    reported = (int(m[2]), int(m[1]))
    files = snapshot()
    what_b = random.choice([{'VK_STORE': '0', 'VK_INSTORE': 'EEEE'}, {'VK_STORE': '0', 'VK_INSTORE': 'DEE'}, {'VK_WF': 'load:Trip'}])
    kill_b = random.random() < 0.5
    b = spawn(dict(what_b, VK_FRAMES='100000000' if kill_b else '2'), lb)
    if kill_b:
        time.sleep(random.uniform(0.0, 1.2))
        b.send_signal(signal.SIGKILL); kills += 1
    b.wait(60)
    blog = open(lb).read()
    if snapshot() != files:
        print('iteration', i, 'the second copy changed a file'); bad += 1
    if not kill_b and 'this run saves nothing' not in blog:
        print('iteration', i, 'the second copy did not say it saves nothing'); bad += 1
    time.sleep(random.uniform(0.0, 0.3))
    a.send_signal(signal.SIGKILL); kills += 1
    a.wait(60)
    st, off = state()
    if st != reported or off:
        print('iteration', i, 'next start', st, off, 'first copy reported', reported); bad += 1
print(f'{N} rounds, {kills} kills, {bad} faults')
shutil.rmtree(home)
for s in ('_a.log', '_b.log', '_c.log'):
    if os.path.exists(home + s): os.remove(home + s)
sys.exit(1 if bad else 0)
