"""Where the importer finds Debian's files and the editions they are of, and readers of the two
dictionary files (EUC-JP): KANJIDIC for kanji, EDICT for compounds."""

import os
import re
import subprocess
from dataclasses import dataclass, field

KANJIDIC_FILE = "usr/share/edict/kanjidic"
EDICT_FILE = "usr/share/edict/edict"
VERSIONED_PACKAGES = ["kanjidic", "edict"]  # the packages whose editions the content names


class Sources:
    """Where the importer reads Debian's files: from the installed packages, or, given a folder,
    from the editions tools/install-sources.sh fetched into it (their .debs in debs/, unpacked in
    files/), so that the content is made and checked against the editions it names."""

    def __init__(self, folder=None):
        self.folder = folder

    def path(self, file):
        """Where a package's file (a path below the root, "usr/share/...") is read."""
        return os.path.join(self.folder, "files", file) if self.folder else os.path.join("/", file)

    def versions(self):
        """The editions the content is made from, as its generated heads name them:
        ["edict 2021.02.03-1", "kanjidic 2022.08.23"]."""
        form = "${Package} ${Version}\n"
        if self.folder:
            commands = [["dpkg-deb", "--show", "--showformat", form,
                         os.path.join(self.folder, "debs", f"{package}.deb")]
                        for package in VERSIONED_PACKAGES]
        else:
            commands = [["dpkg-query", "--show", "--showformat", form, *VERSIONED_PACKAGES]]
        out = "".join(subprocess.run(command, check=True, capture_output=True, text=True).stdout
                      for command in commands)
        return sorted(line for line in out.splitlines() if line)

    def hint(self):
        """How to get the sources where they cannot be read."""
        if self.folder:
            return "run tools/install-sources.sh"
        return ("install the packages kanjidic, edict, wamerican and wbritish, or read the "
                "editions tools/install-sources.sh fetches with --sources build-sources")


def _read_euc_jp(path):
    with open(path, "rb") as f:
        return f.read().decode("euc_jp", errors="strict")


def _is_katakana(text):
    return all("ァ" <= c <= "ヶ" or c == "ー" for c in text)


def _is_kun(text):
    stripped = text.replace(".", "").replace("-", "")
    return bool(stripped) and all("ぁ" <= c <= "ゖ" for c in stripped)


@dataclass
class Kanji:
    character: str
    nelson: int | None  # New Nelson (V field)
    strokes: int | None  # first S field
    on: list = field(default_factory=list)  # katakana
    kun: list = field(default_factory=list)  # hiragana, with KANJIDIC's "." and "-"
    meanings: list = field(default_factory=list)


def read_kanjidic(path):
    entries = {}
    for line in _read_euc_jp(path).splitlines():
        if not line or line.startswith("#"):
            continue
        head, _, meanings = line.partition("{")
        tokens = head.split()
        kanji = Kanji(tokens[0], None, None)
        for token in tokens[2:]:
            if token.startswith("T"):
                break  # name readings and radical names follow
            if token[0] == "V" and token[1:].isdigit() and kanji.nelson is None:
                kanji.nelson = int(token[1:])
            elif token[0] == "S" and token[1:].isdigit() and kanji.strokes is None:
                kanji.strokes = int(token[1:])
            elif _is_katakana(token):
                kanji.on.append(token)
            elif _is_kun(token):
                kanji.kun.append(token)
        kanji.meanings = [m.strip() for m in ("{" + meanings).split("}") if m.strip()]
        kanji.meanings = [m.lstrip("{").strip() for m in kanji.meanings]
        entries[kanji.character] = kanji
    return entries


# The entry tags by which EDICT marks a reading (or the written form beside it) as outdated,
# irregular or archaic.
OUTDATED_TAGS = {"ok", "ik", "oK", "iK", "arch"}


@dataclass
class Word:
    readings: list  # kana
    glosses: list  # the senses' glosses as EDICT writes them, tags included
    common: bool
    outdated: bool = False  # tagged so before its first sense


def entry_tags(first_gloss):
    """The tags that lead an entry's first gloss up to its first sense number: "(ok) (n)"."""
    leading = re.match(r"(?:\((?!1\))[^()]*\) ?)*", first_gloss).group()
    return {tag for group in re.findall(r"\(([^()]*)\)", leading) for tag in group.split(",")}


def read_edict(path):
    """Written form -> its EDICT entries in file order."""
    words = {}
    for line in _read_euc_jp(path).splitlines()[1:]:
        head, _, body = line.partition(" /")
        if not body:
            continue
        if " [" in head:
            written, _, reading = head.partition(" [")
            readings = reading.rstrip("]").split(";")
        else:
            written, readings = head, [head]
        glosses = [g for g in body.split("/") if g and not g.startswith("EntL")]
        common = "(P)" in glosses
        glosses = [g for g in glosses if g != "(P)"]
        outdated = bool(glosses) and bool(entry_tags(glosses[0]) & OUTDATED_TAGS)
        for form in written.split(";"):
            form = form.split("(")[0]
            words.setdefault(form, []).append(Word(readings, glosses, common, outdated))
    return words
