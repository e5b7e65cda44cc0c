"""The sunset, the first stars, the clouds, far islands and the night's first bats."""

import numpy as np
from pixels import grid

from .canvas import HORIZON, SUN_RADIUS, SUN_X, SUN_Y, WIDTH, Y
from .canvas import edge, fill, layer, oval, profile, shade, stand, streaks

STAR = "..w.. ..x.. wx6xw ..x.. ..w.."
MOON = """
    ....666......
    ..6665.......
    .6665........
    .665.........
    6665.........
    6655.........
    6665.........
    66655........
    666555......5
    .666555...555
    .566655555554
    ..5555555544.
    ....55444....
"""
BATS = (
    """
        1.............1
        11....1.1....11
        1111..111..1111
        .1111111111111.
        ...1.11111.1...
        .......1.......
    """,
    """
        ......1.1......
        ..111.111.111..
        .1111111111111.
        111.1.111.1.111
        1......1......1
    """,
    "1.......1 111.1.111 .1111111. ....1....",
)

# The middle of the base, half the width, the height, and the colours of top, body, belly and sunlit rim.
CLOUDS = (
    (60, 150, 90, 14, "11uv"),
    (745, 140, 80, 12, "11uv"),
    (150, 206, 112, 22, "uuqr"),
    (680, 196, 100, 22, "uuqr"),
    (70, 238, 90, 15, "vvqs"),
    (625, 230, 76, 13, "vvrs"),
    (770, 240, 70, 13, "vvrs"),
    (420, 238, 56, 8, "vvrs"),
    (578, 249, 52, 5, "rrrt"),
    (478, 262, 40, 3, "rrrt"),
)


def paint_stars(image):
    random = np.random.default_rng(3)
    for _ in range(170):
        position = random.integers(WIDTH), int(random.triangular(0, 60, 185))
        stand(image, grid(random.choice(list("vvwwx6"))), *position)
    for position in ((118, 84), (232, 120), (252, 72), (566, 86), (596, 132), (690, 74), (330, 30), (60, 40), (640, 24)):
        stand(image, grid(STAR), *position)
    stand(image, grid(MOON), 186, 108)


def paint_cloud(image, random, x, y, reach, height, colours):
    """A heap of puffs, tallest in the middle, on a base of long wisps."""
    top, body, belly, rim = colours
    cloud = oval(x, y - 1, reach, 2.5) < 1
    for offset in np.linspace(-0.75, 0.75, reach // 7):
        rise = height * (1 - abs(offset)) * random.uniform(0.35, 0.6) + 1
        cloud |= oval(x + offset * reach, y - rise * 0.9, rise * 1.5 + 6, rise) < 1
    cloud |= oval(x + reach * random.uniform(-0.4, 0.4), y + 2, reach * 0.55, 1.9) < 1
    cloud |= oval(x + reach * random.uniform(-0.7, 0.7), y + 7, reach * 0.35, 1.4) < 1
    depth = (Y - y) / height + 0.2 * streaks(x, 14, 3)
    shade(image, cloud, top + body + belly, 1.9 + 2.6 * depth, 0.3)
    fill(image, edge(cloud, 0, 2), rim)
    fill(image, edge(cloud, 1 if x < SUN_X else -1, 1), belly)
    fill(image, edge(cloud, 0, 1), rim)


def paint_far_islands(image):
    far = profile((0, 256), (40, 248), (80, 262), (170, 280), (590, 280), (650, 262), (672, 266), (715, 248), (800, 268))
    near = profile((0, 266), (30, 270), (62, 264), (120, 280), (640, 280), (700, 269), (730, 272), (770, 260))
    for body, rim, ridge in (("v", "w", far), ("u", "v", near)):
        land = (Y >= ridge) & (Y < HORIZON)
        fill(image, land, body)
        fill(image, edge(land, 0, -1), rim)


def draw():
    image = layer()
    level = np.interp(Y, (0, 60, 150, 205, 235, 258, HORIZON), (0.1, 0.9, 2, 2.9, 3.6, 4.3, 4.9))
    level += 1.7 * np.exp(-oval(SUN_X, HORIZON, 190, 62) ** 2) + 0.09 * streaks(1, 70, 5)
    shade(image, Y < HORIZON, "01uvwxst", level, 0.5)
    paint_stars(image)

    sun = oval(SUN_X, SUN_Y, SUN_RADIUS, SUN_RADIUS)
    shade(image, (sun < 1.16) & (Y < HORIZON), "6t", sun - 0.5, 0)
    random = np.random.default_rng(8)
    for cloud in CLOUDS:
        paint_cloud(image, random, *cloud)
    paint_far_islands(image)

    for pose, x, y in ((0, 556, 198), (1, 580, 172), (2, 536, 214), (2, 604, 162), (1, 562, 218), (2, 500, 222)):
        stand(image, grid(BATS[pose]), x, y)
    return image
