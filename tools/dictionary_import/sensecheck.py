"""Two checks that a meaning the importer makes says what a learner meets: a kanji keeps the sense
of its KANJIDIC first meaning where the rules drop that meaning for a mark ("vice-", "Dr."), and
a compound written with する reads as a verb ("explain", not "explanation")."""

import os
import re

from .handfiles import CONTENT_DIR, ContentError, _lines
from .layout import part_rows
from .sources import entry_tags
from .values import _NOTE, senses

DROPPED_FIRST_MEANINGS_PATH = os.path.join(CONTENT_DIR, "dropped-first-meanings.tsv")
VERBS_PATH = os.path.join(CONTENT_DIR, "verbs.txt")


def items_of(value):
    return [item.strip() for item in value.split(" , ") if item.strip()]


def plain_words(text):
    """The words of a meaning without its notes and marks, lower case: "vice-" -> "vice"."""
    return " ".join(re.sub(r"[^a-z]+", " ", _NOTE.sub(" ", text).lower()).split())


def read_dropped_first_meanings(path=DROPPED_FIRST_MEANINGS_PATH):
    """The kanji whose KANJIDIC first meaning the rules drop for a mark while the made meaning
    keeps its sense in other words: kanji -> (the item that keeps it, reason). Lines:
    '<kanji> TAB "<item of the made meaning>" TAB <reason>'."""
    reasons = {}
    for number, line in _lines(path):
        fields = line.split("\t")
        if (len(fields) != 3 or len(fields[0]) != 1 or len(fields[1]) < 3
                or fields[1][0] != '"' or fields[1][-1] != '"' or not fields[2].strip()):
            raise ContentError(f"{path}:{number}: expected '<kanji>\\t\"<item that keeps the "
                               f"sense>\"\\t<reason>'")
        reasons[fields[0]] = (fields[1][1:-1], fields[2])
    return reasons


class FirstMeaningCheck:
    """A made kanji meaning whose KANJIDIC first meaning the rules drop (a hyphen, a full stop,
    parentheses) must keep that sense: as the same words, or in other words named with a
    reason in tools/content/dropped-first-meanings.tsv; else the kanji needs a supplied value."""

    def __init__(self, reasons=None, path=DROPPED_FIRST_MEANINGS_PATH):
        self._path = path
        self._reasons = read_dropped_first_meanings(path) if reasons is None else reasons
        self._used = set()

    def problems(self, row, kanji, first_meaning, first_is_kept, value):
        if first_is_kept:
            return []
        items = items_of(value)
        where = f"MeaningTable row {row} ({kanji})"
        if plain_words(first_meaning) in map(plain_words, items):
            return []
        if kanji not in self._reasons:
            return [f"{where}: the rules drop KANJIDIC's first meaning {first_meaning!r} and the "
                    f"made value {value.strip()!r} names no reason it keeps that sense: supply a "
                    f"value that keeps it in tools/content/supplied/, or name the item that "
                    f"keeps it, with the reason, in {os.path.basename(self._path)}"]
        self._used.add(kanji)
        keeping, _ = self._reasons[kanji]
        if keeping not in items:
            return [f"{where}: {os.path.basename(self._path)} keeps {first_meaning!r} as "
                    f"{keeping!r}, which the made value {value.strip()!r} does not hold"]
        return []

    def unused(self):
        """Listed kanji whose made meaning no longer drops its first meaning (meaningful after
        every share was made)."""
        return sorted(set(self._reasons) - self._used)


def read_verbs(path=VERBS_PATH):
    """The hand list of English verbs that no EDICT verb gloss begins with: one a line, "#"
    starts a comment."""
    with open(path, encoding="utf-8") as f:
        return {line.split("#", 1)[0].strip().lower() for line in f} - {""}


def english_verbs(edict):
    """The English verbs EDICT's verb senses are glossed with: the word after "to" in "to
    explain", "to be stumped"."""
    verbs = set()
    for words in edict.values():
        for word in words:
            for sense in senses(word.glosses):
                if not any(tag.startswith("v") and tag != "vs" for tag in entry_tags(sense[0])):
                    continue  # a noun's sense, "(n,vs) explanation"
                for gloss in sense:
                    match = re.match(r"to ([A-Za-z]+)\b", _NOTE.sub(" ", gloss).strip())
                    if match:
                        verbs.add(match[1].lower())
    # "to to ..." would let EDICT's own infinitive ("to be stumped") pass, which the program's
    # values leave out ("be stumped").
    return verbs - {"to"}


class VerbCheck:
    """A compound written with する is a verb, so each item of its meaning begins with an English
    verb in its plain form ("withdraw , retract", "be amazed"), as in the program's own values:
    the verbs of EDICT's verb glosses and of tools/content/verbs.txt."""

    def __init__(self, edict, verbs=None):
        self._verbs = english_verbs(edict) | (read_verbs() if verbs is None else verbs)

    def problems(self, row, glyph, value):
        if not glyph.endswith("する"):
            return []
        nouns = [item for item in items_of(value)
                 if item.split()[0].lower() not in self._verbs]
        if not nouns:
            return []
        return [f"CompoundMeaningTable row {row} ({glyph}): a verb's meaning begins each item "
                f"with a verb ('explain', 'be amazed'); {value.strip()!r} does not in "
                f"{', '.join(map(repr, nouns))}: supply the meaning in tools/content/supplied/ "
                f"(or add a verb EDICT lacks to tools/content/verbs.txt)"]


def meaning_problems(importer, checks, share, table, part, values):
    """The problems of one MeaningTable or CompoundMeaningTable array by both checks."""
    first_meanings, verbs = checks
    problems = []
    for row, value in zip(part_rows(table, part), values):
        if table == "MeaningTable" and importer.is_made(share, table, row):
            entry = importer.kanjidic_entry(row)
            if entry.meanings:
                kept = importer.clean_items(entry.meanings[:1], row,
                                            importer.rule(share, table, row))
                problems.extend(first_meanings.problems(row, entry.character,
                                                        entry.meanings[0], bool(kept), value))
        elif table == "CompoundMeaningTable" and not importer.is_exact(share, table, row):
            compound = importer.compound(part, row)
            if compound is not None:
                problems.extend(verbs.problems(row, compound[0], value))
    return problems
