#!/usr/bin/env python3
"""The real client on real Wayland compositors, headless: whether the screen is kept on, asked of
the compositor itself where it has an idle inhibit manager (sway, as labwc and wayfire) and of
the session bus's screen saver where it has one, and whether the system's key feedback is asked
for each tap.

Each case runs a compositor, a session bus and the client as an unprivileged user (the
compositors refuse root), all inside the client's private network namespace of tools/rooms.py,
with the stand-in editor in the other; fingers are TUIO touches (tools/tuio-touch) on the
client's window. What each compositor knows of the window is read from outside: sway's tree
tells whether the window holds an application idle inhibitor; the screen saver on the session
bus is a stand-in that records its requests; the feedback daemon is the real one, logging each
event it is asked for.

Run by ctest as `compositors.py BUILD_DIR`; it needs root for the namespaces and exits with 77
(skipped) without it.
"""

import json
import os
import pwd
import grp
import shutil
import subprocess
import sys
import tempfile
import unittest

HERE = os.path.dirname(os.path.abspath(__file__))
sys.path.insert(0, os.path.join(HERE, "..", "..", "tools"))
import rooms  # noqa: E402
import window_places  # noqa: E402

SKIPPED = 77
# The user the session runs as: one every Debian system has.
USER = "nobody"
APP_ID = "org.qsclient.qsclient"
WIDTH, HEIGHT = 800, 900
PATIENCE = 30
FEEDBACKD = "/usr/libexec/feedbackd"

# The screen saver of a desktop with the D-Bus interface, as a stand-in: grants every Inhibit a
# cookie from 1001 on and prints each call it takes, one a line.
SCREEN_SAVER = r"""
import sys
from gi.repository import Gio, GLib
XML = '''<node><interface name="org.freedesktop.ScreenSaver">
<method name="Inhibit"><arg type="s" direction="in"/><arg type="s" direction="in"/>
<arg type="u" direction="out"/></method>
<method name="UnInhibit"><arg type="u" direction="in"/></method></interface></node>'''
cookie = [1000]
def call(connection, sender, path, interface, method, args, invocation):
    if method == "Inhibit":
        cookie[0] += 1
        print(f"Inhibit {args[0]} -> {cookie[0]}", flush=True)
        invocation.return_value(GLib.Variant("(u)", (cookie[0],)))
    else:
        print(f"UnInhibit {args[0]}", flush=True)
        invocation.return_value(None)
def acquired(connection, name):
    connection.register_object("/org/freedesktop/ScreenSaver",
                               Gio.DBusNodeInfo.new_for_xml(XML).interfaces[0], call)
    print("ready", flush=True)
Gio.bus_own_name(Gio.BusType.SESSION, "org.freedesktop.ScreenSaver", 0, None, acquired, None)
GLib.MainLoop().run()
"""


class Output:
    """What a program has printed so far, read without blocking."""

    def __init__(self, process):
        self.process = process
        self.text = ""
        os.set_blocking(process.stdout.fileno(), False)

    def read(self):
        try:
            chunk = self.process.stdout.read()
        except (BlockingIOError, TypeError):
            chunk = None
        if chunk:
            self.text += chunk
        return self.text


def wait_for(condition, failure, seconds=PATIENCE):
    if not rooms.wait_for(condition, seconds, step=0.1):
        raise AssertionError(failure)


class Session:
    """A compositor, a session bus and what runs on it, as USER in the client's namespace."""

    def __init__(self, r, client, compositor, screen_on=True, feedback=False, screen_saver=False):
        self.r = r
        self.client_path = client
        self.compositor = compositor
        self.processes = []
        self.work = tempfile.mkdtemp(prefix="qs-wayland-")
        user = pwd.getpwnam(USER)
        self.home = os.path.join(self.work, "home")
        self.runtime = os.path.join(self.work, "runtime")
        os.makedirs(os.path.join(self.home, "Documents"))
        os.makedirs(self.runtime, mode=0o700)
        if not screen_on:
            with open(os.path.join(self.home, "Documents", "QS.INI"), "w") as f:
                f.write("[Form]\nScreenOn=0\n")
        os.chmod(self.work, 0o755)
        for root, dirs, files in os.walk(self.work):
            for name in dirs + files:
                os.chown(os.path.join(root, name), user.pw_uid, user.pw_gid)
        self.env = {
            "PATH": "/usr/bin:/bin",
            "HOME": self.home,
            "XDG_RUNTIME_DIR": self.runtime,
            "LANG": "C.UTF-8",
        }
        self.start_compositor()
        self.start_bus()
        self.feedback = self.start_session_program([FEEDBACKD], {
            "GSETTINGS_BACKEND": "memory", "G_MESSAGES_DEBUG": "all"}) if feedback else None
        if feedback:
            wait_for(lambda: "was acquired" in self.feedback.read(), "feedbackd did not start")
        self.screen_saver = (self.start_session_program(["/usr/bin/python3", "-c", SCREEN_SAVER])
                             if screen_saver else None)
        if screen_saver:
            wait_for(lambda: "ready" in self.screen_saver.read(),
                     f"the stand-in screen saver did not start:\n{self.screen_saver.read()}")

    def as_user(self, command, extra=None, **popen):
        environment = dict(self.env, **(extra or {}))
        group = grp.getgrgid(pwd.getpwnam(USER).pw_gid).gr_name
        process = self.r.start(self.r.client_ns,
                               ["setpriv", f"--reuid={USER}", f"--regid={group}", "--clear-groups",
                                "env", "-i", *[f"{k}={v}" for k, v in environment.items()],
                                *command], **popen)
        self.processes.append(process)
        return process

    def start_session_program(self, command, extra=None):
        return Output(self.as_user(command, dict(extra or {}, **self.bus_env), text=True,
                                   stdout=subprocess.PIPE, stderr=subprocess.STDOUT))

    def start_compositor(self):
        headless = {"WLR_BACKENDS": "headless", "WLR_RENDERER": "pixman",
                    "WLR_LIBINPUT_NO_DEVICES": "1"}
        if self.compositor == "sway":
            config = os.path.join(self.work, "sway.conf")
            with open(config, "w") as f:
                f.write(f"xwayland disable\noutput HEADLESS-1 resolution {WIDTH}x{HEIGHT}\n")
            command = ["sway", "-c", config]
        else:
            headless = {}
            command = ["weston", "--backend=headless-backend.so", "--socket=wayland-1",
                       f"--width={WIDTH}", f"--height={HEIGHT}", "--idle-time=0"]
        self.compositor_output = Output(self.as_user(command, headless, text=True,
                                                     stdout=subprocess.PIPE,
                                                     stderr=subprocess.STDOUT))
        wait_for(lambda: os.path.exists(os.path.join(self.runtime, "wayland-1")),
                 f"{self.compositor} did not start:\n{self.compositor_output.read()}")

    def start_bus(self):
        bus = self.as_user(["dbus-daemon", "--session", "--nofork", "--nopidfile",
                            f"--address=unix:path={self.runtime}/bus", "--print-address=1"],
                           text=True, stdout=subprocess.PIPE, stderr=subprocess.DEVNULL)
        address = bus.stdout.readline().strip()
        if not address:
            raise RuntimeError("the session bus did not start")
        self.bus_env = {"DBUS_SESSION_BUS_ADDRESS": address}

    def start_client(self):
        client_env = dict(self.bus_env,
                          WAYLAND_DISPLAY="wayland-1",
                          QT_QPA_PLATFORM="wayland",
                          QT_QPA_GENERIC_PLUGINS="tuiotouch",
                          # No compositor here gives the window a keyboard's focus.
                          QT_TUIOTOUCH_DELIVER_WITHOUT_FOCUS="1",
                          QT_LOGGING_RULES="qs.screensaver.debug=true;qs.feedback.debug=true")
        for name in ("ASAN_OPTIONS", "LSAN_OPTIONS", "UBSAN_OPTIONS"):
            if name in os.environ:
                client_env[name] = os.environ[name]
        if "ASAN_OPTIONS" in client_env:
            # As on the screen reader's walk: the display's system libraries keep blocks to the
            # end that no suppression can name; every other error still ends the client.
            client_env["ASAN_OPTIONS"] += ":strict_string_checks=0:detect_leaks=0"
        self.client = Output(self.as_user([self.client_path], client_env,
                                          text=True, stdout=subprocess.PIPE,
                                          stderr=subprocess.STDOUT))

    def swaymsg(self, kind):
        sockets = [n for n in os.listdir(self.runtime) if n.startswith("sway-ipc.")]
        if not sockets:
            return None
        done = subprocess.run(["setpriv", f"--reuid={USER}", "--clear-groups", "swaymsg", "-r",
                               "-s", os.path.join(self.runtime, sockets[0]), "-t", kind],
                              capture_output=True, text=True)
        return json.loads(done.stdout) if done.returncode == 0 else None

    def window(self):
        """The client's window as sway's tree shows it, or None."""
        waiting = [self.swaymsg("get_tree") or {}]
        while waiting:
            node = waiting.pop()
            if node.get("app_id") == APP_ID:
                return node
            waiting += node.get("nodes", []) + node.get("floating_nodes", [])
        return None

    def idle_inhibitor(self):
        window = self.window()
        return window["idle_inhibitors"]["application"] if window else None

    def close(self):
        """Ends the session, the client first, as a desktop session ends; returns what the
        client printed."""
        for process in reversed(self.processes):
            self.r.stop(process, timeout=10)
        printed = self.client.read() if getattr(self, "client", None) else ""
        for process in self.processes:
            if process.stdout:
                process.stdout.close()
        shutil.rmtree(self.work, ignore_errors=True)
        return printed


class CompositorsTest(unittest.TestCase):
    build = None
    # The client as built, copied where the session's user can run it (a build folder in root's
    # home is closed to others).
    client = None

    def setUp(self):
        self.rooms = rooms.Rooms("wayland", self.build)
        self.r = self.rooms.__enter__()
        # A cleanup, not tearDown: the namespaces go even when the rest of setUp fails.
        self.addCleanup(self.rooms.close)
        self.editor = Output(self.r.start_editor(stdout=subprocess.PIPE, text=True))
        wait_for(lambda: "listening on TCP" in self.editor.read(), "the editor did not start")
        self.fingers = self.r.in_client_namespace(lambda: rooms.load_tuio_touch().Fingers())
        self.places = window_places.read_targets(leave_out=())
        self.taps = 0
        self.session = None

    def tearDown(self):
        self.end_session()
        self.fingers.socket.close()
        self.editor.process.stdout.close()

    def end_session(self):
        """Ends the session; what the client said of its routes is printed, for the log of the
        run."""
        if self.session is None:
            return
        printed = self.session.close()
        self.session = None
        said = [line for line in printed.splitlines() if line.startswith("qs.")]
        print(f"-- the client on {self.compositor} said:\n" + "\n".join(said), file=sys.stderr)

    def felt(self):
        """How many presses the feedback daemon has been asked to let the finger feel."""
        return self.session.feedback.read().count(f"Event 'button-pressed' for '{APP_ID}'")

    def tap(self, page, name, count=1):
        """Taps a control; where the feedback daemon runs, each tap is waited for until the
        client has run its press (feedback is asked for once the press handler has returned),
        so that a tap that opens a page has opened it before the next tap lands there."""
        fx, fy = window_places.place(self.places, page, name)
        for _ in range(count):
            felt = self.felt() if self.session.feedback else None
            self.taps += 1
            self.fingers.frame({self.taps: (fx, fy)})
            self.fingers.frame({})
            if felt is not None:
                wait_for(lambda: self.felt() > felt,
                         f"the tap on {name} was not taken:\n{self.session.client.read()[-2000:]}")

    def start(self, compositor, **options):
        """A new session with the client in it, once the client has connected to the editor."""
        self.end_session()
        self.compositor = compositor
        connections = self.editor.read().count("connection from")
        self.session = Session(self.r, self.client, compositor, **options)
        self.session.start_client()
        wait_for(lambda: self.editor.read().count("connection from") > connections,
                 f"the client on {compositor} did not connect to the editor")
        if self.session.feedback:
            wait_for(lambda: "the feedback daemon runs" in self.session.client.read(),
                     f"the client on {compositor} did not find feedbackd")

    def test_sway_keeps_the_screen_on_while_the_box_is_checked(self):
        # Checked at start, unchecked, checked again; and unchecked at start, then checked.
        for screen_on, taps, states in ((True, 2, ["enabled", "none", "enabled"]),
                                        (False, 1, ["none", "enabled"])):
            with self.subTest(checked_at_start=screen_on):
                # Feedback shows when each tap has been taken, the page switch among them.
                self.start("sway", screen_on=screen_on, screen_saver=True, feedback=True)
                session = self.session
                wait_for(lambda: session.window() is not None, "sway shows no client window")
                wait_for(lambda: session.idle_inhibitor() == states[0],
                         f"sway shows the idle inhibitor {session.idle_inhibitor()!r}, "
                         f"not {states[0]!r}, at start")
                self.tap("Panel1", "rythmiseisshow")
                for state in states[1:]:
                    self.tap("Panel5", "ScreenOn")
                    wait_for(lambda: session.idle_inhibitor() == state,
                             f"sway shows the idle inhibitor {session.idle_inhibitor()!r}, "
                             f"not {state!r}, after a tap on the box")
                # The D-Bus screen saver was asked beside the compositor, and holds the request
                # as the compositor does.
                calls = session.screen_saver.read()
                held = calls.count("\nInhibit ") + calls.startswith("Inhibit ") - \
                    calls.count("UnInhibit ")
                self.assertEqual(held, int(states[-1] == "enabled"), calls)

    def test_weston_has_no_inhibitor_and_the_screen_saver_is_asked(self):
        self.start("weston", screen_saver=True)
        saver = self.session.screen_saver
        wait_for(lambda: "Inhibit QS Client -> 1001" in saver.read(),
                 f"the screen saver was not asked on weston:\n{saver.read()}")
        wait_for(lambda: "no idle inhibit manager" in self.session.client.read(),
                 "the client did not say that weston has no idle inhibitor")
        # The keys still reach the editor.
        self.tap("Panel1", "k1")
        wait_for(lambda: self.editor.read().count(": k1") == 1, "the tap on k1 did not arrive")

    def test_taps_are_felt_on_sway(self):
        self.start("sway", feedback=True)
        self.tap("Panel1", "k1", 3)
        wait_for(lambda: self.editor.read().count(": k1") == 3, "three taps on k1 did not arrive")
        self.assertEqual(self.felt(), 3, self.session.feedback.read()[-2000:])
        for line in self.session.feedback.read().splitlines():
            if "Event 'button-pressed'" in line:
                print(line)


def main():
    if os.geteuid() != 0:
        print("skipped: private network namespaces need root")
        return SKIPPED
    for tool in ("sway", "weston", "dbus-daemon", "setpriv", FEEDBACKD):
        if not shutil.which(tool):
            print(f"{tool} is missing (tools/install-deps installs it)")
            return 1
    CompositorsTest.build = os.path.abspath(sys.argv[1])
    copy = tempfile.mkdtemp(prefix="qs-wayland-client-")
    try:
        os.chmod(copy, 0o755)
        CompositorsTest.client = shutil.copy2(rooms.built(CompositorsTest.build, "qs-client"), copy)
        program = unittest.main(argv=[sys.argv[0], "-v"], exit=False)
    finally:
        shutil.rmtree(copy, ignore_errors=True)
    return 0 if program.result.wasSuccessful() else 1


if __name__ == "__main__":
    sys.exit(main())
