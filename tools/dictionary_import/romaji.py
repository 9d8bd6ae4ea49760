"""Kana to romaji (Hepburn), and the long-vowel and syllabic-n spellings the tables use."""

_BASE = {
    "あ": "a", "い": "i", "う": "u", "え": "e", "お": "o",
    "か": "ka", "き": "ki", "く": "ku", "け": "ke", "こ": "ko",
    "が": "ga", "ぎ": "gi", "ぐ": "gu", "げ": "ge", "ご": "go",
    "さ": "sa", "し": "shi", "す": "su", "せ": "se", "そ": "so",
    "ざ": "za", "じ": "ji", "ず": "zu", "ぜ": "ze", "ぞ": "zo",
    "た": "ta", "ち": "chi", "つ": "tsu", "て": "te", "と": "to",
    "だ": "da", "ぢ": "ji", "づ": "zu", "で": "de", "ど": "do",
    "な": "na", "に": "ni", "ぬ": "nu", "ね": "ne", "の": "no",
    "は": "ha", "ひ": "hi", "ふ": "fu", "へ": "he", "ほ": "ho",
    "ば": "ba", "び": "bi", "ぶ": "bu", "べ": "be", "ぼ": "bo",
    "ぱ": "pa", "ぴ": "pi", "ぷ": "pu", "ぺ": "pe", "ぽ": "po",
    "ま": "ma", "み": "mi", "む": "mu", "め": "me", "も": "mo",
    "や": "ya", "ゆ": "yu", "よ": "yo",
    "ら": "ra", "り": "ri", "る": "ru", "れ": "re", "ろ": "ro",
    "わ": "wa", "ゐ": "i", "ゑ": "e", "を": "o", "ゔ": "vu",
    "ぁ": "a", "ぃ": "i", "ぅ": "u", "ぇ": "e", "ぉ": "o",
}
_SMALL_Y = {"ゃ": "a", "ゅ": "u", "ょ": "o"}
_PALATAL_STEM = {"し": "sh", "じ": "j", "ち": "ch", "ぢ": "j"}


def to_hiragana(text):
    """Katakana letters become hiragana; everything else stays."""
    return "".join(chr(ord(c) - 0x60) if "ァ" <= c <= "ヶ" and c not in "ヵヶ" else c for c in text)


def kana_to_romaji(kana, syllabic_n="n"):
    """Hepburn romaji of a kana word. syllabic_n "m" writes ん as m before b, m and p."""
    kana = to_hiragana(kana)
    syllables = []
    i = 0
    while i < len(kana):
        c = kana[i]
        nxt = kana[i + 1] if i + 1 < len(kana) else ""
        if nxt in _SMALL_Y and c in _BASE:
            stem = _PALATAL_STEM.get(c, _BASE[c][:-1] + "y")
            syllables.append(stem + _SMALL_Y[nxt])
            i += 2
        elif c == "ー":
            syllables.append(syllables[-1][-1] if syllables else "")
            i += 1
        elif c in ("っ", "ん"):
            syllables.append(c)
            i += 1
        elif c in _BASE:
            syllables.append(_BASE[c])
            i += 1
        else:
            raise ValueError(f"no romaji for {c!r} in {kana!r}")
    out = []
    for index, syllable in enumerate(syllables):
        following = syllables[index + 1] if index + 1 < len(syllables) else ""
        if syllable == "っ":
            # Hepburn doubles the consonant, but writes っち as tch (matcha, not maccha).
            if following.startswith("ch"):
                out.append("t")
            else:
                out.append(following[:1] if following and following[0] not in "aiueo" else "")
        elif syllable == "ん":
            out.append("m" if syllabic_n == "m" and following[:1] in ("b", "m", "p") else "n")
        else:
            out.append(syllable)
    return "".join(out)


def spell_long_vowels(romaji, style):
    """style "kana": as the kana spell it; "single": long o and u written once; "oo": long o as oo."""
    if style == "kana":
        return romaji
    if style == "single":
        return romaji.replace("ou", "o").replace("uu", "u").replace("oo", "o")
    if style == "oo":
        return romaji.replace("ou", "oo")
    if style == "ou":
        return romaji.replace("oo", "ou")
    raise ValueError(f"unknown long-vowel style {style!r}")
