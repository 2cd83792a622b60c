"""The window's layout table read as the window hit-tests it: where each control of a page is
pressed, in fractions of the window, and what a press there may do over every state of the page.
The soak presses by it and checks the editor's lines against it; the installed package's check
finds the key it taps by it."""

import json
import os

# The window's layout table, as the client is built with it.
LAYOUT_PATH = os.path.join(os.path.dirname(os.path.abspath(__file__)), "..", "base",
                           "window-layout.json")

# The size the layout table is drawn for; the settings page is not in the table, and is centred.
DESIGN_WIDTH, DESIGN_HEIGHT, SETTINGS_HEIGHT = 415, 710, 362

# Handlers that send the pressed control's name, and the keys that send another's.
SENDING = {"c13Click", "ark1Click", "o1Click", "m1Click", "o5Click", "move_clientClick",
           "CheckBox1Click"}
WORD_OF = {"moveLClick": "SpeedButton25", "moveRClick": "SpeedButton31",
           "Button3Click": "move_client"}
# Handlers after which another page may show.
PAGE_SWITCHES = {"martyriesshowClick", "rythmiseisshowClick", "move_clientClick",
                 "Button1Click", "Button3Click", "Button4Click"}
# Left out of the places the soak presses at random: the off button ends the client.
NEVER = {"off"}
# The settings page is not in the layout table; its press targets, in its own units.
SETTINGS_PAGE = [("ConnectDisconnect", [16, 16, 185, 41], "ConnectDisconnectClick"),
                 ("ScreenOn", [40, 216, 193, 19], "ScreenOnClick"),
                 ("Button4", [40, 280, 345, 57], "Button4Click")]


class Member:
    def __init__(self, name, rect, kind, handler=None, shown=True, buttons=(), stretch=1.0):
        self.name, self.rect, self.kind, self.handler = name, rect, kind, handler
        self.shown, self.buttons, self.stretch = shown, list(buttons), stretch
        self.partners = None  # the groups sharing its place, exactly one of them shown

    def hit_rect(self):
        x, y, w, h = self.rect
        return [x, y, w * self.stretch, h]

    def outcome(self, px, py):
        """What a press at (px, py) on this member does, when it takes it."""
        if self.kind == "group":
            gx, gy = self.rect[0], self.rect[1]
            for name, bx, by, bw, bh, handler in reversed(self.buttons):
                if inside([gx + bx * self.stretch, gy + by, bw * self.stretch, bh], px, py):
                    return action(name, handler)
            return ("nothing", None)
        if self.kind in ("picture", "box"):
            return ("nothing", None)
        return action(self.name, self.handler)


def action(name, handler):
    if handler in WORD_OF:
        return ("send", WORD_OF[handler], handler)
    if handler in SENDING:
        return ("send", name, handler)
    return ("act", handler)


def inside(rect, px, py):
    x, y, w, h = rect
    return x <= px < x + w and y <= py < y + h


def possible_outcomes(members, px, py):
    """Every outcome of a press at (px, py) over the states the page can be in: a group that can
    be hidden may or may not take it; of a set of groups sharing a place, exactly one is shown."""
    hit = [m for m in reversed(members) if inside(m.hit_rect(), px, py)]

    def walk(i, excluded):
        if i == len(hit):
            return {("nothing", None)}
        m = hit[i]
        if m.partners:
            found = set()
            if m.name not in excluded:
                found.add(m.outcome(px, py))
            if [p for p in m.partners if p not in excluded and p != m.name]:
                found |= walk(i + 1, excluded | {m.name})
            return found
        if m.kind == "group" and not m.shown:
            return {m.outcome(px, py)} | walk(i + 1, excluded)
        return {m.outcome(px, py)}

    return walk(0, frozenset())


class Target:
    """A place to press on a page, in fractions of the window, with what the press may do."""

    def __init__(self, page, name, fx, fy, outcomes):
        self.page, self.name, self.fx, self.fy = page, name, fx, fy
        self.outcomes = outcomes
        self.words = {o[1] for o in outcomes if o[0] == "send"}
        self.sure = all(o[0] == "send" for o in outcomes)
        self.switches = any(o[-1] in PAGE_SWITCHES for o in outcomes)


def button_row(row):
    """A group's button as [name, x, y, w, h, handler]: the table leaves out the sign press's
    handler, and may end a row with an object of the button's properties ("repeat"), which
    changes nothing of what one press sends."""
    if row and isinstance(row[-1], dict):
        row = row[:-1]
    return row + ["c13Click"] if len(row) == 5 else row


def read_targets(layout_path=LAYOUT_PATH, leave_out=NEVER):
    with open(layout_path) as f:
        layout = json.load(f)
    pages = {}
    for page, entries in layout["pages"].items():
        members = []
        for e in entries:
            buttons = [button_row(b) for b in e.get("buttons", [])]
            members.append(Member(e["name"], e["rect"], e["kind"], e.get("handler"),
                                  e.get("shown", True), buttons, e.get("stretch", 1.0)))
        places = {}
        for m in members:
            if m.kind == "group":
                places.setdefault(tuple(m.rect[:3]), []).append(m)
        for group in places.values():
            if len(group) > 1:
                for m in group:
                    m.partners = [g.name for g in group]
        pages[page] = members

    targets = {}
    for page, members in pages.items():
        found = {}
        for m in members:
            if m.kind == "group":
                gx, gy = m.rect[0], m.rect[1]
                places = [(b[0], gx + (b[1] + b[3] / 2) * m.stretch, gy + b[2] + b[4] / 2,
                           b[3] * m.stretch, b[4]) for b in m.buttons]
            elif m.kind in ("picture", "box"):
                continue
            else:
                x, y, w, h = m.rect
                places = [(m.name, x + w / 2, y + h / 2, w, h)]
            for name, cx, cy, w, h in places:
                if name in leave_out:
                    continue
                dx, dy = min(2, w / 4), min(2, h / 4)
                outcomes = set()
                for ox, oy in ((0, 0), (-dx, 0), (dx, 0), (0, -dy), (0, dy)):
                    outcomes |= possible_outcomes(members, cx + ox, cy + oy)
                found[(name, round(cx), round(cy))] = Target(
                    page, name, cx / DESIGN_WIDTH, cy / DESIGN_HEIGHT, outcomes)
        targets[page] = list(found.values())
    top = (DESIGN_HEIGHT - SETTINGS_HEIGHT) / 2
    targets["Panel5"] = [Target("Panel5", name, (x + w / 2) / DESIGN_WIDTH,
                                (top + y + h / 2) / DESIGN_HEIGHT, {action(name, handler)})
                         for name, (x, y, w, h), handler in SETTINGS_PAGE]
    return targets


def place(targets, page, name):
    """Where the window shows the control NAME of PAGE, in fractions of the window."""
    for target in targets[page]:
        if target.name == name:
            return target.fx, target.fy
    raise KeyError(f"{name} is not on {page}")
