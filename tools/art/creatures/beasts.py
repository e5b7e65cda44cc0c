"""The bat, the rat and the three hounds."""

from PIL import ImageOps

from pixels import recolour

from .rig import BOB, LATE_BOB, cycle, leg, part

BAT = """
    3.....3
    3x...x2
    3333322
    3T333T2
    2TT2TT2
    2222221
    .26061.
    .23321.
    ..221..
    ..x.x..
"""
WING_UP = """
    .ww....
    wvvw...
    wuvvw..
    vuuvw..
    vuvuvw.
    .v.uvw.
    ...vuvw
    ....vuv
    .....uu
"""
WING_LEVEL = """
    .......
    .......
    .......
    ..www..
    .wvvvww
    wvuvuvv
    vuuvuuu
    vu.vu.u
    v..v...
"""
WING_DOWN = """
    .......
    .......
    .......
    .......
    .......
    .......
    ....www
    ...wvuv
    ..wvuvu
    ..wuuv.
    ..wu.v.
    ..wu...
    ...v...
"""
WING_FOLDED = """
    .......
    .......
    .......
    .......
    ....ww.
    ...wvvw
    ..wvuvv
    ..vuuvu
    ..vu.v.
    ...v...
"""

RAT = """
    .......xxx.3w....
    ...444.xwx.3w....
    ..45544xwx443....
    .45444444444443..
    .4444444340R0443.
    .344444434444444x
    .333443332333.6..
    ..2333322........
"""
RAT_TAILS = [
    """
        .x..
        x...
        x...
        x...
        .xx.
        ...x
    """,
    """
        ....
        x...
        x...
        .x..
        ..xx
        ...x
    """,
    """
        ....
        ....
        ....
        x...
        .xxx
    """,
    """
        ....
        x...
        x...
        .x..
        ..xx
        ...x
    """,
]

HOUND_TRUNK = """
    ......g.gg..
    ..hhhghghh..
    .hiiiiiihhh.
    hiihhhhhhhjj
    hhhhhhhghhjj
    hhhgggggghj.
    ghg.........
"""
HOUND_HEAD = """
    .h...h....
    .ih.hg....
    .ighhhg...
    hiiiiiih..
    hi000iiii0
    hh0TT0iiih
    ghhhhjjjjj
    .ghj0606..
    ..gjjjjj..
"""
HOUND_TAILS = [
    """
        j..
        ji.
        ih.
        .hh
        ..h
    """,
    """
        ...
        jj.
        iih
        .hh
        ..h
    """,
    """
        ....
        ....
        jii.
        .ihh
        ..h.
    """,
    """
        ...
        jj.
        iih
        .hh
        ..h
    """,
]
WOLF_RUFF = """
    ...j.j
    .j.jjj
    ..jjji
    .jjii.
    ..iij.
    ...jj.
    ....j.
"""
BURNING_MANES = [
    """
        .....R..
        ..R..SR.
        R.SR.TSR
        SRTSRTTS
        .RSSTSS.
    """,
    """
        ......R.
        ...R.RS.
        .R.SRSTR
        RSRTSRTS
        .RSSTSS.
    """,
]


def bat():
    rise = (1, 1, 0, -1, -1, -1, 0, 1)
    beat = [WING_UP, WING_UP, WING_LEVEL, WING_DOWN, WING_DOWN, WING_FOLDED, WING_LEVEL, WING_UP]
    left = part(beat, -7, -2, dy=rise)
    right = [(ImageOps.mirror(wing), 7, y) for wing, _, y in left]
    return cycle([left, right, part(BAT, dy=rise)], centre=(3, 7), shadow_width=10)


def rat():
    return cycle([
        part(RAT_TAILS, -3, 1),
        leg("2. ww", 4, 8, 4, reach=1),
        leg("2. ww", 10, 7, 0, reach=1),
        leg("3. xx", 2, 8, 0),
        leg("3. xx", 8, 8, 4),
        part(RAT, dy=BOB),
    ], centre=(7, 5), shadow_width=16, ground=5)


def hound(*extras):
    """A hound in browns, with `extras` laid between its trunk and its head."""
    return cycle([
        part(HOUND_TAILS, -2, 2, dy=BOB),
        leg("gg g. g. gg", 2, 10, 4),
        leg("gg g. g. gg", 9, 10, 0),
        leg("hh hg h. jj", 0, 10, 0),
        leg("hh hg h. jj", 7, 10, 4),
        part(HOUND_TRUNK, 0, 4, dy=BOB),
        *extras,
        part(HOUND_HEAD, 8, 0, dy=LATE_BOB),
    ], centre=(8, 8), shadow_width=18)


def stray():
    return hound(part("6q. .q. 6qq .qq", 7, 5, dy=LATE_BOB))


def wolf():
    return [recolour(frame, "ghijT", "2345N") for frame in hound(part(WOLF_RUFF, 4, 2, dy=BOB))]


def hellhound():
    return [recolour(frame, "ghij", "1pqr") for frame in hound(part(BURNING_MANES * 2, 1, 1, dy=BOB))]
