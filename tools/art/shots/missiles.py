"""What the farmer, the devices and the monsters shoot."""

from pixels import blank, grid, outlined, stamp

FIREBALLS = [
    """
        .......q..rrr..
        ...q.qrrrsssrr.
        .....rrssstttsr
        q.qrrsssttt66ts
        ..qqrrssttt66ts
        ....qrrssstttsr
        ..q...qrrsssrr.
        .........rrrq..
    """,
    """
        .....q...rrrr..
        ......qrrsssrr.
        .q.qrrrsstttssr
        ....qrsstt666ts
        .qrrrssstt666ts
        ...qqrrsstttssr
        .....q.rrsssrr.
        ...q.....qrrq..
    """,
    """
        ...q.....qrrr..
        .....qq.rsssrr.
        ..qrrrrssstttsr
        .qqrssstttt66ts
        q...qrssttt66ts
        .....rrssstttsr
        ...qqrrrrsssrr.
        .......q..rrq..
    """,
    """
        .........rrrr..
        ..q...qrrsssrr.
        ....qrrsstttssr
        .qrrrssstt666ts
        ...qrrsstt666ts
        q.qqrrrsstttssr
        ......qrrsssrr.
        .....q...rrrq..
    """,
]

SWORD = """
    ....t..........
    ....s..........
    t...t55555555..
    shghsooooooo666
    s...snnnnnnnn..
    ....s..........
    ....h..........
"""

BOOMERANG_UPRIGHT = """
    ..........
    ...66j....
    ...qrrj...
    ....qjjj..
    .....ijjj.
    ......ijnj
    ......inni
    .....jjih.
    ....jjih..
    ...rrih...
    ...6qq....
    ..........
"""
BOOMERANG_SLANTED = """
    ..........
    ..........
    .66rjjjjjj
    .55qiiinnj
    .....hinni
    .......jih
    .......jih
    .......jih
    .......rq.
    .......65.
    .......65.
    ..........
"""

ARROWS = [
    """
        rr........5...
        .r6r......65..
        ..ijjjjjjj5666
        .q5q......43..
        qq........3...
    """,
    """
        ..........5...
        rr6r......65..
        ..ijjjjjjj5666
        qq5q......43..
        ..........3...
    """,
]


def framed(picture, width, height, line="0"):
    """`picture` outlined in the middle of a frame."""
    frame = stamp(blank(width, height), picture, (width - picture.width) // 2, (height - picture.height) // 2)
    return outlined(frame, line)


def fireball():
    return [framed(grid(drawing), 18, 10, "p") for drawing in FIREBALLS]


def sword():
    """A gleam runs down the blade."""
    return [framed(stamp(grid(SWORD), grid(".6 66 6."), x, 2), 17, 9, "k") for x in (5, 7, 9, 11)]


def boomerang():
    poses = [stamp(blank(12, 12), grid(drawing), 0, 0) for drawing in (BOOMERANG_SLANTED, BOOMERANG_UPRIGHT)]
    return [outlined(pose.rotate(-90 * quarter)) for quarter in range(4) for pose in poses]


def arrow():
    return [framed(grid(drawing), 16, 7) for drawing in ARROWS for _ in range(2)]
