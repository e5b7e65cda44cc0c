"""The monsters that walk on two legs."""

from .rig import BOB, LATE_BOB, SWAY, cycle, leg, part

CULTIST = """
    ..rrq.......
    .q.rrrq.....
    ...rrqqqq...
    ..rrqqqqqqq.
    ..rqqqpppppq
    ..rqqp000000
    ..rqqp0T00T0
    ..qqqp0T00T0
    ..pqqqp0000p
    ...ppqqqqqp.
    ..rrqpppppq.
    .rrqqqqstqrr
    .rqqpqqssqqq
    .qqqpqqqqppp
    ..qpqqqqqp..
"""
CULTIST_HEMS = [
    """
        .rqpqqpqqqp.
        ssihsshsssih
        .ff.....gg..
    """,
    """
        .rqpqqpqqqp
        .sihsshssih
        ....ff.gg..
    """,
    """
        .rqqpqqpqqp.
        sssihsshssih
        .gg.....ff..
    """,
    """
        .rqqpqqpqqp
        .ssihsshsih
        ....gg.ff..
    """,
]
STAFF = "h.h .h. .h. .h. 55. 44. .g. .g. .g. .g."
STAFF_FLAMES = [".W. .WW W*W WXW", "..W .W. WXW W*W", ".W. WW. W*W WXW", "W.. .W. WXW W*W"]

GOBLIN_HEAD = """
    ......qrr.......
    .....eqqeed.....
    ee..eeeeeedd..dd
    .exe00eeed00ddc.
    ..xde6Q0d06Qdc..
    ...cd66ded66c...
    ...cdddddeeec...
    ....c060006c....
    .....cddddc.....
"""
GOBLIN_TRUNK = """
    ...0000.
    .eqrrqqp
    ed0qqqpp
    dd.ggsgf
    ...qp.p.
"""
GOBLIN_KNIFE = "......6 .....65 ....65. ..s64.. ccds... ..g...."

SKULL = """
    ..66665..
    .6666665.
    566666665
    560006000
    560R060R0
    455666065
    .44566665
    ..4060606
    ...45554.
"""
RIBS = """
    ..565..
    .566655
    5.00400
    5.56655
    6.00400
    ..4554.
"""
RUSTY_BLADE = "..5 .54 .54 .h4 .54 .5h .54 gggg 66g ..g"

ZOMBIE_HEAD = """
    ..2xwx2...
    .22xxwx22.
    22nn2ooonn
    2nnoooonnn
    2nn066n00n
    mnn06Qn0Tn
    .mnnnnnnnm
    .mmn06p0p.
    ..mmnnnpn.
"""
ZOMBIE_TRUNK = """
    ..hhh..
    .hiihg.
    hihhhhg
    hhhghng
    ghhggmg
    .g2g22g
"""


def cultist():
    return cycle([
        part(CULTIST_HEMS, 0, 15),
        part(CULTIST, dy=BOB),
        part(STAFF, 12, 7, dy=LATE_BOB),
        part(STAFF_FLAMES, 12, 3, dy=LATE_BOB),
    ], centre=(7, 11), shadow_width=14, ground=7)


def goblin():
    return cycle([
        leg("cc. c.. ggf", 8, 13, 4),
        leg("dd. d.. hhg", 5, 13, 0),
        part(GOBLIN_TRUNK, 2, 9, dy=BOB),
        part(GOBLIN_KNIFE, 10, 7, dy=LATE_BOB),
        part(GOBLIN_HEAD, dy=BOB),
    ], centre=(8, 10), shadow_width=12)


def skeleton():
    return cycle([
        leg("4. 4. 3. 44", 6, 14, 4),
        leg("5. 6. 5. 66", 3, 14, 0),
        part(RIBS, 0, 9, dy=BOB),
        part(RUSTY_BLADE, 9, 4, dy=LATE_BOB),
        part("55", 7, 11, dy=BOB),
        part(SKULL, dy=BOB),
    ], centre=(6, 11), shadow_width=12, ground=7)


def zombie():
    limp = (0, 0, 0, 0, 1, 1, 1, 0)
    return cycle([
        leg("22. 12. mm. ggg", 4, 14, 4, reach=1),
        leg("33. 32. 22. nnn", 1, 14, 0),
        part("ggmmm ....m", 7, 10, dy=LATE_BOB),
        part(ZOMBIE_TRUNK, 0, 8, dy=limp),
        part(ZOMBIE_HEAD, 1, 0, dx=[max(x, 0) for x in SWAY], dy=limp),
        part("iihooon hhgnnnn .000..n", 3, 11, dy=limp),
    ], centre=(6, 11), shadow_width=12, ground=7)
