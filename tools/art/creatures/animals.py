"""The farm animals."""

from .rig import BOB, LATE_BOB, cycle, leg, part

HEN = """
    6.........
    66........
    566.6666..
    .56666666.
    .565556665
    .456664665
    ..4544555.
    ...4444...
"""
HEN_HEAD = """
    .r.r..
    .qrq..
    6666..
    6606ss
    6666r.
    566q..
"""

COW = """
    ..6662266666...
    .666222166622..
    66662211666221.
    666661166666116
    226666666666665
    221666666226665
    511566662211555
    555555555115554
    .445xxw4444444.
    ....x.x........
"""
COW_HEAD = """
    ..j....j..
    ..i6666i..
    2246666622
    x246666665
    ..46066065
    ..46066065
    ..45xxxxxx
    ...xxpxxpx
    ...wxxxxxw
    ....qq....
    ....ts....
"""

FLEECE = """
    ...66.666....
    .6666666666..
    666656666566.
    6665666656665
    .666666666665
    6656665666555
    5665566556554
    .55555555544.
    ..44.444.44..
"""
SHEEP_HEAD = """
    ..6666..
    .566665.
    ih5j65jh
    .hjjjjj.
    ..j0jj0j
    ..j0jj0j
    ..ijjjji
    ...ijgi.
"""


def chicken():
    return cycle([
        leg("r. r. rr", 6, 9, 4, reach=1),
        leg("s. s. ss", 4, 9, 0, reach=1),
        part(HEN, 0, 2, dy=(0, 0, -1, 0, 0, 0, -1, 0)),
        part(HEN_HEAD, 6, 0, dx=LATE_BOB),
    ], centre=(6, 7), shadow_width=10, ground=5)


def cow():
    return cycle([
        part([".5 5. 5. 5. 2. 2.", ".5 .5 5. 5. 2. .2"], -2, 4),
        leg("44 44 44 ff", 3, 11, 4, reach=1),
        leg("44 44 44 ff", 12, 11, 0, reach=1),
        leg("65 65 55 gg", 0, 11, 0, reach=1),
        leg("65 65 55 gg", 9, 11, 4, reach=1),
        part(COW, 0, 2),
        part(COW_HEAD, 10, -1, dy=LATE_BOB),
    ], centre=(9, 8), shadow_width=20, ground=7)


def sheep():
    return cycle([
        leg("2 2 2", 4, 9, 4, reach=1),
        leg("2 2 2", 10, 9, 0, reach=1),
        leg("3 3 3", 2, 9, 0, reach=1),
        leg("3 3 3", 8, 9, 4, reach=1),
        part(FLEECE, dy=BOB),
        part(SHEEP_HEAD, 8, -1, dy=LATE_BOB),
    ], centre=(8, 6), shadow_width=16)
