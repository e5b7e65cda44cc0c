"""What a blow leaves behind: the flash, dust, the arc of a blade and a last puff of smoke."""

from math import cos, radians, sin

from pixels import blank, grid, stamp

# The upper-left quarter of each frame, turned four times about the centre.
HIT_QUARTERS = [
    """
        ........
        ........
        ........
        ........
        .......t
        .....t.6
        ......66
        ....t666
    """,
    """
        .......t
        .......6
        ..s....6
        ...tt.t6
        ...t6666
        ....6666
        ...t666.
        ..t666..
    """,
    """
        .......6
        .st....t
        .t6t...t
        ..tt...s
        ........
        ........
        ........
        ........
    """,
    """
        s......s
        .t......
        ........
        ........
        ........
        ........
        ........
        ........
    """,
]

# Shrinking clouds, largest first.
PUFFS = [
    """
        ..666...
        .66666.6
        66666665
        66666555
        56655554
        .555544.
        ..444...
    """,
    """
        .666.
        66665
        66555
        .5544
    """,
    """
        .65
        654
        .4.
    """,
    "54",
]
GHOST = """
    ..2222..
    .266652.
    26666652
    26066052
    26066052
    26666552
    25665552
    25255242
    .2.22.2.
"""

# The blade's arc, sweeping from the top down on the right.
SWINGS = [
    """
        ..no6666...
        .....no666.
        ........o66
        ..........6
    """,
    """
        ..nnoo66........
        .....noo666.....
        .......no6666...
        .........o6666..
        ..........o6666.
        ..........no666.
        ...........o6666
        ...........o6666
        ...........o6666
        ...........66666
        ............6666
        ..............66
    """,
    """
        ................
        ......nno.......
        .........noo....
        ...........oo6..
        ............o66.
        ............no6.
        ............no66
        ............no66
        ...........no666
        ...........no666
        ...........o6666
        ..........no6666
        ..........o6666.
        .........o66666.
        ........o66666..
        ......o666666...
        ...66666666.....
        .....6666.......
    """,
    """
        ................
        ................
        ................
        ................
        ................
        ................
        ................
        ...............n
        ...............n
        ...............o
        ..............no
        ..............oo
        .............no.
        ............no6.
        ...........no6..
        .........noo6...
        ......noo66.....
        ..ooo6666.......
    """,
    """
        ...............
        ...............
        ...............
        ...............
        ...............
        ...............
        ...............
        ...............
        ...............
        ...............
        ...............
        ...............
        ...............
        ..............n
        ...............
        ............n..
        .........no....
        ...no.noo......
    """,
]


def place(frame, picture, x, y):
    """Stamps `picture` with its centre (x, y) from the centre of `frame`, y up."""
    stamp(frame, picture, round((frame.width - picture.width) / 2 + x), round((frame.height - picture.height) / 2 - y))


def hit():
    frames = []
    for drawing in HIT_QUARTERS:
        quarter, frame = stamp(blank(15, 15), grid(drawing), 0, 0), blank(15, 15)
        for turn in range(4):
            frame.alpha_composite(quarter.rotate(90 * turn))
        frames.append(frame)
    return frames


def dig():
    frames = [blank(24, 24) for _ in range(6)]
    for age, frame in enumerate(frames, 1):
        if age < len(PUFFS) + 1:
            for side in (-1, 1):
                place(frame, grid(PUFFS[max(age - 1, 1)]), side * (1 + 2 * age), age / 2 - 3)
    place(frames[0], grid("t..6..t .t.6.t. ..666.. 6666666 ..666.. .t.6.t. t..6..t"), 0, 0)
    return frames


def swing():
    return [stamp(blank(20, 20), grid(drawing), 2, 1) for drawing in SWINGS]


def die():
    frames = [blank(24, 24) for _ in range(8)]
    for age, (frame, radius) in enumerate(zip(frames, (2, 4, 6, 7, 8, 9, 9.5, 10))):
        for angle in range(0, 360, 60):
            x, y = radius * cos(radians(angle)), 0.7 * radius * sin(radians(angle))
            place(frame, grid(PUFFS[max(age - 1, 0) // 2]), x, y - 2)
        if 2 <= age < 7:
            place(frame, grid(GHOST), 0, 2 * age - 4.5)
    return frames
