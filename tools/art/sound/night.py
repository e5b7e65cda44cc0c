"""The night's tune: D minor over a driving bass, with the flat second degree for menace."""

from .instruments import bass, bell, harp, low_drum, reed, shaker, side_drum, strings
from .score import Score

THEME = """
    D5:3 A4:3 D5 E5 | F5:3 E5:3 D5:2 | F5:3 D5:3 Bb4:2 | C#5:6 -:2 |
    D5:3 A4:3 D5 F5 | A5:3 G5:3 F5:2 | G5:3 Eb5:3 Bb4:2 | A4:3 C#5:3 E5:2
"""
ASSAULT = """
    G5:2 - G5 Bb5:2 A5 G5 | A5:3 F5:3 D5:2 | F5:2 - F5 Bb5:2 A5 F5 | E5:6 F5 E5 |
    D5:2 G5:2 Bb5:3 A5    | A5:2 F5:2 D5:3 F5 | G5 F5 Eb5:2 Bb4:2 D5:2 | C#5:6 -:2
"""
LULL = "A5:6 F5:2 | D5:8 | Bb5:6 G5:2 | Eb5:8 | A5:4 F5:2 D5:2 | F5:4 Bb5:4 | A5:6 Bb5 A5 | E5:4 C#5:4"

THEME_CHORDS = "Dm Dm Bb A Dm Dm Eb A "
ASSAULT_CHORDS = "Gm Dm Bb A Gm Dm Eb A "
LULL_CHORDS = "Dm Dm Eb Eb Dm Bb A A "


def compose():
    score = Score(126, THEME_CHORDS * 2 + ASSAULT_CHORDS + LULL_CHORDS)
    fight, lull = range(24), range(24, 32)

    score.melody(reed, THEME, 0, 0.42, octave=-1)
    score.melody(reed, THEME, 8, 0.4)
    score.melody(reed, ASSAULT, 16, 0.38)
    score.melody(reed, ASSAULT, 16, 0.2, pan=-0.3, octave=-1)
    score.melody(bell, LULL, 24, 0.55, pan=0.15)

    score.accompany(bass, "0 0 3 0 0 3 0 2", fight, 33, 0.55)
    score.accompany(bass, "0:3 0:3 0:2", lull, 33, 0.5)
    score.accompany(strings, "0123:8", range(32), 50, 0.11, pan=0.3)
    score.accompany(harp, "3:.5 2:.5 1:.5 2:.5 " * 4, range(8, 24), 55, 0.12, pan=-0.4)
    score.accompany(harp, "0 2 3 0 2 3 1 2", lull, 55, 0.16, pan=-0.4)

    score.beat(low_drum, "X..X..X.", fight, 0.5)
    score.beat(low_drum, "Xx......", lull, 0.5)
    score.beat(side_drum, "....X...", range(16), 0.35, pan=0.1)
    score.beat(side_drum, "..X...X.", range(16, 24), 0.35, pan=0.1)
    score.beat(side_drum, "..........x.xxXX", (7, 15, 23, 31), 0.3, pan=-0.1)
    score.beat(shaker, "XxxXxxXx", range(4, 24), 0.15, pan=0.4)
    return score.render(decay=0.35, wet=0.12)
