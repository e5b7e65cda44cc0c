"""The island, built from the game's own tiles by daylight and then dimmed wherever no lamp reaches."""

import numpy as np
import tiles
from PIL import Image
from pixels import grid, recolour

from .canvas import DITHER, WATERLINE, X, Y
from .canvas import coloured, edge, fill, layer, moved, opaque, oval, polygon, profile, shade, stand, streaks

DUSK = {"123456": "012233", "abcde": "01abb", "fghij": "0ffgh", "klmno": "1kkll", "pqrsty": "1ppghh"}

# Tile, and where its foot stands.
SCENERY = (
    *(("pine", x, y) for x, y in ((128, 300), (146, 286), (166, 276), (206, 266), (224, 262), (318, 268), (112, 312))),
    *(("tree", x, y) for x, y in ((186, 278), (240, 272), (304, 274), (152, 308))),
    ("house", 268, 290),
    ("pasture", 356, 291),
    ("main_box", 218, 300),
    ("furnace", 313, 293),
    ("apple_3", 397, 297),
    ("apple_3", 416, 305),
    ("rock", 132, 316),
    ("lamp", 300, 311),
    ("lamp", 438, 316),
    *(("wheat_3", x + y % 2 * 5, y) for y in (304, 317) for x in range(170, 200, 13)),
    *(("pumpkin_3", x, y) for x, y in ((334, 307), (351, 306), (368, 308))),
    *(("carrot_3", x, 318) for x in (228, 243)),
)
LIGHTS = ((268, 291, 40, 17), (300, 308, 30, 13), (438, 313, 26, 12), (214, 301, 30, 15), (354, 299, 32, 12))
# Ovals round the windows and flames, and the colours that shine in each.
GLOWS = ((268, 272, 24, 16, "st"), (300, 292, 5, 6, "st6"), (438, 297, 5, 6, "st6"), (313, 287, 5, 5, "st6"))

FARMER = """
    .....0000..........
    ....000000.........
    ....000000.........
    .000000000000......
    00000000000000.....
    ....00000y.........
    ....00000y.........
    .....0000..........
    ....pqqqq..........
    ..pp000000.........
    .p.00000000....00..
    ...000000000000000.
    ...0000000.000..0..
    ...0000000.....000.
    ...0000000....0t6t0
    ....000000....0t6t0
    ....000000....0sts0
    ....000000.....000.
    ....00..00.........
    ....00..00.........
    ....00..00.........
    ....000.000........
"""
BOAT = """
    00......................00
    000...................0000
    .0ssrrrrrrrrrrrrrrrrss000.
    .00000000000000000000000..
    ..011111111111111111100...
    ...000000000000000000.....
    .....11111111111111.......
"""


def paint_land(image):
    west = (78, 336), (88, 318), (104, 308), (150, 280), (215, 260)
    skyline = profile(*west, (280, 260), (340, 274), (400, 290), (446, 308), (466, 334))
    brink = profile((90, 314), (150, 318), (230, 322), (300, 319), (380, 321), (460, 316)) + 1.6 * streaks(8, 4, 480)
    land = (Y >= skyline + 2 * streaks(14, 5, 5)) & (Y < WATERLINE + 2.5 * streaks(9, 14, 480))
    shade(image, land, "1234", 2.3 - (Y - brink) / 9 + 1.1 * streaks(10, 4, 7), 0)
    turf = land & (Y < brink)
    fill(image, land & moved(turf, 0, 2), "f")
    shade(image, turf, "bcd", 1.05 + 0.75 * streaks(11, 12, 3), 0.3)

    far_side = (274, 286), (282, 303), (330, 310), (450, 312)
    path = polygon(*far_side, (450, 316), (325, 316), (274, 311), (263, 301), (262, 286))
    shade(image, path & turf, "hi", 0.9 + 0.7 * streaks(12, 4, 2), 0)
    return land


def paint_pier(image):
    deck = (X >= 446) & (X < 522)
    fill(image, deck & (Y >= 315) & (Y < 319), "0")
    fill(image, deck & (Y == 315) & (X % 6 > 0), "s")
    fill(image, deck & (X > 460) & (X % 14 < 3) & (Y >= 311) & (Y < WATERLINE + 1), "0")
    stand(image, grid(FARMER), 513, 315)
    stand(image, grid(BOAT), 556, 334)


def paint_smoke(image):
    for step in range(7):
        puff = oval(280 - step**1.7 * 2.2, 231 - step * 4.2, 2.4 + step * 1.2, 2 + step * 0.35) < 1
        puff &= DITHER < 1.7 - step * 0.22
        fill(image, puff, "3")
        fill(image, puff & (step < 4) & edge(puff, 1, 1), "x")


def draw():
    day = layer()
    land = paint_land(day)
    sprites = tiles.sprites()
    for name, x, y in sorted(SCENERY, key=lambda item: item[2]):
        stand(day, recolour(sprites[name].image, "_QRST*", ".qrst6"), x, y)

    image = recolour(day, "".join(DUSK), "".join(DUSK.values()))
    lamplight = np.min([oval(*light) for light in LIGHTS], axis=0)
    half_lit = recolour(day, "23456bcdeghijmnrst", "12ghhabbcfghhklqhi")
    image.paste(half_lit, mask=Image.fromarray(lamplight + 0.3 * DITHER < 1.2))
    image.paste(recolour(day, "56cd", "iicc"), mask=Image.fromarray(lamplight + 0.25 * DITHER < 0.6))
    for *area, colours in GLOWS:
        for key in colours:
            fill(image, (oval(*area) < 1) & coloured(day, key), "6" if key == "6" else "t")

    inside = opaque(day) & ~coloured(day, "0")
    fill(image, inside & moved(edge(opaque(day), 1, -1), -1, 1) & (Y < 312), "r")
    fill(image, moved(land, 0, 1) & ~land & (streaks(13, 6, 1) > -0.4), "3")
    paint_pier(image)
    paint_smoke(image)
    return image
