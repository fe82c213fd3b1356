#!/usr/bin/python3
"""The site under headless Chromium with a touch screen emulated: a phone (844x390 at pixel ratio 3) and a
tablet (1180x820 at 2). Load, touch the title, hold the mine, buy a frog, reload, start offline, every
room's picture, the driver's parity with the native run, and no console error.
  test_site.py URL NATIVE_EXE SCRIPT_DIR SHOTS_DIR
"""
import json
import subprocess
import sys
import tempfile
import time

import page_driver
from page_driver import emulate, wait

URL, NATIVE, SCRIPTS, SHOTS = sys.argv[1:5]
DEVICES = [('phone', 844, 390, 3), ('tablet', 1180, 820, 2)]
ROOMS = ['r_title', 'r_korea', 'r_store', 'trade', 'book', 'google', 'set']
# Scripts that must give the native run's bytes. The fight's motion uses the game's own sin, cos, atan2 and
# hypot (not the C library's, which differ in the last digit between the desktop and the browser).
PARITY = ['buy-and-rooms.txt', 'odd-values.txt', 'replay.txt', 'combat.txt']
failures = []


def check(ok, what):
    print(('ok   ' if ok else 'FAIL ') + what, flush=True)
    if not ok:
        failures.append(what)


def browser(profile):
    return page_driver.browser(profile, '--autoplay-policy=no-user-gesture-required')


def state(d):
    return json.loads(d.execute_script("return window.frogmine.dump('state')"))


def room_to_css(d, x, y):
    return d.execute_script('const v = window.frogmine.view(); return [(v.ox + arguments[0] * v.scale) / v.dpr,'
                            ' (v.oy + arguments[1] * v.scale) / v.dpr];', x, y)


# From a picture's origin (its top-left, in the manifests) to the middle of its touch box.
MIDDLE = {'ob_mine': (150, 183), 'ob_buyfrog': (46, 28)}


def centre(d, kind):
    inst = json.loads(d.execute_script(f"return window.frogmine.dump('instances {kind}')"))['instances']
    if not inst:
        return None
    dx, dy = MIDDLE[kind]
    return room_to_css(d, inst[0]['x'] + dx, inst[0]['y'] + dy)


def touch(d, at, hold=0.0):
    x, y = at
    d.execute_cdp_cmd('Input.dispatchTouchEvent', {'type': 'touchStart', 'touchPoints': [{'x': x, 'y': y}]})
    time.sleep(hold or 0.15)
    d.execute_cdp_cmd('Input.dispatchTouchEvent', {'type': 'touchEnd', 'touchPoints': []})
    time.sleep(0.3)


def frog_count(d):
    return len(json.loads(d.execute_script("return window.frogmine.dump('instances ob_anyfrog')"))['instances'])


def to_field(d, w, h):
    """Touches the title until the field comes (its intro takes a moment)."""
    for _ in range(30):
        if state(d)['room'] == 'r_korea':
            return True
        touch(d, (w / 2, h / 2))
        time.sleep(0.5)
    return state(d)['room'] == 'r_korea'


# The share of the canvas's edge pixels (every fourth along each side) that are the plain black behind the
# game: a letterboxed view would leave whole sides of it.
EDGE_BLACK = """
const c = document.getElementById('game'), g = c.getContext('2d'), w = c.width, h = c.height;
const sides = [g.getImageData(0, 0, w, 1), g.getImageData(0, h - 1, w, 1), g.getImageData(0, 0, 1, h),
               g.getImageData(w - 1, 0, 1, h)];
return sides.map((s) => {
  let black = 0, n = 0;
  for (let i = 0; i < s.data.length; i += 16, ++n) black += s.data[i] + s.data[i + 1] + s.data[i + 2] === 0;
  return black / n;
});"""


def errors(d):
    return [e for e in d.get_log('browser') if e['level'] == 'SEVERE']


def busy_field(d):
    """A screenshot of a busy field: frogs bought, the mine dug, ore and coins flying (its draw rate is
    bench/web/draw.sh's to measure)."""
    d.execute_script("window.frogmine.run('goto r_korea'); window.frogmine.run('set minemoney 100000000')")
    time.sleep(0.5)
    for _ in range(20):
        d.execute_script("window.frogmine.run('press ob_buyfrog')")
        time.sleep(0.07)
        d.execute_script("window.frogmine.run('release')")
        time.sleep(0.07)
    d.execute_script("window.frogmine.run('press ob_mine')")
    time.sleep(2)
    d.execute_script("window.frogmine.run('release')")
    d.save_screenshot(f'{SHOTS}/phone-busy.png')


def play_device(name, w, h, dpr):
    with tempfile.TemporaryDirectory() as profile:
        d = browser(profile)
        try:
            emulate(d, w, h, dpr)
            start = time.time()
            d.get(URL + 'index.html')
            check(wait(d, 'return window.frogmine && window.frogmine.ready') is not None, f'{name}: the game starts')
            print(f'     {name}: ready after {time.time() - start:.2f} s')
            check(wait(d, "return navigator.serviceWorker.controller || null", 20) is not None or
                  (d.refresh() or wait(d, 'return navigator.serviceWorker.controller || null', 20)) is not None,
                  f'{name}: the service worker holds the page')
            wait(d, 'return window.frogmine && window.frogmine.ready')
            time.sleep(3)
            d.save_screenshot(f'{SHOTS}/{name}-title.png')
            check(to_field(d, w, h), f'{name}: a touch on the title opens the field')
            # Past the tutorial, whose notes would take the touches.
            d.execute_script("window.frogmine.run('set tutorial 77'); window.frogmine.run('goto r_korea')")
            time.sleep(1)
            before = state(d)['state']['minemoney']
            touch(d, centre(d, 'ob_mine'), hold=2.0)
            time.sleep(1.5)  # the last ore flies to the bar
            after = state(d)['state']['minemoney']
            check(after > before, f'{name}: holding the mine two seconds digs ({before} -> {after})')
            d.execute_script("window.frogmine.run('set minemoney 1000000')")
            frogs = frog_count(d)
            touch(d, centre(d, 'ob_buyfrog'))
            time.sleep(1)
            frogs_after = frog_count(d)
            check(frogs_after == frogs + 1, f'{name}: a touch on the buy button buys a frog ({frogs} -> {frogs_after})')
            d.save_screenshot(f'{SHOTS}/{name}-field.png')
            kept = state(d)['state']['minemoney']
            time.sleep(1.5)  # the game saves on its own clock; the database commits a moment later
            d.refresh()
            wait(d, 'return window.frogmine && window.frogmine.ready')
            to_field(d, w, h)
            time.sleep(1)
            again, frogs_again = state(d)['state']['minemoney'], frog_count(d)
            check(again >= kept * 0.9 and frogs_again == frogs_after,
                  f'{name}: a reload keeps the money and the frogs ({kept} -> {again}, {frogs_again} frogs)')
            d.execute_cdp_cmd('Network.enable', {})
            d.execute_cdp_cmd('Network.emulateNetworkConditions',
                              {'offline': True, 'latency': 0, 'downloadThroughput': -1, 'uploadThroughput': -1})
            d.refresh()
            check(wait(d, 'return window.frogmine && window.frogmine.ready') is not None, f'{name}: an offline reload starts')
            time.sleep(2)
            d.save_screenshot(f'{SHOTS}/{name}-offline.png')
            d.execute_cdp_cmd('Network.emulateNetworkConditions',
                              {'offline': False, 'latency': 0, 'downloadThroughput': -1, 'uploadThroughput': -1})
            barred = []
            for room in ROOMS:
                d.execute_script(f"window.frogmine.run('goto {room}')")
                time.sleep(1.5)
                d.save_screenshot(f'{SHOTS}/{name}-{room}.png')
                black = d.execute_script(EDGE_BLACK)
                if max(black) > 0.5:
                    barred.append(f'{room} {black}')
            check(not barred, f'{name}: every room fills the screen to its edges' + (f': {barred}' if barred else ''))
            if name == 'phone':
                busy_field(d)
            bad = errors(d)
            check(not bad, f'{name}: no console error' + (f': {bad}' if bad else ''))
        finally:
            d.quit()


def parity():
    with tempfile.TemporaryDirectory() as profile:
        d = browser(profile)
        try:
            for script in PARITY:
                for seed in (1, 7):
                    with tempfile.TemporaryDirectory() as saves:
                        native = subprocess.run([NATIVE, '--headless', '--seed', str(seed), '--save-dir', saves,
                                                 '--script', f'{SCRIPTS}/{script}'], capture_output=True).stdout
                    d.get(f'{URL}index.html?seed={seed}&script=scripts/{script}')
                    done = wait(d, 'return document.body.dataset.driver || null', 120)
                    web = d.execute_script("return document.getElementById('driver-out').textContent").encode()
                    same = done == 'done' and web == native
                    check(same, f'parity: {script} seed {seed} ({len(native)} bytes native, {len(web)} in the page)')
            d.get(f'{URL}index.html?script=scripts/no-such-script.txt')
            check(wait(d, 'return document.body.dataset.driver || null') == 'error', 'a script that cannot be read is an error')
        finally:
            d.quit()


for device in DEVICES:
    play_device(*device)
parity()
print(f"web test: {'all passed' if not failures else str(len(failures)) + ' failed'}; screenshots in {SHOTS}")
sys.exit(1 if failures else 0)
