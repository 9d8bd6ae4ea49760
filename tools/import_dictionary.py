#!/usr/bin/env python3
"""Makes the dictionary content sources src/dictionary/content/<Share>Share.cpp from the Debian
packages kanjidic and edict and the hand-kept files of tools/content/, checks the spelling of every
English value it makes or a hand supplied against the word lists of wamerican and wbritish and
tools/content/allowed-words.txt, checks that every compound's kana and romaji name the same reading
(tools/content/unmatched-readings.tsv lists those that stand apart), that no compound's reading is
left to EDICT's kana order (the row lists pin the reading in use, with a reason), that no On
reading is a loan word (tools/content/loan-readings.tsv), that a kanji's made meaning keeps the
sense of a first meaning the rules drop (tools/content/dropped-first-meanings.tsv) and that a
compound written with する reads as a verb (tools/content/verbs.txt).

  tools/import_dictionary.py                 regenerate every share that has a description
  tools/import_dictionary.py Startup Splash  regenerate only these shares
  tools/import_dictionary.py --check [...]   write nothing; fail if a committed source differs
  tools/import_dictionary.py --compare-dump FILE [...]
                                             fail unless FILE (the output of dictionary-dump)
                                             holds exactly the values of the given shares
  tools/import_dictionary.py --flattened [...]
                                             write nothing; list every compound meaning item
                                             whose EDICT gloss lost a note in parentheses
  --sources build-sources                    with any of these: read the editions of those
                                             packages that tools/install-sources.sh fetched
                                             into build-sources/, not the installed ones
See tools/README.md."""

import argparse
import os
import subprocess
import sys

sys.dont_write_bytecode = True  # keep the tree free of __pycache__
sys.path.insert(0, os.path.dirname(os.path.abspath(__file__)))

from dictionary_import.generate import render_share  # noqa: E402
from dictionary_import.handfiles import ContentError, all_shares  # noqa: E402
from dictionary_import.layout import part_rows  # noqa: E402
from dictionary_import.readingcheck import ReadingCheck  # noqa: E402
from dictionary_import.sensecheck import FirstMeaningCheck, VerbCheck  # noqa: E402
from dictionary_import.sensecheck import meaning_problems  # noqa: E402
from dictionary_import.sources import EDICT_FILE, KANJIDIC_FILE, Sources  # noqa: E402
from dictionary_import.sources import read_edict, read_kanjidic  # noqa: E402
from dictionary_import.values import Importer  # noqa: E402
from dictionary_import.wordcheck import WORD_LIST_FILES, WordCheck  # noqa: E402

REPO = os.path.dirname(os.path.dirname(os.path.abspath(__file__)))


def output_path(share):
    return os.path.join(REPO, "src", "dictionary", "content", f"{share}Share.cpp")


def share_arrays(importer, reading_check, share, sense_checks):
    arrays, problems = [], []
    for table, part in importer.share(share)["arrays"]:
        try:
            if importer.owner(table, part) != share:
                raise ContentError(f"{table} {part} is listed by two shares")
            values = importer.array(table, part)
            arrays.append((table, part, part_rows(table, part).start, values))
            if table in ("MeaningTable", "CompoundMeaningTable"):
                problems.extend(meaning_problems(importer, sense_checks, share, table, part,
                                                 values))
            if table == "CompoundRomajiTable":
                kana = importer.array("CompoundKanaTable", part)
                for row, kana_value, romaji in zip(part_rows(table, part), kana, values):
                    problems.extend(reading_check.problems(
                        row, kana_value, romaji, importer.rule(share, table, row)))
        except ContentError as error:
            problems.append(str(error))
    if problems:
        raise ContentError("\n".join(problems))
    return arrays


def report_unused_first_meanings(first_meanings):
    """Reason lines for first meanings no made value drops any more; whether there were any."""
    unused = first_meanings.unused()
    for kanji in unused:
        print(f"dropped-first-meanings.tsv: the made meaning of {kanji} no longer drops its "
              f"first meaning: remove its line", file=sys.stderr)
    return bool(unused)


def dump_lines(arrays):
    lines = []
    for table, part, _, values in arrays:
        lines.extend(f"{table}\t{part}\t{i}\t{v}" for i, v in enumerate(values))
    return lines


def main():
    parser = argparse.ArgumentParser(description=__doc__,
                                     formatter_class=argparse.RawDescriptionHelpFormatter)
    parser.add_argument("shares", nargs="*", help="share names (default: all described shares)")
    parser.add_argument("--check", action="store_true")
    parser.add_argument("--compare-dump", metavar="FILE")
    parser.add_argument("--flattened", action="store_true")
    parser.add_argument("--sources", metavar="FOLDER")
    args = parser.parse_args()
    shares = args.shares or all_shares()

    sources = Sources(args.sources)
    try:
        word_check = WordCheck([sources.path(file) for file in WORD_LIST_FILES])
        reading_check = ReadingCheck()
        edict = read_edict(sources.path(EDICT_FILE))
        importer = Importer(read_kanjidic(sources.path(KANJIDIC_FILE)), edict, word_check)
        sense_checks = (FirstMeaningCheck(), VerbCheck(edict))
        editions = sources.versions()
    except (OSError, subprocess.CalledProcessError) as error:
        reason = error.stderr.strip() if isinstance(error, subprocess.CalledProcessError) else error
        print(f"cannot read the dictionary sources ({reason}); {sources.hint()}", file=sys.stderr)
        return 1
    except ContentError as error:
        print(error, file=sys.stderr)
        return 1
    failed = False
    for share in shares:
        try:
            arrays = share_arrays(importer, reading_check, share, sense_checks)
        except ContentError as error:
            for problem in dict.fromkeys(str(error).splitlines()):
                print(f"{share}: {problem}", file=sys.stderr)
            failed = True
            continue
        if args.compare_dump:
            with open(args.compare_dump, encoding="utf-8") as f:
                dumped = set(f.read().splitlines())
            missing = [line for line in dump_lines(arrays) if line not in dumped]
            for line in missing[:20]:
                print(f"{share}: not in the dump as made: {line}", file=sys.stderr)
            failed |= bool(missing)
            continue
        try:
            text = render_share(share, f"build{share}Share", arrays, editions)
        except ContentError as error:
            print(f"{share}: {error}", file=sys.stderr)
            failed = True
            continue
        path = output_path(share)
        if args.flattened:
            continue
        if args.check:
            current = open(path, encoding="utf-8").read() if os.path.exists(path) else None
            if current != text:
                print(f"{share}: {os.path.relpath(path, REPO)} differs from what the importer "
                      f"makes", file=sys.stderr)
                failed = True
            continue
        with open(path, "w", encoding="utf-8", newline="\n") as f:
            f.write(text)
        print(f"{share}: wrote {os.path.relpath(path, REPO)}")
    if not failed and set(shares) == set(all_shares()):
        for word in word_check.unused_allowed():
            print(f"allowed-words.txt: {word!r} is in a word list or in no value: remove it",
                  file=sys.stderr)
            failed = True
        for note in importer.unused_kept_notes():
            print(f"kept-notes.tsv: no made gloss holds ({note}): remove it", file=sys.stderr)
            failed = True
        failed |= report_unused_first_meanings(sense_checks[0])
    if args.flattened:
        for row, compound, gloss, item in sorted(importer.flattened):
            print(f"{row}\t{compound}\t{gloss}\t{item}")
    return 1 if failed else 0


if __name__ == "__main__":
    sys.exit(main())
