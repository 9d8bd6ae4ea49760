"""The word check: every English word of a meaning the importer makes or a hand supplies must be
spelt as a Debian word list (wamerican, wbritish) or the commented allow-list spells it. The
program's exact values are never checked: they are stored as they are, misspellings and all."""

import os
import re

from .handfiles import CONTENT_DIR

WORD_LIST_FILES = ["usr/share/dict/american-english", "usr/share/dict/british-english"]
ALLOWED_PATH = os.path.join(CONTENT_DIR, "allowed-words.txt")
ENGLISH_TABLES = {"MeaningTable", "CompoundMeaningTable"}

# A word: letters (é included), possibly joined by apostrophes ("one's", "child's"). Hyphens,
# slashes and blanks separate words, so each part of "son-in-law" is checked on its own.
_WORD = re.compile(r"[A-Za-zé]+(?:'[A-Za-zé]+)*")


def read_allowed(path=ALLOWED_PATH):
    """The allow-list: one word a line, "#" starts a comment (also after a word)."""
    allowed = set()
    with open(path, encoding="utf-8") as f:
        for line in f:
            word = line.split("#", 1)[0].strip()
            if word:
                allowed.add(word)
    return allowed


class WordCheck:
    def __init__(self, word_lists, allowed_path=ALLOWED_PATH):
        """word_lists: the paths of the word lists (WORD_LIST_FILES where the sources are)."""
        known = set()
        for path in word_lists:
            with open(path, encoding="utf-8") as f:
                known.update(line.strip() for line in f)
        self._known = known
        self._known_lower = {word.lower() for word in known}
        self._allowed_path = allowed_path
        self._allowed = read_allowed(allowed_path)
        self._allowed_lower = {word.lower() for word in self._allowed}
        self._used = set()

    def _spelt_right(self, word):
        if word in self._known or word.lower() in self._known_lower:
            return True
        if word.lower() in self._allowed_lower:
            self._used.add(word.lower())
            return True
        return word.endswith("'s") and self._spelt_right(word[:-2])

    def problems(self, table, row, value):
        """What is wrong with one English value, as messages (none when every word is known)."""
        if table not in ENGLISH_TABLES or not isinstance(value, str):
            return []
        return [f"{table} row {row}: {word!r} ({value.strip()!r}) is in no word list: mend the "
                f"value in tools/content/supplied/, or add the word to "
                f"{os.path.relpath(self._allowed_path, os.path.dirname(os.path.dirname(CONTENT_DIR)))} "
                f"if it is "
                f"real English, a loanword, romaji or a name"
                for word in dict.fromkeys(_WORD.findall(value)) if not self._spelt_right(word)]

    def unused_allowed(self):
        """Allowed words no checked value holds (meaningful after every share was checked)."""
        return sorted(w for w in self._allowed if w.lower() not in self._used)
