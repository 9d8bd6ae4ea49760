"""Readers of the hand-kept files under tools/content/: row lists, exact values, share rules."""

import json
import os
import re

from .layout import BAND_SIZE, BAND_START, COMPOUND_TABLES, KANJI_TABLES, NUMBER_TABLES
from .layout import chunk_size, chunk_start, slot_rows

CONTENT_DIR = os.path.join(os.path.dirname(os.path.dirname(os.path.abspath(__file__))), "content")


class ContentError(Exception):
    """A hand-kept file is wrong or a value cannot be made; the message says where."""


def _lines(path):
    """(line number, text) of the meaningful lines: no blank lines, no "#" comments."""
    with open(path, encoding="utf-8") as f:
        for number, line in enumerate(f, 1):
            line = line.rstrip("\n")
            if line.strip() and not line.lstrip().startswith("#"):
                yield number, line


def band_rows_path(band):
    return os.path.join(CONTENT_DIR, "rows", f"band-{band:02d}.txt")


def chunk_rows_path(chunk):
    return os.path.join(CONTENT_DIR, "rows", f"chunk-{chunk:02d}.txt")


def read_band_rows(band):
    """The kanji of a band in KanjiIndex order. Lines: "<first KanjiIndex>: <kanji> <kanji> ..."."""
    path = band_rows_path(band)
    if not os.path.exists(path):
        raise ContentError(f"{path}: missing (the row list of band {band})")
    kanji = []
    for number, line in _lines(path):
        first, sep, rest = line.partition(":")
        if not sep or not first.strip().isdigit():
            raise ContentError(f"{path}:{number}: expected '<KanjiIndex>: <kanji> ...'")
        if int(first) != BAND_START[band] + len(kanji):
            raise ContentError(f"{path}:{number}: line starts at {first}, expected "
                               f"{BAND_START[band] + len(kanji)}")
        kanji.extend(rest.split())
    if len(kanji) != BAND_SIZE[band]:
        raise ContentError(f"{path}: {len(kanji)} kanji for {BAND_SIZE[band]} rows")
    return kanji


_TOKEN = re.compile(r"^(?P<glyph>[^\[\]]+?)(?:\[(?P<reading>[^\[\]]+)\])?$")


def read_chunk_rows(chunk, path=None):
    """The compounds of a chunk, one per CompoundRow: None for a blank row, else (glyph, reading)
    where reading is None (take EDICT's) or the hand-given kana: words split by one blank,
    alternative readings by "、".

    Lines: "<KanjiIndex> <kanji>: <compound> / <compound> / ...", one line per slot, "(blank)"
    for a blank row, a compound optionally followed by its reading in brackets: 窓硝子[まど がらす]."""
    path = path or chunk_rows_path(chunk)
    if not os.path.exists(path):
        raise ContentError(f"{path}: missing (the row list of chunk {chunk})")
    rows = []
    for number, line in _lines(path):
        head, sep, rest = line.partition(":")
        fields = head.split()
        if not sep or len(fields) != 2 or not fields[0].isdigit():
            raise ContentError(f"{path}:{number}: expected '<KanjiIndex> <kanji>: <compounds>'")
        slot = slot_rows(int(fields[0]))
        if slot.start != chunk_start(chunk) + len(rows):
            raise ContentError(f"{path}:{number}: slot of {fields[0]} does not follow the "
                               f"previous line")
        tokens = [t.strip() for t in rest.split(" / ")]
        if len(tokens) != len(slot):
            raise ContentError(f"{path}:{number}: {len(tokens)} rows for a slot of {len(slot)}")
        for token in tokens:
            if token == "(blank)":
                rows.append(None)
                continue
            match = _TOKEN.match(token)
            if not match:
                raise ContentError(f"{path}:{number}: cannot read compound {token!r}")
            rows.append((match["glyph"], match["reading"]))
    if len(rows) != chunk_size(chunk):
        raise ContentError(f"{path}: {len(rows)} rows for {chunk_size(chunk)}")
    return rows


# A reason comment: "# 若気: わかげ, youthful impetuosity; ..." names a compound of the slot line
# that follows it (a name without ASCII letters or blanks).
_REASON = re.compile(r"^#\s*(?P<glyph>[^\sA-Za-z:()]+):\s*(?P<reason>\S.*)$")


def read_chunk_reasons(chunk, path=None):
    """The reasons written for the compounds of a chunk: CompoundRow -> reason. A reason is a
    comment line "# <compound>: <reason>" among the comments right before the compound's slot
    line; one that names no compound of that line is an error."""
    path = path or chunk_rows_path(chunk)
    rows = read_chunk_rows(chunk, path)
    reasons, pending, first = {}, [], chunk_start(chunk)
    with open(path, encoding="utf-8") as f:
        for number, line in enumerate(f, 1):
            line = line.strip()
            if not line and pending:
                raise ContentError(f"{path}:{pending[0][0]}: a reason stands right before the "
                                   f"line of its compound")
            if not line:
                continue
            if line.startswith("#"):
                match = _REASON.match(line)
                if match:
                    pending.append((number, match["glyph"], match["reason"]))
            else:
                slot = slot_rows(int(line.split()[0]))
                for at, glyph, reason in pending:
                    named = [row for row in slot if rows[row - first]
                             and rows[row - first][0] == glyph]
                    if not named:
                        raise ContentError(f"{path}:{at}: the reason names {glyph}, which the "
                                           f"next line does not hold")
                    reasons.update(dict.fromkeys(named, reason))
                pending = []
    return reasons


def exact_path(share):
    return os.path.join(CONTENT_DIR, "exact", f"{share}.tsv")


def supplied_path(share):
    return os.path.join(CONTENT_DIR, "supplied", f"{share}.tsv")


def read_exact(share):
    """The program's exact values of a share: (table, row) -> value."""
    return read_values(exact_path(share))


def read_supplied(share):
    """The values supplied by hand for a share where no rule makes the right one."""
    return read_values(supplied_path(share))


def read_values(path):
    """(table, row) -> value. Lines: "<table> TAB <row> TAB <value>", the value being "text"
    (everything between the first and the last double quote, blanks kept), a number, or =<row>:
    the same value as another row of the same table."""
    values = {}
    if not os.path.exists(path):
        return values
    for number, line in _lines(path):
        parts = line.split("\t")
        if len(parts) != 3 or not parts[1].isdigit():
            raise ContentError(f"{path}:{number}: expected '<table>\\t<row>\\t<value>'")
        table, row, value = parts[0], int(parts[1]), parts[2]
        if table not in KANJI_TABLES + COMPOUND_TABLES:
            raise ContentError(f"{path}:{number}: unknown table {table!r}")
        if (table, row) in values:
            raise ContentError(f"{path}:{number}: {table} row {row} given twice")
        if value.startswith("=") and value[1:].isdigit():
            values[(table, row)] = SameAs(int(value[1:]))
        elif table in NUMBER_TABLES:
            if not value.isdigit():
                raise ContentError(f"{path}:{number}: {table} holds numbers")
            values[(table, row)] = int(value)
        elif len(value) >= 2 and value[0] == '"' and value[-1] == '"':
            values[(table, row)] = value[1:-1]
        else:
            raise ContentError(f"{path}:{number}: put text values in double quotes")
    return values


class SameAs:
    """An exact value that is the value of another row of the same table (written once)."""

    def __init__(self, row):
        self.row = row


KEPT_NOTES_PATH = os.path.join(CONTENT_DIR, "kept-notes.tsv")


def read_kept_notes(path=KEPT_NOTES_PATH):
    """EDICT's notes in parentheses that carry a gloss's sense, and the words that keep it where
    the parentheses go: note -> words. Lines: "<note> TAB <words>"."""
    notes = {}
    for number, line in _lines(path):
        note, sep, words = line.partition("\t")
        if not sep or not note or not words:
            raise ContentError(f"{path}:{number}: expected '<note>\\t<words>'")
        notes[note] = words
    return notes


LOAN_READINGS_PATH = os.path.join(CONTENT_DIR, "loan-readings.tsv")


def read_loan_readings(path=LOAN_READINGS_PATH):
    """KANJIDIC's katakana readings that are loan words, not On readings of a kanji: reading ->
    the word and its source. Lines: "<katakana> TAB <word and source>"."""
    loans = {}
    for number, line in _lines(path):
        reading, sep, why = line.partition("\t")
        if not sep or not reading or not why.strip():
            raise ContentError(f"{path}:{number}: expected '<katakana>\\t<word and source>'")
        loans[reading] = why
    return loans


def share_path(share):
    return os.path.join(CONTENT_DIR, "shares", f"{share}.json")


def read_share(share):
    path = share_path(share)
    with open(path, encoding="utf-8") as f:
        try:
            description = json.load(f)
        except json.JSONDecodeError as error:
            raise ContentError(f"{path}: {error}") from error
    arrays = []
    for entry in description.get("arrays", []):
        table, _, part = entry.partition(" ")
        if table not in KANJI_TABLES + COMPOUND_TABLES or not part.isdigit():
            raise ContentError(f"{path}: bad array {entry!r}, expected e.g. 'NelsonTable 0'")
        arrays.append((table, int(part)))
    description["arrays"] = arrays
    for table, rules in description.get("rules", {}).items():
        if table not in KANJI_TABLES + COMPOUND_TABLES:
            raise ContentError(f"{path}: rules for unknown table {table!r}")
        for rule in rules:
            if "rows" not in rule or len(rule["rows"]) != 2:
                raise ContentError(f"{path}: every rule of {table} needs \"rows\": [first, last]")
    return description


def all_shares():
    """The share names that have a description, in no particular order."""
    folder = os.path.join(CONTENT_DIR, "shares")
    return sorted(name[:-5] for name in os.listdir(folder) if name.endswith(".json"))
