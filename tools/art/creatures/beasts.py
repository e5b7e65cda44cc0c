"""The bat, the rat and the three hounds."""

from PIL import ImageOps

from pixels import recolour

from .rig import BOB, LATE_BOB, cycle, leg, part

BAT = """
    w.....w
    wx...xv
    wwwwwvv
    wt0w0tv
    vttvttv
    vvvxvvu
    .v606u.
    .vwvvu.
    ..vvu..
    ..x.x..
"""
WING_UP = """
    ..ww...
    .wvvw..
    wvuvvw.
    vuuvuw.
    vu.vuvw
    v..vuuv
    ....vuu
    ......u
"""
WING_LEVEL = """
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
    .....ww
    ...wwvv
    ..wvuvu
    ..wuuvu
    ..vu.v.
    ..v....
"""
WING_FOLDED = """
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
    .........xx..x....
    ....444.xwwx3w....
    ..4455443wx443....
    .445444443444443..
    .44444444344r0443.
    .344444443444444xx
    .3334433323333.6..
    ..23333222........
"""
RAT_TAILS = [
    """
        .xx
        x..
        x..
        x..
        .xx
    """,
    """
        ...
        xx.
        .x.
        .x.
        ..x
    """,
    """
        ...
        ...
        x..
        x..
        .xx
    """,
    """
        ...
        xx.
        .x.
        .x.
        ..x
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
    .h..g.....
    .ih.gg....
    .ighhh....
    hiiiiih...
    hii00iiii0
    hhitqijjjj
    ghhh060606
    .ghjpq....
    ..gjjjj6..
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
        .....r..
        ..r..sr.
        r.sr.tsr
        srtsrtts
        .rsstss.
    """,
    """
        ......r.
        ...r.rs.
        .r.srstr
        rsrtsrts
        .rsstss.
    """,
]


def bat():
    rise = (1, 1, 0, -1, -1, -1, 0, 1)
    beat = [WING_UP, WING_UP, WING_LEVEL, WING_DOWN, WING_DOWN, WING_FOLDED, WING_LEVEL, WING_UP]
    left = part(beat, -6, 0, dy=rise)
    right = [(ImageOps.mirror(wing), 6, y) for wing, _, y in left]
    return cycle([left, right, part(BAT, dy=rise)], centre=(3, 7), shadow_width=10)


def rat():
    return cycle([
        part(RAT_TAILS, -2, 2),
        leg("2. ww", 4, 8, 4, reach=1),
        leg("2. ww", 10, 7, 0, reach=1),
        leg("3. xx", 2, 8, 0),
        leg("3. xx", 8, 8, 4),
        part(RAT, dy=BOB),
    ], centre=(8, 5), shadow_width=16, ground=5)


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
    return [recolour(frame, "ghijt", "2346o") for frame in hound(part(WOLF_RUFF, 4, 2, dy=BOB))]


def hellhound():
    return [recolour(frame, "ghij", "1pqs") for frame in hound(part(BURNING_MANES * 2, 1, 1, dy=BOB))]
