"""The looks of the pictures: the colours each look draws the same tables in.

The light look draws every table in its own colours. The others take each colour by the part it
paints (`role`) and turn it into the look's:

- ground: the picture's ground, behind its tiles;
- tile: a key's tile; tile_stroke: a tile's outline, and a picture's frame;
- ink: a sign, on the tile or ground under it (`under`, in the light look's colours): the parts
  of a sign lighter than its tile are cut-outs (the cross in the backspace key) that must stay
  so, where light letters on a dark tile are the ink itself;
- drawing: the drawings that are pictures of their own (the connection indicator, the arrow
  discs, the arrow key) and their gradients.

dark: the ground and tiles dark, each keeping its hue, so that the keys keep the groups' colours
as deep tints; the ink light, the red and blue signs lighter reds and blues; the drawings dimmed
where they are bright, their saturated parts (the indicator's red cross and green screen, the
green discs) as they are.

high-contrast, high-contrast-dark: ground and tiles plain (white, or black), every tile outlined
in ink, the ink black (or white); a red or blue sign stays red or blue at full contrast, as do the
drawings' coloured parts; grey parts of drawings become ground or ink by their lightness.

The window's own colours for each look are beside these, in drawing/Look.cpp.
"""

import colorsys
import re
from dataclasses import dataclass

# The look of each folder the program reads its pictures from (assets/pictures/<folder>/); the
# light look's pictures are assets/pictures/ itself.
FOLDERS = ("dark", "high-contrast", "high-contrast-dark")

ROLES = ("ground", "tile", "tile_stroke", "ink", "drawing")

_HEX = re.compile(r"^#([0-9a-fA-F]{3}|[0-9a-fA-F]{6})$")


def parse(colour):
    """(r, g, b) in 0..1 of "#rgb" or "#rrggbb"; None for anything else ("none", a url)."""
    m = _HEX.match(colour or "")
    if not m:
        return None
    h = m.group(1)
    if len(h) == 3:
        h = "".join(c * 2 for c in h)
    return tuple(int(h[i : i + 2], 16) / 255 for i in (0, 2, 4))


def hex_of(rgb):
    return "#" + "".join("%02x" % max(0, min(255, round(c * 255))) for c in rgb)


def _hls(colour):
    return colorsys.rgb_to_hls(*parse(colour))


def _from_hls(h, l, s):
    return hex_of(colorsys.hls_to_rgb(h, max(0.0, min(1.0, l)), max(0.0, min(1.0, s))))


def _is_coloured(s, l):
    """A colour the eye reads as a colour rather than a grey."""
    return s > 0.35 and 0.12 < l < 0.9


@dataclass(frozen=True)
class Look:
    name: str
    # The folder of its pictures; None for the light look's own.
    folder: str | None

    def colour(self, colour, role, under="#ffffff"):
        """The colour `colour` of a part painting `role`, as this look draws it; a sign's ink lies
        on `under`."""
        assert role in ROLES, role
        if self.folder is None or parse(colour) is None:
            return colour
        h, l, s = _hls(colour)
        if role == "ink":
            light_under = parse(under) is None or _hls(under)[1] >= 0.5
            cut_out = light_under and l > 0.6
            if cut_out:
                # Drawn as what lies under the sign.
                role = "tile"
        if self.folder == "dark":
            return _dark(h, l, s, role)
        return _contrast(h, l, s, role, dark=self.folder == "high-contrast-dark")

    @property
    def outlines_every_tile(self):
        """Tiles without an outline of their own get one in ink: a key's edge must show."""
        return self.folder in ("high-contrast", "high-contrast-dark")

    def field(self):
        return "#000000" if self.folder == "high-contrast-dark" else "#ffffff"

    def ink(self):
        return "#ffffff" if self.folder == "high-contrast-dark" else "#000000"

    def recolour_svg(self, text, role):
        """Every colour written in raw SVG text (a gradient's stops), by the role it paints."""
        return re.sub(
            r'(stop-color|fill|stroke)="(#[0-9a-fA-F]{3,6})"',
            lambda m: f'{m.group(1)}="{self.colour(m.group(2), role)}"',
            text,
        )


def _dark(h, l, s, role):
    if role in ("ground", "tile"):
        # Pastels become deep tints of the same hue, white the darkest of them.
        return _from_hls(h, 0.11 + (1 - l) * 0.3, s * 0.55)
    if role == "tile_stroke":
        return _from_hls(h, 0.18 + (1 - l) * 0.35, s * 0.5)
    if role == "ink":
        # Dark ink turns light; ink that was light already (on the deep tiles) stays so.
        return _from_hls(h, max(0.9 - l * 0.5, l), s)
    # Drawings: their colours kept, their bright greys dimmed, their dark parts as they are.
    if _is_coloured(s, l) or l < 0.3:
        return _from_hls(h, l, s)
    return _from_hls(h, 0.3 + (l - 0.3) * 0.45, s)


def _contrast(h, l, s, role, dark):
    field = (0.0, 0.0, 0.0) if dark else (1.0, 1.0, 1.0)
    ink = (1.0, 1.0, 1.0) if dark else (0.0, 0.0, 0.0)
    if role in ("ground", "tile"):
        return hex_of(field)
    if role == "tile_stroke":
        return hex_of(ink)
    if _is_coloured(s, l):
        # A coloured sign or part keeps its hue at a lightness far from the field's.
        return _from_hls(h, 0.78 if dark else 0.3, 1.0)
    if role == "ink":
        return hex_of(ink)
    return hex_of(ink if (l < 0.5) != dark else field)


LIGHT = Look("light", None)
DARK = Look("dark", "dark")
HIGH_CONTRAST = Look("high-contrast", "high-contrast")
HIGH_CONTRAST_DARK = Look("high-contrast-dark", "high-contrast-dark")

LOOKS = (LIGHT, DARK, HIGH_CONTRAST, HIGH_CONTRAST_DARK)
