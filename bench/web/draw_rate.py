#!/usr/bin/python3
"""The busiest fight drawn by the real page in headless Chromium, on a phone's screen (844x390 at pixel ratio
3, touch): frames shown a second, the median interval between them, the share of intervals over 40 ms, the
game's own frames a second and the time the page spends making a shown frame's canvas calls.
  draw_rate.py URL [SECONDS [SCREENSHOT]]
"""
import json
import os
import statistics
import sys
import tempfile
import time

sys.path.insert(0, os.path.join(os.path.dirname(os.path.abspath(__file__)), '..', '..', 'tools', 'web'))
from page_driver import browser, emulate, wait  # noqa: E402

URL = sys.argv[1]
SECONDS = float(sys.argv[2]) if len(sys.argv) > 2 else 20
WARM_UP = 20  # seconds: the wave builds up over the native benchmark's 600 warm-up frames


def waited(d, js):
    if not wait(d, js):
        sys.exit(f'draw rate: timed out waiting for {js}')


with tempfile.TemporaryDirectory() as profile:
    d = browser(profile)
    try:
        emulate(d, 844, 390, 3)
        d.get(URL + 'index.html?seed=13')
        waited(d, 'return window.frogmine && window.frogmine.ready')
        time.sleep(2)
        if not d.execute_script('return window.frogmine.module._frogmine_bench_busiest()'):
            sys.exit('draw rate: the page is not playing')
        time.sleep(WARM_UP)
        state = lambda: json.loads(d.execute_script("return window.frogmine.dump('state')"))['frame']
        before, frame0, t0 = d.execute_script('return window.frogmine.shown()'), state(), time.time()
        time.sleep(SECONDS)
        after, frame1, t1 = d.execute_script('return window.frogmine.shown()'), state(), time.time()
        living = len(json.loads(d.execute_script("return window.frogmine.dump('instances')"))['instances'])
        if len(sys.argv) > 3:
            d.save_screenshot(sys.argv[3])
        bad = [e for e in d.get_log('browser') if e['level'] == 'SEVERE']
    finally:
        d.quit()

n = after['count'] - before['count']
times = after['at'][-min(n, len(after['at'])):]
gaps = [b - a for a, b in zip(times, times[1:])]
print(f'draw rate: {n / (t1 - t0):.1f} frames shown a second over {t1 - t0:.0f} s, {living} instances')
print(f'  interval: median {statistics.median(gaps):.1f} ms, over 40 ms {100 * sum(g > 40 for g in gaps) / len(gaps):.1f} %,'
      f' worst {max(gaps):.0f} ms')
print(f'  game frames a second: {(frame1 - frame0) / (t1 - t0):.1f}')
print(f'  the page\'s canvas calls for a shown frame: {(after["paintMs"] - before["paintMs"]) / n:.2f} ms (mean;'
      ' the canvas rasterises them after)')
if bad:
    print(f'  console errors: {bad}')
