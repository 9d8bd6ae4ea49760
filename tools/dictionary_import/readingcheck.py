"""The reading check: a compound's kana and romaji name the same reading. Every pair the importer
makes or a hand gives is spelt again from its kana by the importer's own romaji rule (the row's
syllabic n and long vowels); a pair that differs must be listed in
tools/content/unmatched-readings.tsv with the reason it stands."""

import os
import re

from .handfiles import CONTENT_DIR, ContentError, _lines
from .romaji import kana_to_romaji, spell_long_vowels

UNMATCHED_PATH = os.path.join(CONTENT_DIR, "unmatched-readings.tsv")


def read_unmatched(path=UNMATCHED_PATH):
    """CompoundRow -> why its kana and romaji differ. Lines: "<CompoundRow> TAB <why>"."""
    if not os.path.exists(path):
        raise ContentError(f"{path}: missing (the compound rows whose kana and romaji differ)")
    rows = {}
    for number, line in _lines(path):
        row, sep, why = line.partition("\t")
        if not sep or not row.isdigit() or not why.strip():
            raise ContentError(f"{path}:{number}: expected '<CompoundRow>\\t<why>'")
        rows[int(row)] = why
    return rows


def kana_readings(kana_value):
    """The readings of a kana value in kana: its references decoded, alternatives split at the
    ideographic comma, the ";" joins and blanks dropped."""
    return ["".join(chr(int(code)) for code in re.findall(r"&#(\d+)", alternative))
            for alternative in kana_value.split("&#12289")]


def romaji_readings(romaji_value):
    """The readings of a romaji value as one spelling each: alternatives split at " , ", case,
    word splits (blanks) and the hyphen inside a word dropped."""
    return [re.sub(r"[ -]", "", item).lower() for item in romaji_value.strip().split(" , ")]


def spelt(kana, options):
    """The romaji the importer's rule makes of a kana reading, or None where it makes none."""
    try:
        return spell_long_vowels(kana_to_romaji(kana, options["syllabic_n"]),
                                 options["long_vowels"])
    except ValueError:
        return None


class ReadingCheck:
    def __init__(self, unmatched_path=UNMATCHED_PATH):
        self._unmatched = read_unmatched(unmatched_path)
        self._path = os.path.relpath(unmatched_path,
                                     os.path.dirname(os.path.dirname(CONTENT_DIR)))

    def problems(self, row, kana_value, romaji_value, options):
        """What is wrong with one compound row's pair, as messages."""
        if not kana_value:
            return []
        expected = [spelt(kana, options) for kana in kana_readings(kana_value)]
        same = expected == romaji_readings(romaji_value)
        if row in self._unmatched:
            return [f"{self._path}: compound row {row} lists a pair that names one reading: "
                    f"remove it"] if same else []
        if same:
            return []
        kana = "、".join(kana_readings(kana_value))
        return [f"compound row {row}: the kana {kana} is not the romaji {romaji_value.strip()!r} "
                f"(the rule spells it {', '.join(e or '?' for e in expected)}): mend one of "
                f"the two, or list the row in {self._path} with the reason it stands"]

    def listed_rows(self):
        return set(self._unmatched)
