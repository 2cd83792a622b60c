#!/usr/bin/env python3
"""Runs the benchmarks of a built tree and prints one table of figures, each beside its target.

    run.py BUILD                   timed figures: press round trip against a plain blocking socket
                                   client taken in turn with it, start-up and peak memory against a
                                   minimal Qt Quick window at three window sizes, resident memory
                                   after 1,000 and 10,000 presses
    run.py BUILD --instructions    the same, and instructions per press under callgrind against a
                                   one-item Qt Quick window doing the same exchange (slow)

Everything stays on loopback and every program stops by itself. The machine may be busy with
other work: each figure is taken in turn with its floor, and only the ratios mean much."""
import argparse
import json
import os
import shutil
import socket
import statistics
import subprocess
import sys
import tempfile
import threading
import time

WINDOW_SIZES = [(769, 816), (1920, 1200), (2560, 1600)]
STARTUP_ROUNDS = 20
FIRST_CONNECT_STARTS = 7
SOFTWARE_PEAK_ROUNDS = 3
# Under callgrind a press costs about as much as a thousand natively; these are enough for a
# steady figure.
COUNTED_PRESSES = 200
# The line the one-item window sends: a sign's command word, as the client sends.
ONE_ITEM_LINE = "k1"


def free_port(kind):
    with socket.socket(socket.AF_INET, kind) as s:
        s.bind(("127.0.0.1", 0))
        return s.getsockname()[1]


def run_startup(argv, env, size):
    """Starts a program that prints, at its first full frame, its start-up as the system counts it,
    its window's size and the time on the boot-time clock; returns the milliseconds from just
    before the start to that frame (the system's own start time is only kept to a clock tick) and
    the process's peak resident memory in KiB."""
    started = time.clock_gettime(time.CLOCK_BOOTTIME) * 1000
    proc = subprocess.Popen(argv, env=env, stdout=subprocess.PIPE, stderr=subprocess.DEVNULL)
    # A program that never shows its frame is ended, which fails the run below.
    watchdog = threading.Timer(120, proc.kill)
    watchdog.start()
    try:
        out = proc.stdout.read().decode().split()
        _, status, usage = os.wait4(proc.pid, 0)
    finally:
        watchdog.cancel()
    proc.returncode = os.waitstatus_to_exitcode(status)
    if proc.returncode != 0 or len(out) != 3:
        sys.exit(f"{argv[0]} failed with {proc.returncode}")
    if out[1] != f"{size[0]}x{size[1]}":
        sys.exit(f"{argv[0]}: the window was {out[1]}, not {size[0]}x{size[1]}")
    return float(out[2]) - started, usage.ru_maxrss


def screen_of_size(env, scratch, size):
    """The environment for a program on an offscreen screen of the given size: the client's window
    opens maximized and so takes the screen's size."""
    config = os.path.join(scratch, f"screen-{size[0]}x{size[1]}.json")
    with open(config, "w") as f:
        json.dump({"windowFrameMargins": False,
                   "screens": [{"name": "bench", "x": 0, "y": 0, "width": size[0],
                                "height": size[1], "logicalDpi": 96, "dpr": 1.0}]}, f)
    return dict(env, QT_QPA_PLATFORM="offscreen:configfile=" + config)


def startup_figures(bench, env):
    """Per window size: the client's and the minimal window's start-up (ms) and peak memory (KiB),
    run in turn, which of the two goes first changing from round to round; at the first size the
    client in the dark look too, among them."""
    figures = {size: {"client_ms": [], "minimal_ms": [], "client_kib": [], "minimal_kib": [],
                      "client_dark_ms": [], "client_dark_kib": []}
               for size in WINDOW_SIZES}
    with tempfile.TemporaryDirectory() as scratch:
        envs = {size: screen_of_size(env, scratch, size) for size in WINDOW_SIZES}
        for round_ in range(STARTUP_ROUNDS):
            for size in WINDOW_SIZES:
                client = [os.path.join(bench, "bench-client-startup"),
                          str(free_port(socket.SOCK_DGRAM)), str(free_port(socket.SOCK_DGRAM))]
                minimal = [os.path.join(bench, "bench-minimal-window"), str(size[0]), str(size[1])]
                order = [("client", client), ("minimal", minimal)]
                if size == WINDOW_SIZES[0]:
                    order.insert(1, ("client_dark", client[:1] + [
                        str(free_port(socket.SOCK_DGRAM)), str(free_port(socket.SOCK_DGRAM)),
                        "dark"]))
                if round_ % 2:
                    order.reverse()
                for name, argv in order:
                    ms, kib = run_startup(argv, envs[size], size)
                    figures[size][name + "_ms"].append(ms)
                    figures[size][name + "_kib"].append(kib)
    return figures


class Editor:
    """The stand-in editor on a free loopback port, answering "ok" to every line."""

    def __init__(self, build, preexec_fn=None, discovery=False):
        """With DISCOVERY, it answers discovery requests on udp_port, announcing 127.0.0.1 and
        its TCP port to the request's source port."""
        self.port = free_port(socket.SOCK_STREAM)
        self.udp_port = free_port(socket.SOCK_DGRAM)
        answering = (["--announce", "127.0.0.1", "--reply-port", "0"] if discovery
                     else ["--no-discovery"])
        self.proc = subprocess.Popen(
            [os.path.join(build, "tools", "qs-editor", "qs-editor"), "--bind", "127.0.0.1",
             "--tcp-port", str(self.port), "--udp-port", str(self.udp_port), *answering],
            stdout=subprocess.DEVNULL, stderr=subprocess.DEVNULL, preexec_fn=preexec_fn)
        deadline = time.monotonic() + 10
        while True:
            try:
                socket.create_connection(("127.0.0.1", self.port), timeout=1).close()
                break
            except OSError:
                if time.monotonic() > deadline or self.proc.poll() is not None:
                    self.close()
                    sys.exit("the stand-in editor did not start")
                time.sleep(0.1)

    def close(self):
        self.proc.terminate()
        self.proc.wait(timeout=10)

    def __enter__(self):
        return self

    def __exit__(self, *_):
        self.close()


def parse_figures(text):
    """Lines of "name value" or "name key value key value ..." into a dictionary."""
    figures = {}
    for line in text.splitlines():
        parts = line.split()
        if len(parts) > 2:
            figures[parts[0]] = dict(zip(parts[1::2], map(float, parts[2::2])))
        elif len(parts) == 2:
            figures[parts[0]] = float(parts[1])
    return figures


class FeedbackDaemon:
    """A session bus of the bench's own with the system's feedback daemon on it, as on a phone;
    the daemon has no haptic device here and plays no sound, but takes and handles every
    request."""

    def __init__(self):
        self.work = tempfile.mkdtemp(prefix="qs-bench-bus-")
        self.bus = subprocess.Popen(["dbus-daemon", "--session", "--nofork", "--nopidfile",
                                     f"--address=unix:path={self.work}/bus", "--print-address=1"],
                                    stdout=subprocess.PIPE, stderr=subprocess.DEVNULL, text=True)
        self.address = self.bus.stdout.readline().strip()
        if not self.address:
            self.close()
            sys.exit("the bench's session bus did not start")
        self.daemon = subprocess.Popen(["/usr/libexec/feedbackd"],
                                       env=dict(os.environ, DBUS_SESSION_BUS_ADDRESS=self.address,
                                                GSETTINGS_BACKEND="memory"),
                                       stdout=subprocess.DEVNULL, stderr=subprocess.DEVNULL)

    def close(self):
        for proc in (getattr(self, "daemon", None), self.bus):
            if proc is not None and proc.poll() is None:
                proc.terminate()
                proc.wait(timeout=10)
        self.bus.stdout.close()
        shutil.rmtree(self.work, ignore_errors=True)

    def __enter__(self):
        return self

    def __exit__(self, *_):
        self.close()


def press_figures(build, bench, env):
    # The bench and the editor share one core. Left to the scheduler, the editor is woken on the
    # other core or on the same one depending on what else the machine runs, which alone moves
    # the floor between about 40 and 140 µs from one run to the next.
    cpu = max(os.sched_getaffinity(0))

    def on_one_core():
        os.sched_setaffinity(0, {cpu})

    with Editor(build, on_one_core) as editor:
        press = subprocess.run([os.path.join(bench, "bench-press"), str(editor.port),
                                str(free_port(socket.SOCK_DGRAM)),
                                str(free_port(socket.SOCK_DGRAM))],
                               env=env, capture_output=True, text=True, timeout=900,
                               preexec_fn=on_one_core)
    if press.returncode != 0:
        sys.exit("bench-press failed: " + press.stderr)
    return parse_figures(press.stdout)


def software_peak_figures(build, bench, env):
    """The whole process's peak resident memory (VmHWM, as the system counts it from outside)
    under the software scene graph, as on a device without a GPU driver: the client connected to
    the editor after its presses, and the minimal window at its first frame, in turn; KiB."""
    figures = {"client_kib": [], "minimal_kib": []}
    with tempfile.TemporaryDirectory() as scratch, Editor(build) as editor:
        software = dict(screen_of_size(env, scratch, WINDOW_SIZES[0]), QT_QUICK_BACKEND="software")
        for _ in range(SOFTWARE_PEAK_ROUNDS):
            figures["client_kib"].append(pressed_peak(bench, editor, software))
            _, kib = run_startup([os.path.join(bench, "bench-minimal-window"),
                                  str(WINDOW_SIZES[0][0]), str(WINDOW_SIZES[0][1])], software,
                                 WINDOW_SIZES[0])
            figures["minimal_kib"].append(kib)
    return figures


class X11Display:
    """An X server of the bench's own (Xvfb, no listening on the network) with one screen of the
    first window size, on a display number no other server holds."""

    def __init__(self, size):
        self.number = next(n for n in range(71, 200)
                           if not os.path.exists(f"/tmp/.X11-unix/X{n}")
                           and not os.path.exists(f"/tmp/.X{n}-lock"))
        self.proc = subprocess.Popen(
            ["Xvfb", f":{self.number}", "-nolisten", "tcp", "-screen", "0",
             f"{size[0]}x{size[1]}x24"], stdout=subprocess.DEVNULL, stderr=subprocess.DEVNULL)
        deadline = time.monotonic() + 20
        while not os.path.exists(f"/tmp/.X11-unix/X{self.number}"):
            if time.monotonic() > deadline or self.proc.poll() is not None:
                self.close()
                sys.exit("Xvfb did not start")
            time.sleep(0.05)

    def environment(self, env):
        return dict(env, QT_QPA_PLATFORM="xcb", DISPLAY=f":{self.number}")

    def close(self):
        self.proc.kill()
        self.proc.wait()

    def __enter__(self):
        return self

    def __exit__(self, *_):
        self.close()


def x11_peak_figures(build, bench, env):
    """The whole process's peak resident memory (VmHWM) in a real X11 window, as a desktop shows
    it, under the software scene graph as the offscreen row: the client connected to the editor
    after 1,000 presses, in the light and in the dark look, and the minimal window at its first
    frame, in turn; KiB."""
    figures = {"client_kib": [], "client_dark_kib": [], "minimal_kib": []}
    size = WINDOW_SIZES[0]
    with X11Display(size) as display, Editor(build) as editor:
        x11 = dict(display.environment(env), QT_QUICK_BACKEND="software")
        for _ in range(SOFTWARE_PEAK_ROUNDS):
            for name, look in (("client_kib", "light"), ("client_dark_kib", "dark")):
                figures[name].append(pressed_peak(bench, editor, x11, look))
            _, kib = run_startup([os.path.join(bench, "bench-minimal-window"), str(size[0]),
                                  str(size[1])], x11, size)
            figures["minimal_kib"].append(kib)
    return figures


def pressed_peak(bench, editor, env, look="light"):
    """The client's VmHWM (KiB) once it has made 1,000 presses connected to the editor."""
    press = subprocess.Popen([os.path.join(bench, "bench-press"), str(editor.port),
                              str(free_port(socket.SOCK_DGRAM)), str(free_port(socket.SOCK_DGRAM)),
                              "--presses", "1000", "--look", look],
                             env=env, stdout=subprocess.DEVNULL, stderr=subprocess.DEVNULL)
    _, status, usage = os.wait4(press.pid, 0)
    press.returncode = os.waitstatus_to_exitcode(status)
    if press.returncode != 0:
        sys.exit(f"bench-press ({look} look) failed: {press.returncode}")
    return usage.ru_maxrss


def first_connect_figures(build, bench, env):
    """The milliseconds from the first discovery answer to the connection opened, for each of
    several starts of a client with no settings file and one editor that answers."""
    times = []
    with Editor(build, discovery=True) as editor:
        for _ in range(FIRST_CONNECT_STARTS):
            run = subprocess.run([os.path.join(bench, "bench-first-connect"),
                                  str(free_port(socket.SOCK_DGRAM)), str(editor.udp_port)],
                                 env=env, capture_output=True, text=True, timeout=60)
            if run.returncode != 0:
                sys.exit("bench-first-connect failed: " + run.stderr)
            times.append(parse_figures(run.stdout)["first_answer_to_connected_ms"])
    return times


def connect_freeze_figures(bench, env):
    """The attempt's length and the longest time the window's thread was held, in ms, during a
    connect to an address that never answers."""
    run = subprocess.run([os.path.join(bench, "bench-connect-freeze"),
                          str(free_port(socket.SOCK_DGRAM)), str(free_port(socket.SOCK_DGRAM))],
                         env=env, capture_output=True, text=True, timeout=60)
    if run.returncode != 0:
        sys.exit("bench-connect-freeze failed: " + run.stderr)
    return parse_figures(run.stdout)


def callgrind_instructions(argv, env, scratch, name):
    """Runs a program under callgrind, counting only what it marks; returns the instructions
    counted and the program's own figures."""
    out_file = os.path.join(scratch, name + ".callgrind")
    run = subprocess.run(["valgrind", "--tool=callgrind", "--instr-atstart=no",
                          "--collect-atstart=no", "--callgrind-out-file=" + out_file] + argv,
                         env=env, capture_output=True, text=True, timeout=1800)
    if run.returncode != 0:
        sys.exit(f"{name} under callgrind failed: " + run.stderr[-2000:])
    with open(out_file) as f:
        totals = [line for line in f if line.startswith(("totals:", "summary:"))]
    if not totals:
        sys.exit(f"{name}: callgrind wrote no totals")
    return int(totals[-1].split()[1]), parse_figures(run.stdout)


def instruction_figures(build, bench, env):
    if not shutil.which("valgrind"):
        sys.exit("valgrind is needed for --instructions (tools/install-deps installs it)")
    with tempfile.TemporaryDirectory() as scratch, Editor(build) as editor:
        client_ir, client = callgrind_instructions(
            [os.path.join(bench, "bench-press"), str(editor.port),
             str(free_port(socket.SOCK_DGRAM)), str(free_port(socket.SOCK_DGRAM)),
             "--instructions", "--presses", str(COUNTED_PRESSES)], env, scratch, "bench-press")
        one_ir, one = callgrind_instructions(
            [os.path.join(bench, "bench-one-item-press"), str(editor.port), ONE_ITEM_LINE,
             str(COUNTED_PRESSES)], env, scratch, "bench-one-item-press")
    return (client_ir / client["counted_presses"], one_ir / one["counted_presses"],
            int(client["counted_presses"]))


def verdict(ratio, limit):
    return "met" if ratio <= limit else "not met"


def main():
    parser = argparse.ArgumentParser(description=__doc__,
                                     formatter_class=argparse.RawDescriptionHelpFormatter)
    parser.add_argument("build", nargs="?", default="build-bench")
    parser.add_argument("--instructions", action="store_true",
                        help="also count instructions per press under callgrind (slow)")
    args = parser.parse_args()
    build = os.path.abspath(args.build)
    env = dict(os.environ, QT_QPA_PLATFORM="offscreen")
    env.pop("DISPLAY", None)
    env.pop("WAYLAND_DISPLAY", None)
    bench = os.path.join(build, "bench")

    startup = startup_figures(bench, env)
    # The press as on a phone, feedbackd asked on every press, and as on a desktop without it.
    env.pop("DBUS_SESSION_BUS_ADDRESS", None)
    with FeedbackDaemon() as feedback:
        press = press_figures(build, bench, dict(env, DBUS_SESSION_BUS_ADDRESS=feedback.address))
    unfelt = press_figures(build, bench, env)
    first_connect = first_connect_figures(build, bench, env)
    software_peak = software_peak_figures(build, bench, env)
    x11_peak = x11_peak_figures(build, bench, env)
    freeze = connect_freeze_figures(bench, env)
    instructions = instruction_figures(build, bench, env) if args.instructions else None

    # measure, client, floor, ratio, client - floor, target, verdict
    rows = []

    def compared(measure, client, floor, ratio, difference, limit):
        target = f"≤ {limit:g}" if limit is not None else ""
        rows.append((measure, client, floor, f"{ratio:.2f}", difference, target,
                     verdict(ratio, limit) if limit is not None else ""))

    c, f = press["client"], press["floor"]
    compared("press, feedbackd asked, median (µs)", f"{c['median_us']:.0f}",
             f"{f['median_us']:.0f}", c["median_us"] / f["median_us"],
             f"+{c['median_us'] - f['median_us']:.0f} µs", 1.6)
    uc, uf = unfelt["client"], unfelt["floor"]
    compared("press, no session bus, median (µs)", f"{uc['median_us']:.0f}",
             f"{uf['median_us']:.0f}", uc["median_us"] / uf["median_us"],
             f"+{uc['median_us'] - uf['median_us']:.0f} µs", 2)
    nf = press["client_frameless"]
    compared(f"press that drew no frame ({nf['count']:.0f} of {c['count']:.0f}), "
             "99th percentile (µs)", f"{nf['p99_us']:.0f}", f"{f['p99_us']:.0f}",
             nf["p99_us"] / f["p99_us"], f"+{nf['p99_us'] - f['p99_us']:.0f} µs", 3)
    compared("press, any, 99th percentile (µs)", f"{c['p99_us']:.0f}", f"{f['p99_us']:.0f}",
             c["p99_us"] / f["p99_us"], f"+{c['p99_us'] - f['p99_us']:.0f} µs", None)
    wf, fr = press["client_frame"], press["frame_render"]
    if wf["count"]:
        rows.append((f"press that drew a frame ({wf['count']:.0f} of {c['count']:.0f}), "
                     "median / 99th percentile (µs)",
                     f"{wf['median_us']:.0f} / {wf['p99_us']:.0f}", "", "", "", "", ""))
        rows.append(("the frame itself, median / 99th percentile (µs)",
                     f"{fr['median_us']:.0f} / {fr['p99_us']:.0f}", "", "", "", "", ""))
    if instructions:
        client_ipp, one_ipp, counted = instructions
        compared(f"instructions per press (callgrind, {counted} presses; floor: one-item window)",
                 f"{client_ipp:,.0f}", f"{one_ipp:,.0f}", client_ipp / one_ipp,
                 f"+{client_ipp - one_ipp:,.0f}", 3)

    connect_ms = statistics.median(first_connect)
    rows.append((f"first answer to connection opened, median of {len(first_connect)} starts "
                 "(ms)", f"{connect_ms:.0f}", "", "", f"{min(first_connect):.0f} to "
                 f"{max(first_connect):.0f}", "≤ 400", verdict(connect_ms, 400)))

    rows.append((f"longest hold of the window's thread during a connect that is never answered "
                 f"({freeze['attempt_ms']:.0f} ms) (ms)", f"{freeze['longest_gap_ms']:.0f}", "", "",
                 "", "≤ 50", verdict(freeze["longest_gap_ms"], 50)))

    startup_limits = {(769, 816): 1.5, (2560, 1600): 2}
    memory_limits = {(769, 816): 1.3}
    for size in WINDOW_SIZES:
        s = startup[size]
        ratio = statistics.median(a / b for a, b in zip(s["client_ms"], s["minimal_ms"]))
        cm, mm = statistics.median(s["client_ms"]), statistics.median(s["minimal_ms"])
        compared(f"start-up to first full frame at {size[0]}×{size[1]} (ms)", f"{cm:.0f}",
                 f"{mm:.0f}", ratio, f"+{cm - mm:.0f} ms", startup_limits.get(size))
    for size in WINDOW_SIZES:
        s = startup[size]
        ck, mk = max(s["client_kib"]), max(s["minimal_kib"])
        compared(f"peak resident memory at start-up at {size[0]}×{size[1]} (MiB)",
                 f"{ck / 1024:.1f}", f"{mk / 1024:.1f}", ck / mk, f"+{(ck - mk) / 1024:.1f} MiB",
                 memory_limits.get(size))

    size = WINDOW_SIZES[0]
    s = startup[size]
    ratio = statistics.median(a / b for a, b in zip(s["client_dark_ms"], s["minimal_ms"]))
    cm, mm = statistics.median(s["client_dark_ms"]), statistics.median(s["minimal_ms"])
    compared(f"start-up to first full frame at {size[0]}×{size[1]}, dark look (ms)", f"{cm:.0f}",
             f"{mm:.0f}", ratio, f"+{cm - mm:.0f} ms", startup_limits.get(size))
    ck, mk = max(s["client_dark_kib"]), max(s["minimal_kib"])
    compared(f"peak resident memory at start-up at {size[0]}×{size[1]}, dark look (MiB)",
             f"{ck / 1024:.1f}", f"{mk / 1024:.1f}", ck / mk, f"+{(ck - mk) / 1024:.1f} MiB",
             memory_limits.get(size))

    ck, mk = max(software_peak["client_kib"]), max(software_peak["minimal_kib"])
    compared("peak resident memory, software scene graph, connected after 1,000 presses "
             "(VmHWM, MiB)", f"{ck / 1024:.1f}", f"{mk / 1024:.1f}", ck / mk,
             f"+{(ck - mk) / 1024:.1f} MiB", 1.3)
    mk = max(x11_peak["minimal_kib"])
    for key, look in (("client_kib", "light"), ("client_dark_kib", "dark")):
        ck = max(x11_peak[key])
        compared(f"peak resident memory, software scene graph in an X11 window (Xvfb), connected "
                 f"after 1,000 presses, {look} look (VmHWM, MiB)", f"{ck / 1024:.1f}", f"{mk / 1024:.1f}", ck / mk,
                 f"+{(ck - mk) / 1024:.1f} MiB", 1.3)

    rss1, rss10 = press["rss_after_1000_kib"], press["rss_after_all_kib"]
    growth = (rss10 - rss1) / 1024
    rows.append((f"resident memory after 1,000 / {press['presses']:,.0f} presses (MiB)",
                 f"{rss1 / 1024:.1f} / {rss10 / 1024:.1f}", "", "", f"{growth:+.2f} MiB",
                 "≤ +1 MiB", verdict(growth, 1)))

    presses = int(press["presses"])
    print(f"{int(press['signs'])} sign buttons pressed in turn, {presses:,} presses; presses "
          f"{presses // 10 + 1:,} to {presses // 10 + presses // 2:,} timed, each followed by a "
          "floor exchange on its own connection to the same editor, the bench and the editor on "
          "one core. Start-up: "
          f"{STARTUP_ROUNDS} rounds, client and minimal window in turn; its ratio is the median "
          "of the rounds' ratios, peak memory the highest of the rounds.\n")
    print("| measure | client | floor | ratio | client − floor | target | |")
    print("|---|---|---|---|---|---|---|")
    for row in rows:
        print("| " + " | ".join(row) + " |")


if __name__ == "__main__":
    main()
