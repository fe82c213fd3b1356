"""Headless Chromium for the page's checks and benchmarks: the browser, a touch screen emulated, a wait."""
import time

from selenium import webdriver
from selenium.webdriver.chrome.service import Service


def browser(profile, *args):
    o = webdriver.ChromeOptions()
    for a in ['--headless=new', '--no-sandbox', f'--user-data-dir={profile}', *args]:
        o.add_argument(a)
    o.set_capability('goog:loggingPrefs', {'browser': 'ALL'})
    return webdriver.Chrome(service=Service('/usr/bin/chromedriver'), options=o)


def emulate(d, w, h, dpr):
    d.execute_cdp_cmd('Emulation.setDeviceMetricsOverride', {
        'width': w, 'height': h, 'deviceScaleFactor': dpr, 'mobile': True,
        'screenOrientation': {'type': 'landscapePrimary', 'angle': 90}})
    d.execute_cdp_cmd('Emulation.setTouchEmulationEnabled', {'enabled': True, 'maxTouchPoints': 5})


def wait(d, js, seconds=30):
    """The first true value of js within the time, else None."""
    end = time.time() + seconds
    while time.time() < end:
        v = d.execute_script(js)
        if v:
            return v
        time.sleep(0.1)
    return None
