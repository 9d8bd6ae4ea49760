"""Makes every value of a band or chunk array from the sources, the row lists and the share's
rules; the program's exact values and the supplied values win over the rules."""

import re

from .handfiles import ContentError, SameAs, read_band_rows, read_chunk_rows, read_exact
from .handfiles import all_shares, read_chunk_reasons, read_kept_notes, read_loan_readings
from .handfiles import read_share, read_supplied
from .layout import COMPOUND_TABLES, NUMBER_TABLES, part_of, part_rows
from .romaji import kana_to_romaji, spell_long_vowels, to_hiragana
from .sources import entry_tags

# Every rule option with its default. A share's rules for a table are a list of objects, each
# with "rows": [first, last] (KanjiIndex or CompoundRow, inclusive) and any of these options;
# for one row, the later of two matching rules wins.
DEFAULTS = {
    "OnReadingTable": {"long_vowels": "kana", "max_items": 4, "max_length": 25,
                       "no_reading_rows": []},
    "KunReadingTable": {"long_vowels": "kana", "max_items": 6, "max_length": 57,
                        "no_reading_rows": []},
    "MeaningTable": {"case": "lower", "marks": "", "max_items": 8, "max_length": 89,
                     "keep_case_rows": [], "skip_items": [], "strip_prefixes": []},
    "CompoundKanaTable": {},
    "CompoundGlyphTable": {},
    "CompoundRomajiTable": {"syllabic_n": "n", "long_vowels": "ou", "split_suffixes": []},
    "CompoundMeaningTable": {"case": "lower", "marks": "", "max_items": 9, "max_length": 108,
                             "keep_case_rows": [], "skip_items": [], "strip_prefixes": [],
                             "first_sense": False},
    "GlyphTable": {},
    "KanjiNumberTable": {},
    "NelsonTable": {},
    "StrokeTable": {},
}

# Written endings tried when EDICT lacks a compound as written: the compound is looked up
# without the ending and the ending's reading appended.
LOOKUP_SUFFIXES = ["する", "たる", "の", "な", "に", "で"]
# EDICT's tags: parts of speech, sense numbers and usage codes in parentheses ("(n,vs)", "(2)",
# "(uk)"), fields in braces ("{comp}"). Any other parenthesised part is a note on the gloss.
_TAG = re.compile(r"\([a-z0-9:-]+(?:,[a-z0-9:-]+)*\)|\{[^{}]*\}")
_NOTE = re.compile(r"\([^()]*\)|\{[^{}]*\}")
NO_READING = " -- "
COMMA_REFERENCE = "&#12289"


def pad(items):
    return " " + " , ".join(items) + " "


def fit(items, max_items, max_length):
    """The items, in order and without repeats, that fit the limits taken greedily."""
    chosen = []
    for item in items:
        if item in chosen or len(chosen) == max_items:
            continue
        if len(pad(chosen + [item])) <= max_length:
            chosen.append(item)
    return chosen


def first_sense(glosses):
    """The glosses of an EDICT word's first sense: those before the one marked "(2)"."""
    ends = [i for i, g in enumerate(glosses) if re.search(r"(^|\s)\(2\)", g)]
    return glosses[: ends[0]] if ends else glosses


def on_readings(entry, loans=()):
    """KANJIDIC's On readings but the loan words it lists among them (打 ダース, 仙 セント; see
    tools/content/loan-readings.tsv) and the bound forms ending in ッ (十 ジッ, 法 ハッ), which
    romaji spells as another reading (ji, ha), wherever the kanji has another On reading."""
    readings = [k for k in entry.on if k not in loans]
    return [k for k in readings if not k.endswith("ッ")] or readings


def kun_readings(entry):
    """KANJIDIC's Kun readings without their "." and without the bound forms ("-" at either
    end) and the verbs that are an On reading with する, ずる or じる (画 かくする, 卒 そっする):
    those are Sino-Japanese words, not the kanji's Japanese reading."""
    on = {to_hiragana(k) for k in entry.on}
    on |= {k[:-1] + "っ" for k in on if k[-1] in "つちくき"}

    def on_verb(kun):
        stem, _, ending = kun.partition(".")
        return stem in on and ending in ("する", "ずる", "じる")

    return [k.replace(".", "") for k in entry.kun if "-" not in k and not on_verb(k)]


def senses(glosses):
    """An EDICT word's glosses split into its senses, each begun by a gloss numbered "(n)"."""
    split = []
    for gloss in glosses:
        if not split or re.search(r"(^|\s)\(\d+\)", gloss):
            split.append([])
        split[-1].append(gloss)
    return split


def current_senses(glosses):
    """The glosses of the senses EDICT does not mark archaic, unless all of them are: a
    learner should meet the word as it is used (白人 a white person, not a beginner)."""
    kept = [sense for sense in senses(glosses)
            if "arch" not in entry_tags(re.sub(r"^.*?\(\d+\)\s*", "", sense[0]))]
    return [g for sense in kept for g in sense] if kept else glosses


def undecided_words(words):
    """The entries of a written form among which a reader must choose the word in use: those in
    use, and with them the readings EDICT marks irregular kana (ik) wherever no entry in use is
    marked common. An irregular reading is often the everyday one (兄妹 きょうだい beside the
    bookish けいまい), so only a common entry in use outranks it."""
    in_use = [w for w in words if not w.outdated]
    if not in_use or any(w.common for w in in_use):
        return in_use or words
    return [w for w in words if not w.outdated or irregular_kana(w)]


def irregular_kana(word):
    return "ik" in entry_tags(word.glosses[0])


def common_mark_decides(words):
    """Whether EDICT's common mark names the word in use: exactly one entry is marked common,
    and not as an irregular reading, which the mark does not make the regular one."""
    common = [w for w in words if w.common]
    return len(common) == 1 and not irregular_kana(common[0])


def references(text):
    return ";".join(f"&#{ord(c)}" for c in text)


class Importer:
    """Computes arrays on demand, each once; an exact value of another row (=<row>) may reach
    into an array of another share."""

    def __init__(self, kanjidic, edict, word_check, kept_notes=None, loans=None):
        self.kanjidic = kanjidic
        self._loans = read_loan_readings() if loans is None else loans
        self.edict = edict
        self.word_check = word_check
        self._owners = None
        self._shares = {}
        self._given = {}
        self._exact_keys = {}
        self._arrays = {}
        self._kept_notes = read_kept_notes() if kept_notes is None else kept_notes
        self._used_notes = set()
        self._reasons = {}  # chunk -> {CompoundRow: the reason its reading is pinned}
        self.flattened = []  # (row, compound, EDICT gloss, item): glosses that lost a note

    # --- shares -------------------------------------------------------------------------------
    def share(self, name):
        if name not in self._shares:
            exact, supplied = read_exact(name), read_supplied(name)
            twice = sorted(set(exact) & set(supplied))
            if twice:
                raise ContentError(f"share {name}: {twice[0][0]} row {twice[0][1]} is both an "
                                   f"exact and a supplied value")
            self._shares[name] = read_share(name)
            self._given[name] = {**exact, **supplied}
            self._exact_keys[name] = set(exact)
        return self._shares[name]

    def owner(self, table, part):
        if self._owners is None:
            owners = {}
            for name in all_shares():
                for array in self.share(name)["arrays"]:
                    owners[array] = name
            self._owners = owners
        if (table, part) not in self._owners:
            raise ContentError(f"no share describes {table} {part}")
        return self._owners[(table, part)]

    def rule(self, share, table, row):
        options = dict(DEFAULTS[table])
        for entry in self.share(share).get("rules", {}).get(table, []):
            first, last = entry["rows"]
            if first <= row <= last:
                unknown = set(entry) - set(options) - {"rows"}
                if unknown:
                    raise ContentError(f"share {share}: unknown {table} options {sorted(unknown)}")
                options.update({k: v for k, v in entry.items() if k != "rows"})
        return options

    # --- arrays -------------------------------------------------------------------------------
    def array(self, table, part):
        """The values of one band or chunk array in index order."""
        key = (table, part)
        if key not in self._arrays:
            share = self.owner(table, part)
            self._arrays[key] = None  # guards against =<row> cycles
            given = self._given[share]
            values, problems = [], []
            for row in part_rows(table, part):
                value = given.get((table, row))
                try:
                    if isinstance(value, SameAs):
                        value = self.value(table, value.row)
                    elif (table, row) not in self._exact_keys[share]:
                        if value is None:
                            value = self.made_value(share, table, part, row)
                        problems.extend(self.word_check.problems(table, row, value))
                        if table == "OnReadingTable":
                            problems.extend(self.loan_problems(share, row, value))
                except ContentError as error:
                    problems.append(str(error))
                except BaseException:
                    del self._arrays[key]
                    raise
                values.append(value)
            if problems:
                del self._arrays[key]
                raise ContentError("\n".join(problems))
            self._arrays[key] = values
        if self._arrays[key] is None:
            raise ContentError(f"{table} {part}: values refer to each other in a circle")
        return self._arrays[key]

    def value(self, table, row):
        part = part_of(table, row)
        return self.array(table, part)[row - part_rows(table, part).start]

    def is_exact(self, share, table, row):
        """Whether the row holds one of the program's exact values, which no check changes."""
        return (table, row) in self._exact_keys[share]

    def is_made(self, share, table, row):
        """Whether the rules make the row's value: neither exact nor supplied."""
        return (table, row) not in self._given[share]

    # --- kanji tables -------------------------------------------------------------------------
    def kanji_of(self, row):
        band = part_of("GlyphTable", row)
        return read_band_rows(band)[row - part_rows("GlyphTable", band).start]

    def kanjidic_entry(self, row):
        kanji = self.kanji_of(row)
        if kanji not in self.kanjidic:
            raise ContentError(f"row {row} ({kanji}) is not in KANJIDIC: give its values in the "
                               f"exact-values file")
        return self.kanjidic[kanji]

    def made_value(self, share, table, part, row):
        if table in COMPOUND_TABLES:
            return self.compound_value(share, table, part, row)
        options = self.rule(share, table, row)
        if table == "GlyphTable":
            return f"&#{ord(self.kanji_of(row))}"
        if table == "KanjiNumberTable":
            return row + 1
        entry = self.kanjidic_entry(row)
        if table in NUMBER_TABLES:
            number = entry.nelson if table == "NelsonTable" else entry.strokes
            if number is None:
                raise ContentError(f"{table} row {row} ({entry.character}): KANJIDIC has no "
                                   f"value; give it in the exact-values file")
            return number
        if table in ("OnReadingTable", "KunReadingTable"):
            return self.reading(table, row, entry, options)
        return self.kanji_meaning(row, entry, options)

    def reading(self, table, row, entry, options):
        if row in options["no_reading_rows"]:
            return NO_READING
        if table == "OnReadingTable":
            kana = on_readings(entry, self._loans)
        else:
            kana = kun_readings(entry)
        items = [spell_long_vowels(kana_to_romaji(k), options["long_vowels"]) for k in kana]
        chosen = fit(items, options["max_items"], options["max_length"])
        if not chosen:
            raise ContentError(f"{table} row {row} ({entry.character}): no reading fits the rules;"
                               f" give it in the exact-values file or list it as no reading")
        return pad(chosen)

    def loan_problems(self, share, row, value):
        """An On reading value that holds a known loan word (a supplied one; the rule leaves
        them out), as messages."""
        long_vowels = self.rule(share, "OnReadingTable", row)["long_vowels"]
        items = {item.strip() for item in value.split(",")}
        return [f"OnReadingTable row {row}: {loan} ({spelt}) is a loan word, not an On reading: "
                f"{self._loans[loan]}" for loan in self._loans
                for spelt in [spell_long_vowels(kana_to_romaji(to_hiragana(loan)), long_vowels)]
                if spelt in items]

    def clean_items(self, items, row, options):
        allowed = set("abcdefghijklmnopqrstuvwxyzABCDEFGHIJKLMNOPQRSTUVWXYZ ") | set(options["marks"])
        keep_case = options["case"] == "keep" or row in options["keep_case_rows"]
        cleaned = []
        for item in items:
            item = re.sub(r"\s+", " ", item).strip()
            for prefix in options["strip_prefixes"]:
                if item.startswith(prefix):
                    item = item[len(prefix):]
            if not keep_case:
                item = item.lower()
            if item and set(item) <= allowed and item not in options["skip_items"]:
                cleaned.append(item)
        return cleaned

    def kanji_meaning(self, row, entry, options):
        chosen = fit(self.clean_items(entry.meanings, row, options), options["max_items"],
                     options["max_length"])
        if not chosen:
            raise ContentError(f"MeaningTable row {row} ({entry.character}): no meaning fits the "
                               f"rules; give it in the exact-values file")
        return pad(chosen)

    # --- compound tables ----------------------------------------------------------------------
    def compound(self, part, row):
        return read_chunk_rows(part)[row - part_rows("CompoundGlyphTable", part).start]

    def compound_value(self, share, table, part, row):
        compound = self.compound(part, row)
        if compound is None:
            return ""
        glyph, given_reading = compound
        if table == "CompoundGlyphTable":
            return references(glyph)
        options = self.rule(share, table, row)
        readings, word = self.compound_reading(share, row, glyph, given_reading)
        if table == "CompoundKanaTable":
            return "; &#12289;".join(references(r.replace(" ", "")) for r in readings)
        if table == "CompoundRomajiTable":
            romaji = []
            for reading in readings:
                words = [kana_to_romaji(w, options["syllabic_n"]) for w in reading.split(" ")]
                romaji.append(" ".join(spell_long_vowels(w, options["long_vowels"])
                                       for w in words))
            return pad(romaji)
        if word is None:
            raise ContentError(f"CompoundMeaningTable row {row} ({glyph}): EDICT has no entry; "
                               f"give the meaning in the exact-values file")
        glosses = current_senses(word.glosses)
        if options["first_sense"]:
            glosses = first_sense(glosses)
        sources = {}  # item -> the first gloss that makes it
        for gloss in glosses:
            for item in self.clean_items([self.flatten(gloss)], row, options):
                sources.setdefault(item, gloss)
        chosen = fit(list(sources), options["max_items"], options["max_length"])
        if not chosen:
            raise ContentError(f"CompoundMeaningTable row {row} ({glyph}): no gloss fits the "
                               f"rules; give the meaning in the exact-values file")
        self.flattened.extend((row, glyph, sources[item], item) for item in chosen
                              if self.drops_note(sources[item]))
        return pad(chosen)

    def flatten(self, gloss):
        """The gloss without EDICT's tags and notes, but for the notes that carry its sense
        (tools/content/kept-notes.tsv): those stay in words, as in "death of an emperor"."""
        for note, words in self._kept_notes.items():
            if f"({note})" in gloss:
                self._used_notes.add(note)
                gloss = gloss.replace(f"({note})", words)
        return _NOTE.sub(" ", gloss)

    def drops_note(self, gloss):
        """Whether flattening the gloss drops a note that is neither a tag nor a kept note."""
        for note in self._kept_notes:
            gloss = gloss.replace(f"({note})", "")
        return bool(_NOTE.search(_TAG.sub("", gloss)))

    def unused_kept_notes(self):
        """Kept notes no made gloss holds (meaningful after every share was made)."""
        return sorted(set(self._kept_notes) - self._used_notes)

    def lookup(self, written, reading=None):
        """EDICT's word for a written form: the one with the given reading, else the first
        common one, else the first. An entry EDICT tags as an outdated, irregular or archaic
        reading is taken only where the word has no other: a learner should meet the reading
        in use (雲上 うんじょう, not the outdated うんしょう)."""
        words = self.edict.get(written)
        if not words:
            return None
        if reading is not None:
            words = [w for w in words if reading in map(to_hiragana, w.readings)] or words
        words = [w for w in words if not w.outdated] or words
        return next((w for w in words if w.common), words[0])

    def open_readings(self, written):
        """The readings among which EDICT's common mark does not choose one for a written form:
        those of its entries in use (see undecided_words) where they are two or more and not
        exactly one entry is marked common, else none. EDICT lists them in kana order, so the
        first of them is no more the word in use than the others (若気 にゃけ before わかげ)."""
        words = undecided_words(self.edict.get(written) or [])
        readings = list(dict.fromkeys(to_hiragana(r) for w in words for r in w.readings))
        if len(readings) < 2 or common_mark_decides(words):
            return []
        return readings

    def all_readings(self, written):
        """Every reading EDICT gives a written form, in hiragana, in its order."""
        words = self.edict.get(written) or []
        return list(dict.fromkeys(to_hiragana(r) for w in words for r in w.readings))

    def reasons(self, row):
        part = part_of("CompoundGlyphTable", row)
        if part not in self._reasons:
            self._reasons[part] = read_chunk_reasons(part)
        return self._reasons[part]

    def check_decided(self, row, glyph, written, pinned):
        """A compound whose EDICT readings the common mark does not decide needs its reading in
        use pinned in the row list, with a reason comment, and the pinned reading must be one
        of EDICT's, so that its meaning is that reading's."""
        readings = self.open_readings(written)
        if not readings:
            return
        where = f"compound row {row} ({glyph})"
        choices = "、".join(self.all_readings(written))
        if pinned is None:
            raise ContentError(f"{where}: EDICT's readings {choices} are not decided by one "
                               f"common entry: pin the reading in use in the row list as "
                               f"{glyph}[よみ], with a '# {glyph}: <reason>' line above it")
        if pinned not in self.all_readings(written):
            raise ContentError(f"{where}: the pinned reading {pinned} is none of EDICT's "
                               f"{choices}")
        if row not in self.reasons(row):
            raise ContentError(f"{where}: the pinned reading {pinned} needs a '# {glyph}: "
                               f"<reason>' line above its row-list line")

    def compound_reading(self, share, row, glyph, given_reading):
        """The compound's readings in hiragana (words split by one blank) and its EDICT word."""
        split = self.rule(share, "CompoundRomajiTable", row)["split_suffixes"]
        first_reading = given_reading.split("、")[0].replace(" ", "") if given_reading else None
        word, written, pinned, suffix = self.whole_or_stem(glyph, first_reading)
        if given_reading is None and all("ぁ" <= c <= "ゖ" for c in glyph):
            given_reading = pinned = glyph  # written in kana: reads as written
        if word is not None:
            self.check_decided(row, glyph, written, pinned)
        if given_reading is not None:
            return given_reading.split("、"), word
        if word is None:
            raise ContentError(f"compound row {row} ({glyph}): EDICT has no entry; write its "
                               f"reading in the row list as {glyph}[よみ] and its meaning in the "
                               f"exact-values file")
        reading = to_hiragana(word.readings[0])
        if suffix:
            reading += (" " if suffix in split else "") + suffix
        return [split_ending(reading, glyph, split)], word

    def whole_or_stem(self, glyph, first_reading):
        """The EDICT word of a compound as (word, written form looked up, reading to look up,
        ending read after the word's reading). The whole compound comes first, as an expression
        often means more than its stem (抜き足で stealthily, not stealthy footsteps); a compound
        EDICT lacks is looked up without a written ending (LOOKUP_SUFFIXES)."""
        word = self.lookup(glyph, first_reading)
        if word is not None:
            return word, glyph, first_reading, ""
        for candidate in LOOKUP_SUFFIXES:
            if glyph.endswith(candidate) and len(glyph) > len(candidate):
                stem = glyph[: -len(candidate)]
                stem_reading = first_reading
                if (first_reading and first_reading.endswith(candidate)
                        and first_reading not in self.all_readings(stem)):
                    stem_reading = first_reading[: -len(candidate)]
                stem_word = self.lookup(stem, stem_reading)
                if stem_word is not None:
                    return stem_word, stem, stem_reading, candidate
        return None, glyph, first_reading, ""


def split_ending(reading, glyph, split):
    """The reading with a written ending of the rule's split_suffixes set off as a word of its
    own (程々に ほどほど に), where the reading ends in it as written and has not split it yet."""
    for ending in split:
        if (glyph.endswith(ending) and len(glyph) > len(ending) and reading.endswith(ending)
                and not reading.endswith(" " + ending)):
            return reading[: -len(ending)] + " " + ending
    return reading
