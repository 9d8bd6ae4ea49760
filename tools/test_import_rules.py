#!/usr/bin/env python3
"""The importer's rules on small fixtures: which EDICT entry and senses a compound takes (the
whole expression before its stem), which readings need a pin, which KANJIDIC readings a kanji
keeps, the notes a gloss keeps, the romaji of っち, the reading check and the editions the generated
heads name. Needs neither the Debian packages nor the committed content. Run by
tools/check-regenerate.sh."""

import os
import subprocess
import sys
import tempfile
import unittest

sys.dont_write_bytecode = True
sys.path.insert(0, os.path.dirname(os.path.abspath(__file__)))

from dictionary_import.handfiles import ContentError, read_chunk_reasons  # noqa: E402
from dictionary_import.readingcheck import ReadingCheck  # noqa: E402
from dictionary_import.romaji import kana_to_romaji  # noqa: E402
from dictionary_import.sensecheck import FirstMeaningCheck, VerbCheck  # noqa: E402
from dictionary_import.sources import Kanji, Sources, Word, read_edict  # noqa: E402
from dictionary_import.values import Importer, current_senses, kun_readings  # noqa: E402
from dictionary_import.values import on_readings  # noqa: E402

EDICT_FIXTURE = """\
EDICT header
雲上 [うんしょう] /(ok) (n) above the clouds/the heavens/
雲上 [うんじょう] /(n) above the clouds/the heavens/
惨酷 [さんこく] /(n,adj-na) (arch) atrocity/cruelty/
惨酷 [ざんこく] /(adj-na,n) cruel/brutal/
標示 [ひょうじ] /(iK) (n,vs) (1) indication/(n,vs) (2) (comp) display/
標示 [ひょうじ] /(n,vs) mark/sign/
稚子 [ちし] /(n) (arch) newborn baby/
稚子 [みずこ] /(n) (1) aborted foetus/(n) (2) (arch) newborn baby/
古語 [こご] /(n) (1) (arch) old word/(n) (2) archaism/
若気 [にゃけ] /(n) buttocks/
若気 [わかげ] /(n) youthful impetuosity/
下手 [したて] /(n) humble position/(P)/
下手 [へた] /(adj-na,n) unskillful/(P)/
明日 [あした] /(n-t) tomorrow/(P)/
明日 [みょうにち] /(n-t) tomorrow/
電話 [でんわ] /(n) telephone call/(P)/
兄妹 [きょうだい] /(ik) (n) older brother and younger sister/
兄妹 [けいまい] /(n) older brother and younger sister/
雰囲気 [ふいんき] /(ik) (n) atmosphere/
雰囲気 [ふんいき] /(n) atmosphere/mood/(P)/
例語 [れいご] /(ik) (n) example word/(P)/
例語 [れいこ] /(n) example word/
抜き足 [ぬきあし] /(n) stealthy footsteps/
抜き足で [ぬきあしで] /(exp) stealthily/
右折 [うせつ] /(n,vs) turning to the right/(P)/
"""


def edict_fixture():
    with tempfile.NamedTemporaryFile("wb", suffix=".edict", delete=False) as f:
        f.write(EDICT_FIXTURE.encode("euc_jp"))
    try:
        return read_edict(f.name)
    finally:
        os.unlink(f.name)


class EdictEntryTest(unittest.TestCase):
    """An entry tagged as an outdated, irregular or archaic reading is taken only when the word
    has no other, or when the row list names its reading."""

    def test_lookup(self):
        importer = Importer({}, edict_fixture(), None, kept_notes={})
        cases = [
            ("雲上", None, ["うんじょう"], "(n) above the clouds"),  # (ok)
            ("惨酷", None, ["ざんこく"], "(adj-na,n) cruel"),  # (arch) before the first sense
            ("標示", None, ["ひょうじ"], "(n,vs) mark"),  # (iK)
            ("稚子", None, ["みずこ"], "(n) (1) aborted foetus"),  # (arch) of sense 2 only
            ("稚子", "ちし", ["ちし"], "(n) (arch) newborn baby"),  # named in the row list
            ("古語", None, ["こご"], "(n) (1) (arch) old word"),  # the only entry
            ("兄妹", None, ["けいまい"], "(n) older brother and younger sister"),  # (ik)
            ("兄妹", "きょうだい", ["きょうだい"], "(ik) (n) older brother and younger sister"),
        ]
        for written, reading, readings, first_gloss in cases:
            with self.subTest(written=written, reading=reading):
                word = importer.lookup(written, reading)
                self.assertEqual(word.readings, readings)
                self.assertEqual(word.glosses[0], first_gloss)

    def test_archaic_senses_are_left_out_while_a_current_one_remains(self):
        cases = [
            (["(n) (1) white person", "Caucasian", "(n) (2) (arch) beginner", "amateur"],
             ["(n) (1) white person", "Caucasian"]),
            (["(n) (1) (arch) girl", "(n) (2) woman"], ["(n) (2) woman"]),
            (["(n) (arch) newborn baby"], ["(n) (arch) newborn baby"]),
            (["(n) (1) (arch) a", "(n) (2) (arch) b"], ["(n) (1) (arch) a", "(n) (2) (arch) b"]),
        ]
        for glosses, kept in cases:
            with self.subTest(glosses=glosses):
                self.assertEqual(current_senses(glosses), kept)


class UndecidedReadingTest(unittest.TestCase):
    """A compound whose EDICT readings no single common entry decides needs its reading pinned
    in the row list with a reason, and the pinned reading must be one of EDICT's."""

    def test_pins_and_reasons(self):
        importer = Importer({}, edict_fixture(), None, kept_notes={})
        importer._reasons[0] = {1: "the word in use"}
        cases = [
            # written, row, pinned reading, the problem named (None: decided)
            ("若気", 0, None, "にゃけ、わかげ"),  # no entry is common
            ("下手", 0, None, "したて、へた"),  # two are
            ("若気", 1, "わかげ", None),
            ("若気", 0, "わかげ", "reason"),  # pinned without a reason
            ("若気", 1, "わかめ", "none of EDICT's"),
            ("稚子", 1, "ちし", None),  # an archaic reading may be pinned
            ("明日", 0, None, None),  # one entry of two is common
            ("雲上", 0, None, None),  # the other entry is an outdated reading
            ("電話", 0, None, None),
            ("惨酷", 0, None, None),
            # An irregular reading is undecided where no entry in use is common, a synthetic
            # 例語 standing for one whose only common entry is irregular.
            ("兄妹", 0, None, "きょうだい、けいまい"),
            ("兄妹", 1, "きょうだい", None),
            ("例語", 0, None, "れいご、れいこ"),
            ("雰囲気", 0, None, None),  # the regular reading is the common one
        ]
        for written, row, pinned, problem in cases:
            with self.subTest(written=written, pinned=pinned):
                if problem is None:
                    importer.check_decided(row, written, written, pinned)
                    continue
                with self.assertRaises(ContentError) as raised:
                    importer.check_decided(row, written, written, pinned)
                self.assertIn(problem, str(raised.exception))

    def test_a_reason_stands_right_before_the_line_of_its_compound(self):
        first = "0 字: 天 / 若気[わかげ] / 明日 / 地"
        slots = [f"{k} 字: 甲{k} / 乙{k} / 丙{k} / 丁{k}" for k in range(2, 80)]
        reason = "# 若気: the word in use"
        cases = [
            # the lines of the file's first two slots, the reasons read (None: an error)
            ([reason, first, "1 字: 甲 / 乙 / 丙 / 丁"], {1: "the word in use"}),
            ([first, reason, "1 字: 甲 / 乙 / 丙 / 丁"], None),  # slot 1 has no 若気
            ([reason, "", first, "1 字: 甲 / 乙 / 丙 / 丁"], None),
            (["# The compounds: a comment, not a reason", reason, "# 明日: said so", first,
              "# 乙: a second slot", "1 字: 甲 / 乙 / 丙 / 乙"],
             {1: "the word in use", 2: "said so", 5: "a second slot", 7: "a second slot"}),
        ]
        for lines, reasons in cases:
            with self.subTest(lines=lines):
                with tempfile.NamedTemporaryFile("w", encoding="utf-8", suffix=".txt",
                                                 delete=False) as f:
                    f.write("\n".join(lines + slots) + "\n")
                try:
                    if reasons is None:
                        with self.assertRaises(ContentError):
                            read_chunk_reasons(0, f.name)
                    else:
                        self.assertEqual(read_chunk_reasons(0, f.name), reasons)
                finally:
                    os.unlink(f.name)


class WholeExpressionTest(unittest.TestCase):
    """A compound is looked up whole, its stem only where EDICT lacks the whole; a written
    ending of the rule's split_suffixes stands apart in the reading either way."""

    def test_whole_first_then_stem(self):
        importer = Importer({}, edict_fixture(), None, kept_notes={})
        importer._shares["S"] = {"rules": {"CompoundRomajiTable": [
            {"rows": [0, 9], "split_suffixes": ["で", "する"]}]}}
        cases = [
            # compound, given reading, readings made, the EDICT word's first gloss
            ("抜き足で", None, ["ぬきあし で"], "(exp) stealthily"),
            ("抜き足", None, ["ぬきあし"], "(n) stealthy footsteps"),
            ("右折する", None, ["うせつ する"], "(n,vs) turning to the right"),
            ("右折する", "うせつ する", ["うせつ する"], "(n,vs) turning to the right"),
            ("兄妹", "きょうだい", ["きょうだい"], "(ik) (n) older brother and younger sister"),
        ]
        importer._reasons[0] = {0: "the word in use"}
        for glyph, given, readings, first_gloss in cases:
            with self.subTest(glyph=glyph, given=given):
                made, word = importer.compound_reading("S", 0, glyph, given)
                self.assertEqual(made, readings)
                self.assertEqual(word.glosses[0], first_gloss)


class KanjiReadingTest(unittest.TestCase):
    def test_on_readings_without_loan_words_and_bound_forms_beside_another(self):
        loans = {"フラン": "franc", "ダース": "dozen"}
        cases = [
            (["ジュウ", "ジッ", "ジュッ"], ["ジュウ"]),
            (["ホウ", "ハッ", "ホッ", "フラン"], ["ホウ"]),
            (["ダ", "ダース"], ["ダ"]),
            (["ボッ"], ["ボッ"]),  # its only On reading stays
        ]
        for on, kept in cases:
            with self.subTest(on=on):
                self.assertEqual(on_readings(Kanji("字", None, None, on=on), loans), kept)

    def test_a_value_holding_a_loan_word_fails(self):
        importer = Importer({}, {}, None, kept_notes={}, loans={"ダース": "dozen"})
        importer._shares["S"] = {"rules": {}}
        cases = [(" da , daasu ", True), (" daasu ", True), (" da ", False),
                 (" daasuu ", False)]
        for value, fails in cases:
            with self.subTest(value=value):
                self.assertEqual(bool(importer.loan_problems("S", 0, value)), fails)

    def test_kun_readings_without_bound_forms_and_on_readings_with_suru(self):
        cases = [
            (["ソツ"], ["そっ.する", "お.える", "-お.わる"], ["おえる"]),
            (["ホウ", "ブ"], ["たてまつ.る", "ほう.ずる"], ["たてまつる"]),
            (["ジュン"], ["じゅん.じる", "なぞら.える"], ["なぞらえる"]),
            (["バツ"], ["ばっ.する"], []),
            (["マ"], ["ま.する", "す.る"], ["する"]),  # す is no On reading of the kanji
        ]
        for on, kun, kept in cases:
            with self.subTest(kun=kun):
                self.assertEqual(kun_readings(Kanji("字", None, None, on=on, kun=kun)), kept)


class GlossNoteTest(unittest.TestCase):
    def test_kept_notes_stay_in_words_and_the_others_go(self):
        importer = Importer({}, {}, None, kept_notes={"of an emperor": "of an emperor",
                                                      "who's who": "who's who"})
        cases = [
            # gloss, as flattened, listed by --flattened (a note lost)
            ("(n,vs) (hon) death (of an emperor)", "death of an emperor", False),
            ("(n) (who's who) directory", "who's who directory", False),
            ("parting (of the hair)", "parting", True),
            ("(n) (Japanese) archery", "archery", True),
            ("(n) (uk) pumpkin", "pumpkin", False),
            ("{comp} display", "display", False),
        ]
        for gloss, flat, listed in cases:
            with self.subTest(gloss=gloss):
                self.assertEqual(" ".join(importer.flatten(gloss).split()), flat)
                self.assertEqual(importer.drops_note(gloss), listed)
        self.assertEqual(importer.unused_kept_notes(), [])


class FirstMeaningTest(unittest.TestCase):
    """A made kanji meaning keeps the sense of a KANJIDIC first meaning the rules drop for its
    mark, as the same words or as the item a reason line names."""

    def test_a_dropped_first_meaning_is_kept_or_has_a_reason(self):
        reasons = {"等": ("and so forth", "the 等 that ends a list")}
        cases = [
            # kanji, first meaning, kept by the rules, made value, the problem named (None: fine)
            ("副", "vice-", False, " assistant , aide , copy ", "names no reason"),
            ("副", "vice-", False, " vice , deputy , assistant ", None),  # the same words
            ("掲", "put up (a notice)", False, " put up , hoist ", None),
            ("殿", "Mr.", False, " mr , hall ", None),
            ("等", "etc.", False, " and so forth , quality ", None),  # kept in other words
            ("等", "etc.", False, " quality , equal ", "does not hold"),  # the item went
            ("山", "mountain", True, " mountain ", None),
        ]
        for kanji, first, kept, value, problem in cases:
            with self.subTest(kanji=kanji, value=value):
                problems = FirstMeaningCheck(reasons).problems(0, kanji, first, kept, value)
                if problem is None:
                    self.assertEqual(problems, [])
                else:
                    self.assertEqual(len(problems), 1)
                    self.assertIn(problem, problems[0])

    def test_a_reason_no_dropped_meaning_needs_is_named(self):
        check = FirstMeaningCheck({"等": ("and so forth", "why"), "院": ("institution", "why")})
        check.problems(0, "等", "etc.", False, " and so forth ")
        self.assertEqual(check.unused(), ["院"])


class VerbTest(unittest.TestCase):
    """Each item of a する compound's meaning begins with a verb that EDICT glosses verbs with
    or that the hand list names."""

    EDICT = {
        "説く": [Word(["とく"], ["(v5k,vt) (1) to explain", "to advocate", "(v5k) (2) to persuade"],
                    True)],
        "呆れる": [Word(["あきれる"], ["(v1,vi) to be amazed"], True)],
        # EDICT's own typo, which must not make "to" a verb
        "総力を挙げる": [Word(["そうりょくをあげる"], ["(exp,v1) to to put in all one's effort"],
                          True)],
        "説明": [Word(["せつめい"], ["(n,vs) explanation", "exposition"], True)],
        "往復": [Word(["おうふく"], ["(n,vs) to and fro", "round trip"], True)],
    }

    def test_every_item_begins_with_a_verb(self):
        check = VerbCheck(self.EDICT, verbs={"expound"})
        cases = [
            # compound, value, the items named as not verbs
            ("説明する", " explain , expound ", []),  # EDICT's verb, the hand list's
            ("説明する", " explanation , exposition ", ["explanation", "exposition"]),
            ("説明する", " explain , exposition ", ["exposition"]),
            ("説明する", " persuade , advocate ", []),  # the verbs of a later sense too
            ("説明する", " to explain ", ["to explain"]),  # EDICT's infinitive
            ("呆れる", " amazement ", []),  # no する compound
            ("呆れする", " be amazed , Explain ", []),
            ("往復する", " and so on , round trip ", ["and so on", "round trip"]),  # a noun's
        ]
        for compound, value, nouns in cases:
            with self.subTest(compound=compound, value=value):
                problems = check.problems(0, compound, value)
                self.assertEqual(len(problems), 1 if nouns else 0)
                for noun in nouns:
                    self.assertIn(repr(noun), problems[0])


class RomajiTest(unittest.TestCase):
    def test_sokuon(self):
        cases = [("まっちゃ", "matcha"), ("ねっちゅう", "netchuu"), ("がっこう", "gakkou"),
                 ("いっぱい", "ippai")]
        for kana, romaji in cases:
            with self.subTest(kana=kana):
                self.assertEqual(kana_to_romaji(kana), romaji)


def refs(kana):
    return ";".join(f"&#{ord(c)}" for c in kana)


class ReadingCheckTest(unittest.TestCase):
    def setUp(self):
        with tempfile.NamedTemporaryFile("w", encoding="utf-8", suffix=".tsv",
                                         delete=False) as f:
            f.write("# fixture\n7\tstands as written\n8\tstands as written\n")
        self.check = ReadingCheck(f.name)
        os.unlink(f.name)

    def test_pairs(self):
        kana_n = {"syllabic_n": "n", "long_vowels": "ou"}
        kana_m = {"syllabic_n": "m", "long_vowels": "ou"}
        cases = [
            # row, kana, romaji, options, passes
            (1, refs("くさはら"), " kusahara ", kana_n, True),
            (1, refs("そうげん"), " kusahara ", kana_n, False),
            (2, refs("まんびき"), " mambiki ", kana_m, True),
            (2, refs("まんびき"), " mambiki ", kana_n, False),
            (3, refs("げきはする"), " gekiha suru ", kana_n, True),
            (3, refs("でしいり"), " deshi-iri ", kana_n, True),
            (4, refs("はかせ"), " Hakase ", kana_n, True),
            (5, refs("みぎうで") + "; &#12289;" + refs("うわん"), " migi ude , uwan ", kana_n,
             True),
            (5, refs("もじ"), " moji , monji ", kana_n, False),
            (6, refs("了解"), " ryoukai ", kana_n, False),
            (7, refs("かんあい"), " kannai ", kana_n, True),  # listed
            (8, refs("きょう"), " kyou ", kana_n, False),  # listed, yet names one reading
            (9, "", "", kana_n, True),  # a blank row
        ]
        for row, kana, romaji, options, passes in cases:
            with self.subTest(row=row, romaji=romaji):
                self.assertEqual(self.check.problems(row, kana, romaji, options) == [], passes)


class FetchedEditionsTest(unittest.TestCase):
    """Given the sources folder, the heads name the editions fetched into it, whichever of the
    packages are installed."""

    def test_versions_of_the_fetched_debs(self):
        with tempfile.TemporaryDirectory() as folder:
            os.mkdir(os.path.join(folder, "debs"))
            for package, version in [("kanjidic", "2000.01.01"), ("edict", "1999.12.31-7")]:
                tree = os.path.join(folder, package)
                os.makedirs(os.path.join(tree, "DEBIAN"))
                with open(os.path.join(tree, "DEBIAN", "control"), "w", encoding="utf-8") as f:
                    f.write(f"Package: {package}\nVersion: {version}\nArchitecture: all\n"
                            f"Maintainer: A Fixture <fixture@example.org>\nDescription: fixture\n")
                subprocess.run(["dpkg-deb", "--root-owner-group", "--build", tree,
                                os.path.join(folder, "debs", f"{package}.deb")],
                               check=True, capture_output=True)
            self.assertEqual(Sources(folder).versions(),
                             ["edict 1999.12.31-7", "kanjidic 2000.01.01"])


if __name__ == "__main__":
    unittest.main()
