"""The fixed shape of the dictionary: tables, bands, chunks and slots (mirrors src/dictionary)."""

KANJI_TABLES = ["GlyphTable", "KanjiNumberTable", "OnReadingTable", "KunReadingTable",
                "MeaningTable", "NelsonTable", "StrokeTable"]
COMPOUND_TABLES = ["CompoundGlyphTable", "CompoundKanaTable", "CompoundRomajiTable",
                   "CompoundMeaningTable"]
NUMBER_TABLES = {"KanjiNumberTable", "NelsonTable", "StrokeTable"}

BAND_START = [0, 80, 240, 440, 640, 825, 1006, 1200, 1400, 1600, 1800]
BAND_SIZE = [80, 160, 200, 200, 185, 181, 194, 200, 200, 200, 145]


def chunk_start(chunk):
    return 0 if chunk == 0 else 320 if chunk == 1 else 680 + 300 * (chunk - 2)


def chunk_size(chunk):
    return 320 if chunk == 0 else 360 if chunk == 1 else 135 if chunk == 19 else 300


def part_rows(table, part):
    """The global rows (KanjiIndex or CompoundRow) of one band or chunk, in index order."""
    if table in COMPOUND_TABLES:
        return range(chunk_start(part), chunk_start(part) + chunk_size(part))
    return range(BAND_START[part], BAND_START[part] + BAND_SIZE[part])


def part_of(table, row):
    """The band or chunk that holds a global row."""
    if table in COMPOUND_TABLES:
        if row < 320:
            return 0
        if row < 680:
            return 1
        return min(2 + (row - 680) // 300, 19)
    return max(b for b, start in enumerate(BAND_START) if start <= row)


def slot_rows(kanji_index):
    first = 4 * kanji_index if kanji_index < 80 else 3 * kanji_index + 80
    return range(first, first + (4 if kanji_index < 80 else 3))
