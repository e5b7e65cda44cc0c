"""The day's tune: an easy stroll in G major, in the form verse, answer, bridge, answer."""

from .instruments import bass, bell, flute, harp, low_drum, shaker, strings, wood_block
from .score import Score

OPENING = "B4:2 D5 E5 D5:3 B4 | A4:2 D5:2 F#5:3 E5 | G5:2 E5 D5 E5:2 B4:2 | C5 D5 E5:4 -:2 | B4:2 D5 E5 D5:2 G5:2 |"
VERSE = OPENING + "E5:3 D5 C5:2 A4:2 | G4:2 C5 E5 D5:2 C5 B4 | A4:6 -:2"
ANSWER = OPENING + "A5:3 G5 E5:2 C5:2 | D5:2 E5 D5 A4:2 B4 A4 | G4:6 -:2"
BRIDGE = """
    E5:3 G5 G5:2 E5:2 | F#5:3 A5 A5:2 F#5:2 | B5:3 A5 F#5:2 D5:2 | E5:6 - D5 |
    C5:2 E5:2 A5:3 G5 | F#5:2 D5:2 B4:3 D5   | E5:2 G5:2 E5 D5 C5:2 | D5:4 A4:2 -:2
"""
DESCANT = "G5:4 B5:4 | A5:8 | B5:4 G5:4 | G5:4 - E5 G5 A5 | B5:8 | C6:4 A5:4 | F#5:4 D5:4 | G5:2 B5 D6 G6:4"

VERSE_CHORDS = "G D Em C G Am C D "
ANSWER_CHORDS = "G D Em C G Am D G "
BRIDGE_CHORDS = "C D Bm Em Am Bm C D "


def compose():
    score = Score(104, VERSE_CHORDS + ANSWER_CHORDS + BRIDGE_CHORDS + ANSWER_CHORDS)
    verses, bridge = [*range(16), *range(24, 32)], range(16, 24)

    score.melody(flute, VERSE, 0, 0.5)
    score.melody(flute, ANSWER, 8, 0.5)
    score.melody(bell, BRIDGE, 16, 0.6, pan=0.1)
    score.melody(flute, BRIDGE, 16, 0.25, octave=-1)
    score.melody(flute, ANSWER, 24, 0.5)
    score.melody(bell, DESCANT, 24, 0.22, pan=0.4)

    score.accompany(harp, "0 2 3 2 4 2 3 2", verses, 48, 0.24, pan=-0.35)
    score.accompany(harp, "-:2 123:2 - 123 123:2", bridge, 52, 0.13, pan=-0.35)
    score.accompany(strings, "123:8", range(8, 32), 52, 0.09, pan=0.3)
    score.accompany(bass, "0:3 0 2:2 0:2", range(32), 36, 0.42)

    score.beat(shaker, "x.Xx.xXx", range(4, 32), 0.13, pan=0.4)
    score.beat(wood_block, "..x...X.", range(8, 31), 0.12, pan=-0.2)
    score.beat(low_drum, "X..xx...", range(16, 31), 0.25)
    return score.render(decay=0.25, wet=0.12)
