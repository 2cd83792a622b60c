#!/usr/bin/python3
"""Every key's spoken name, in Greek and in English, against what the key shows.

    /usr/bin/python3 -m unittest discover -s tools/artwork -p 'test_*.py'

The names are written by hand in base/AccessibleNameTable.cpp and translated in
base/translations/qsclient_en.ts; the artwork tables draw each key from the music
font's glyphs and from letters. A name that says another sign than its key shows
(a diesis called a yfesis, two ypsilis called three) is what a blind cantor would
set wrongly, so each name is checked against the drawing: the words below belong
to glyphs and letters, never to keys.
"""

import json
import os
import re
import sys
import unicodedata
import unittest
import xml.etree.ElementTree as ET

HERE = os.path.dirname(os.path.abspath(__file__))
ROOT = os.path.normpath(os.path.join(HERE, "..", ".."))
sys.path.insert(0, HERE)

from generate import LAYOUT_PATH, all_pictures  # noqa: E402
from tables.signs import *  # noqa: E402,F401,F403  (code points)

IMIFONON = 0x1D0B7
MARTYRIA_LEGETOS = 0x1D0AA
FTHORA_DIATONIKI_VOU = 0x1D0B6  # the enarxis and fthora of Vou

# What the name of a key that draws the glyph says, as patterns over the name folded by
# fold() (lower case, no accents, every sigma σ): (Greek, English, both ways). Both ways: a
# name with these words shows the glyph, too; the others' words also stand for other signs.
GLYPH_WORDS = {
    OLIGON: (r"\bολιγον\b", r"\boligon\b", True),
    PETASTI: (r"\bπεταστη\b", r"\bpetasti\b", True),
    YPSILI: (r"\bυψηλ(η|εσ)\b", r"\bypsilis?\b", True),
    KENTIMA: (r"\bκεντημα\b", r"\bkentima\b", True),
    KENTIMATA: (r"\bκεντηματα\b", r"\bkentimata\b", True),
    APOSTROFOS: (r"\bαποστροφ(οσ|ο)\b", r"\bapostrofos\b", True),
    APOSTROFOI_SYNDESMOS: (r"\bαποστροφ(οι|ουσ) συνδεσμ", r"\bapostrofoi syndesmoi\b", True),
    ELAFRON: (r"\bελαφρον\b", r"\belafron\b", True),
    CHAMILI: (r"\bχαμηλ(η|εσ)\b", r"\bchamilis?\b", True),
    YPORROI: (r"\bυπορρο(η|εσ)\b", r"\byporrois?\b", True),
    KRATIMOYPORROON: (r"\bκρατημουπορροον\b", r"\bkratimoyporroon\b", True),
    VAREIA: (r"\bβαρεια\b", r"\bvareia\b", True),
    PIASMA: (r"\bπιασμα\b", r"\bpiasma\b", True),
    ANTIKENOMA: (r"\bαντικενωμα\b", r"\bantikenoma\b", True),
    KYLISMA: (r"\bκυλισμα\b", r"\bkylisma\b", True),
    ANTIKENOKYLISMA: (r"\bαντικενοκυλισμα\b", r"\bantikenokylisma\b", True),
    EKSTREPTON: (r"\bεκστρεπτον\b", r"\bekstrepton\b", True),
    PARAKALESMA: (r"\bπαρακαλεσμα\b", r"\bparakalesma\b", True),
    PSIFISTON: (r"\bψηφιστον\b", r"\bpsifiston\b", True),
    TROMIKON: (r"\bτρομικον\b", r"\btromikon\b", True),
    SYRMA: (r"\bσυρμα\b", r"\bsyrma\b", True),
    SYNAGMA: (r"\bσυναγμα\b", r"\bsynagma\b", True),
    OYRANISMA: (r"\bουρανισμα\b", r"\bouranisma\b", True),
    YFEN_ANO: (r"\bυφεν ανω\b", r"\byfen above\b", True),
    YFEN_KATO: (r"\bυφεν κατω\b", r"\byfen below\b", True),
    KORONIS: (r"\bκορωνισ\b", r"\bkoronis\b", True),
    # A dot: a sign of its own (απλή), or a dot on another sign, or the black end of an oligon
    APLI: (r"\bστιγμ|^απλη$|\bακρο\b", r"\bdot\b|^apli$|\bend\b", False),
    DIPLI: (r"^διπλη$|\bδυο στιγμεσ\b", r"^dipli$|\btwo dots\b", False),
    TRIPLI: (r"^τριπλη$", r"^tripli$", True),
    KLASMA_ANO: (r"\bκλασμα απο πανω\b", r"\bklasma above\b", True),
    KLASMA_KATO: (r"\bκλασμα\b(?! απο πανω)", r"\bklasma\b(?! above)", False),
    XIRON_KLASMA: (r"\bξηρον κλασμα\b", r"\bxiron klasma\b", True),
    GORGON: (r"\bγοργον\b", r"\bgorgon\b", False),
    GORGON_DOT_LEFT: (r"\bγοργον με στιγμη αριστερα\b", r"\bgorgon with a dot at the left\b",
                      True),
    GORGON_DOT_RIGHT: (r"\bγοργον με στιγμη δεξια\b", r"\bgorgon with a dot at the right\b",
                       True),
    DIGORGON: (r"\bδιγοργον\b", r"\bdigorgon\b", False),
    DIGORGON_DOT_LEFT_BELOW: (r"\bδιγοργον με στιγμη αριστερα\b",
                              r"\bdigorgon with a dot at the left\b", True),
    # The dot sits left of the upper step, over the middle of the sign
    DIGORGON_DOT_LEFT_ABOVE: (r"\bδιγοργον με στιγμη στη μεση\b",
                              r"\bdigorgon with a dot in the middle\b", True),
    DIGORGON_DOT_RIGHT: (r"\bδιγοργον με στιγμη δεξια\b", r"\bdigorgon with a dot at the right\b",
                         True),
    TRIGORGON: (r"\bτριγοργον\b", r"\btrigorgon\b", True),
    AGOGI_POLI_ARGI: (r"\bπολυ αργ", r"\bvery slow\b", True),
    AGOGI_ARGI: (r"\bαγωγ(η|ησ) αργ(η|ησ)\b", r"(^|the )slow tempo\b", True),
    AGOGI_ARGOTERI: (r"\bαργοτερ", r"\bslower\b", True),
    AGOGI_METRIA: (r"\bμετρια\b", r"\bmoderate\b", True),
    AGOGI_GORGI: (r"\bαγωγ(η|ησ) γοργ(η|ησ)\b", r"(^|the )quick tempo\b", True),
    AGOGI_GORGOTERI: (r"\bγοργοτερ", r"\bquicker\b", True),
    AGOGI_POLI_GORGI: (r"\bπολυ γοργ", r"\bvery quick\b", True),
    MARTYRIA_PROTOS: (r"^σημειο μαρτυριασ α' ηχου$", r"^martyria sign of the first mode$", True),
    MARTYRIA_ALLI_PROTOS: (r"^αλλο σημειο μαρτυριασ α' ηχου$",
                           r"^other martyria sign of the first mode$", True),
    MARTYRIA_ALLI_DEYTEROS: (r"\bμαρτυριασ β' ηχου\b", r"\bmartyria sign of the second mode\b",
                             True),
    MARTYRIA_TRIFONIAS: (r"\bτριφωνιασ\b", r"\btrifonia\b", True),
    MARTYRIA_TETARTOS_LEGETOS: (r"\bμαρτυριασ λεγετοσ\b", r"\bmartyria sign of the legetos\b",
                                True),
    MARTYRIA_LEGETOS: (r"\bλεγετοσ\b", r"\blegetos\b", False),
    MARTYRIA_VARYS: (r"\bβαρ(εοσ|υσ)\b", r"\bgrave\b", False),
    MARTYRIA_TETARTOS: (r"\bδ'", r"\bfourth\b", False),
    MARTYRIA_PLAGIOS: (r"\bπλαγιοσ\b", r"\bplagal\b", False),
    FTHORA_NI_KATO: (r"\bφθορα κατω νη\b", r"\bfthora of lower ni\b", True),
    FTHORA_DIATONIKI_PA: (r"\bφθορα πα\b", r"\bfthora of pa\b", True),
    FTHORA_DIATONIKI_VOU: (r"\bφθορα βου\b", r"\bfthora of vou\b", True),
    FTHORA_DIATONIKI_NANA: (r"\bφθορα γα\b", r"\bfthora of ga\b", True),
    FTHORA_DIATONIKI_DI: (r"\bφθορα δι\b", r"\bdiatonic fthora of di\b", True),
    FTHORA_DIATONIKI_KE: (r"\bφθορα κε\b", r"\bfthora of ke\b", True),
    FTHORA_DIATONIKI_ZO: (r"\bφθορα ζω\b", r"\bfthora of zo\b", True),
    FTHORA_NI_ANO: (r"\bφθορα ανω νη\b", r"\bfthora of upper ni\b", True),
    FTHORA_SKLIRON_DI: (r"\bφθορα σκληρου διατονου δι\b", r"\bfthora of di of the hard diatonic\b",
                        True),
    FTHORA_SKLIRON_VASIS: (r"\bφθορα σκληρου χρωματοσ\b(?! συναφ)",
                           r"\bhard chromatic fthora\b(?! of the synafi)", True),
    FTHORA_SKLIRON_SYNAFI: (r"\bφθορα σκληρου χρωματοσ συναφησ\b",
                            r"\bhard chromatic fthora of the synafi\b", True),
    FTHORA_MALAKON_DIFONIAS: (r"\bφθορα μαλακου χρωματοσ διφωνιασ\b",
                              r"\bsoft chromatic fthora of the difonia\b", True),
    FTHORA_MALAKON_MONOFONIAS: (r"\bφθορα μαλακου χρωματοσ μονοφωνιασ\b",
                                r"\bsoft chromatic fthora of the monofonia\b", True),
    FTHORA_NENANO: (r"\bφθορα νενανω\b", r"\bnenano fthora\b", True),
    FTHORA_YFESIS_TETARTIMORION: (r"\bεναρμονια φθορα\b", r"\benharmonic fthora\b", True),
    CHROA_ZYGOS: (r"\bχροα ζυγοσ\b", r"\bzygos chroa\b", True),
    CHROA_KLITON: (r"\bχροα κλιτον\b", r"\bkliton chroa\b", True),
    CHROA_SPATHI: (r"\bχροα σπαθη\b", r"\bspathi chroa\b", True),
    GENIKI_DIESIS: (r"\bγενικη διεση\b", r"\bgeneral diesis\b", True),
    GENIKI_YFESIS: (r"\bγενικη υφεση\b", r"\bgeneral yfesis\b", True),
    DIESIS_APLI: (r"\bαπλη διεση\b", r"\bplain diesis\b", True),
    DIESIS_MONOGRAMMOS: (r"\bμονογραμμη διεση\b", r"\bone-line diesis\b", True),
    DIESIS_DIGRAMMOS: (r"\bδιγραμμη διεση\b", r"\btwo-line diesis\b", True),
    DIESIS_TRIGRAMMOS: (r"\bτριγραμμη διεση\b", r"\bthree-line diesis\b", True),
    YFESIS_APLI: (r"\bαπλη υφεση\b", r"\bplain yfesis\b", True),
    YFESIS_MONOGRAMMOS: (r"\bμονογραμμη υφεση\b", r"\bone-line yfesis\b", True),
    YFESIS_DIGRAMMOS: (r"\bδιγραμμη υφεση\b", r"\btwo-line yfesis\b", True),
    YFESIS_TRIGRAMMOS: (r"\bτριγραμμη υφεση\b", r"\bthree-line yfesis\b", True),
    DIASTOLI_APLI: (r"\bδιαστολεσ απλη\b", r"\bsingle\b", True),
    DIASTOLI_DIPLI: (r"\bδιαστολεσ\b.*\bδιπλη\b", r"\bdouble\b", True),
    DIASTOLI_THESEOS: (r"\bθεσεωσ\b", r"\bthesis bar\b", True),
    IMIFONON: (r"\bημιφωνο\b", r"\bimifonon\b", False),
    DIFTOGGOS_OU: (None, None, False),  # the ου of Βου, read with its letter below
    OXEIA: (None, None, False),  # the opening stroke of a signature
}

# Glyphs drawn together as one sign that has a name of its own.
COMPOSED = {
    (GORGON, TRIGORGON): (r"\bτετραγοργον\b", r"\btetragorgon\b"),
}

# How many of a glyph a name counts.
COUNTS = {2: (r"\bδυο\b", r"\btwo\b|\btwice\b"), 3: (r"\bτρεισ\b", r"\bthree\b")}

NOTES = {"ν": ("νη", "ni"), "π": ("πα", "pa"), "β": ("βου", "vou"), "γ": ("γα", "ga"),
         "δ": ("δι", "di"), "κ": ("κε", "ke"), "ζ": ("ζω", "zo")}
MODE_NUMBERS = {"α": "one", "β": "two", "γ": "three", "δ": "four"}
BEATS = {"2": ("δισημο", "two-beat"), "3": ("τρισημο", "three-beat"),
         "4": ("τετρασημο", "four-beat"), "5": ("πεντασημο", "five-beat"),
         "6": ("εξασημο", "six-beat"), "7": ("επτασημο", "seven-beat"),
         "8": ("οκτασημο", "eight-beat")}
# Words and marks drawn as letters, and what a name of a key showing them says.
DRAWN_WORDS = {"σιγα": "soft", "κανονικα": "normal", "δυνατα": "loud", "ισον": "ison",
               "μονωδια": "solo", "ηχοσ": "echos", "βαρυσ": "varys"}
# Letters drawn for a word they stand for: λ over π for πλάγιος.
ABBREVIATIONS = {"λπ": (r"\bπλαγιου\b", r"\bplagal\b")}
MARKS = {"↑": (r"\b(πανω|ανω)\b", r"\b(up|upper)\b"), "↓": (r"\bκατω\b", r"\b(down|lower)\b"),
         "*": (r"\bαστερισκ", r"\basterisk\b"), "+": (r"\bσταυροσ\b", r"\bstavros\b"),
         ",": (r"\bκομμα\b", r"\bcomma\b"), "✂": (r"\bψαλιδι\b", r"\bscissors\b")}
# The mode a mode panel (Panelhxos_SUFFIX) sets, as its keys' names begin.
MODES = {"a": (r"^ηχοσ α'", r"^first mode\b"), "b": (r"^ηχοσ β'", r"^second mode\b"),
         "c": (r"^ηχοσ γ'", r"^third mode\b"),
         "d": (r"^ηχοσ (δ'|λεγετοσ)", r"^(fourth|legetos) mode\b"),
         "pla": (r"^ηχοσ πλαγιοσ του α'", r"^plagal of the first mode\b"),
         "plb": (r"^ηχοσ πλαγιοσ του β'", r"^plagal of the second mode\b"),
         "varys": (r"^ηχοσ βαρυσ\b", r"^grave mode\b"),
         "pld": (r"^ηχοσ πλαγιοσ του δ'", r"^plagal of the fourth mode\b")}


def fold(text):
    """Lower case without accents and with one sigma, the way the patterns are written."""
    text = unicodedata.normalize("NFD", text.lower())
    text = "".join(c for c in text if unicodedata.category(c) != "Mn")
    for variant, plain in (("ς", "σ"), ("ϐ", "β"), ("ϰ", "κ"), ("’", "'"), ("ʹ", "'")):
        text = text.replace(variant, plain)
    return text


def read_names():
    """{button: (Greek, English)} from the names table and its English translation."""
    with open(os.path.join(ROOT, "base", "AccessibleNameTable.cpp"), encoding="utf-8") as f:
        greek = dict(re.findall(
            r'\{"(\w+)",\s*QT_TRANSLATE_NOOP\(\s*"AccessibleNames",\s*"([^"]*)"\)', f.read()))
    ts = ET.parse(os.path.join(ROOT, "base", "translations", "qsclient_en.ts")).getroot()
    english = {m.findtext("source"): m.findtext("translation") for m in ts.iter("message")}
    return {button: (name, english.get(name)) for button, name in greek.items()}


def groups_by_picture():
    """{picture name: (group name, {button: has a handler of its own})} from the layout."""
    with open(LAYOUT_PATH, encoding="utf-8") as f:
        pages = json.load(f)["pages"]
    out = {}
    for members in pages.values():
        for m in members:
            if m["kind"] == "group" and "picture" in m:
                out[m.get("image", m["name"])] = (
                    m["name"], {b[0]: len(b) > 5 for b in m["buttons"]})
    return out


def drawn(key):
    """What a key shows, in drawing order: code points (int) and characters (str)."""
    if key.sign is None:
        return []
    return [p.source for p in key.sign.parts if p.source is not None]


def letters(sources):
    """The characters drawn, folded, as one string ('ου' for the ligature)."""
    return "".join(fold(s) if isinstance(s, str) else ("ου" if s == DIFTOGGOS_OU else " ")
                   for s in sources)


def glyph_words(sources):
    """(Greek, English) patterns a name of a sign drawn from these glyphs must match, and the
    glyphs drawn with no word known."""
    glyphs = [s for s in sources if isinstance(s, int)]
    counted = {cp: glyphs.count(cp) for cp in glyphs}
    composed = COMPOSED.get(tuple(sorted(counted)))
    if composed:
        return [composed], []
    wanted, unknown = [], []
    for cp, count in counted.items():
        if cp not in GLYPH_WORDS:
            unknown.append(f"U+{cp:04X}")
            continue
        greek, english, _ = GLYPH_WORDS[cp]
        if greek:
            wanted.append((greek, english))
            # An oligon drawn on an oligon is named by each ("ολίγον με ολίγον"), not counted.
            if count in COUNTS and cp != OLIGON:
                wanted.append(COUNTS[count])
    return wanted, unknown


def mark_words(text):
    """Patterns for the marks, digits and words drawn as letters on a key without glyphs."""
    wanted = [MARKS[c] for c in dict.fromkeys(text) if c in MARKS]
    digits = [c for c in text if c.isdigit()]
    if "*" in text:
        wanted += [(rf"\b{d}\b", rf"\b{d}\b") for d in digits]
    elif len(digits) == 1:
        wanted.append(tuple(rf"\b{w}\b" for w in BEATS[digits[0]]))
    word = re.sub(r"[^\w]", "", text)
    # Words drawn in letters, run together on a tile: ΙΣΟΝ ΣΙΓΑ is "ισονσιγα"
    parts = ["ισον", word[len("ισον"):]] if word.startswith("ισον") and word != "ισον" else [word]
    if word in ABBREVIATIONS:
        wanted.append(ABBREVIATIONS[word])
    elif all(part in DRAWN_WORDS for part in parts):
        wanted += [(rf"\b{part}\b", rf"\b{DRAWN_WORDS[part]}\b") for part in parts]
    elif len(word) == 1 and word in MODE_NUMBERS and "'" in text:
        wanted.append((rf"\b{word}'", rf"\b{MODE_NUMBERS[word]}\b"))
    elif len(word) == 1 and word.isalpha():
        note = NOTES.get(word)
        # A letter that is no note is said as it is (its English spelling is not known here).
        wanted.append((rf"\b{note[0]}\b", rf"\b{note[1]}\b") if note else (rf"\b{word}\b", "."))
    return wanted


def mode_words(suffix, sources):
    """Patterns for a key of a mode panel: its mode, each note written in full, and each
    mode number written as a letter with its mark."""
    wanted = [MODES[suffix]]
    text = letters(sources)
    for capital in re.findall(r"(?<!\w)(ν|π|β|γ|δ|κ|ζ)(?=η|α|ου|ι|ε|ω)", text):
        wanted.append(tuple(rf"\b{w}\b" for w in NOTES[capital]))
    for number in re.findall(r"(α|β|γ|δ) ?'", text):
        wanted.append((rf"\b{number}'", r"."))
    return wanted


def check(name, patterns):
    """The patterns a folded name fails, by language."""
    greek, english = fold(name[0]), fold(name[1] or "")
    return [(g if not re.search(g, greek) else e)
            for g, e in patterns if not re.search(g, greek) or not re.search(e, english)]


def names_and_rules(names=None):
    """(button, drawn, name, patterns it must match, patterns it must not, glyphs unknown) for
    every key the artwork tables draw that a sign or a word of the drawing names."""
    names = names if names is not None else read_names()
    pictures = groups_by_picture()
    rows = []
    for pic in all_pictures():
        group, handled = pictures.get(pic.name, (pic.name, {}))
        for key in pic.keys:
            sources = drawn(key)
            if not key.button or not sources:
                continue
            name = names.get(key.button, (None, None))
            glyphs = [s for s in sources if isinstance(s, int)]
            if group.startswith("Panelhxos_"):
                wanted, unknown = mode_words(group[len("Panelhxos_"):], sources), []
            elif handled.get(key.button) and not group.startswith("PanelMartyries"):
                # A key that opens, closes or does something shows a sample of it: it is
                # named by what it does.
                continue
            elif glyphs:
                wanted, unknown = glyph_words(sources)
                wanted += mark_words(letters(s for s in sources if isinstance(s, str)))
            else:
                wanted, unknown = mark_words(letters(sources)), []
            # The words of a glyph that only it has: a name that says them shows it.
            unwanted = [(g, e) for cp, (g, e, both) in GLYPH_WORDS.items()
                        if both and cp not in glyphs]
            rows.append((key.button, sources, name, wanted, unwanted, unknown))
    return rows


class SpokenNamesSayWhatTheKeyShows(unittest.TestCase):
    maxDiff = None

    def failures(self, names=None):
        found = []
        for button, sources, name, wanted, unwanted, unknown in names_and_rules(names):
            if name[0] is None or name[1] is None:
                found.append(f"{button}: no Greek name or no English translation")
                continue
            if unknown:
                found.append(f"{button} draws {', '.join(unknown)}, which has no words here")
            for missing in check(name, wanted):
                found.append(f"{button} {name}: does not say {missing!r}")
            greek, english = fold(name[0]), fold(name[1])
            for g, e in unwanted:
                if re.search(g, greek) or re.search(e, english):
                    found.append(f"{button} {name}: says {g!r} / {e!r}, a sign it does not show")
        return found

    def test_every_name_says_the_signs_its_key_shows(self):
        rows = names_and_rules()
        self.assertGreater(len(rows), 250, "the artwork tables draw fewer keys than they do")
        self.assertEqual(self.failures(), [])

    def test_a_name_swapped_with_another_is_found(self):
        # Names moved between keys that look alike, in both languages or in one.
        names = read_names()
        cases = {
            "a diesis called a yfesis": {"sa1": names["sa4"], "sa4": names["sa1"]},
            "two ypsilis called three": {"b20": names["b18"]},
            "only the English swapped": {"ft2": (names["ft2"][0], names["ft6"][1])},
            "a mode's note": {"ark1": names["ark2"]},
            "a mode key of another mode": {"ark16": names["ark24"]},
            "an ison letter": {"k1": names["k2"]},
            "a measure": {"di2": names["di1"]},
            "a tempo": {"x10": names["x8"]},
            "a word drawn in letters": {"is1": names["is3"]},
        }
        for case, swapped in cases.items():
            with self.subTest(case=case):
                changed = dict(names, **swapped)
                found = self.failures(changed)
                for button in swapped:
                    self.assertTrue(any(f.startswith(button + " ") for f in found),
                                    f"{case}: nothing found for {button}: {found}")


if __name__ == "__main__":
    unittest.main()
