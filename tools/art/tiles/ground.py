"""Grass, and the patches laid over it: shade, meadow, paths and the paved yard.

A patch tile is named after which of its corners lie inside the patch, in the order NW, NE, SW, SE:
path_0011 is the northern edge of a path. Wholly covered tiles come in numbered variants instead.
"""

from itertools import product

from pixels import PALETTE, blank, recolour, stamp

from .sprite import CELL, PIXELS, Sprite, compose

TUFT = "c...c .c.c. .c.c."
BLADES = "..e.. e.c.e c.c.c .ccc."
SPRIG = "c.. .c.c .c.c"
GLINT = "e.e .e."
GRASS = [
    [(GLINT, 3, 4), ("c.c", 10, 12)],
    [(TUFT, 8, 3), (GLINT, 2, 11)],
    [(BLADES, 3, 8), ("e", 12, 3)],
    [(SPRIG, 10, 10), (GLINT, 7, 2), ("c", 3, 7)],
    [(BLADES, 8, 2), (SPRIG, 2, 6), (TUFT, 9, 11)],
    [("ee", 4, 12), ("e", 7, 11), (GLINT, 11, 5)],
]

DIRT = [
    [("ii", 4, 11)],
    [("6y ii", 10, 4), ("i", 3, 9)],
    [("iii", 8, 12), ("ii", 5, 13), ("y", 4, 3)],
    [(".yy. yyyi .ii.", 3, 5), ("i", 12, 11)],
]

# Sandstone of the dirt's own colour, shown only by its edges: the yard is where most is built and fought over.
FLAG = ".yyyyyy... y.......i. y.......i. ........i. ........i. .......ii. .iiiiiii.."
WORN_FLAG = ".yyy.yy... y...i...i. y....i..i. ........i. ........i. .......ii. .iiiiiii.."
SETT = ".yy... y...i. y...i. ....i. ....i. ...ii. .iii.."
SUNK_SETT = "...... .yy... y..... ...... ...... ....i. ..ii.."
MOSSY_SETT = ".yy... y...i. y...i. ....i. .....e ....ed .ii.d."
PAVING = [
    [(FLAG, 0, 0), (SETT, 10, 0), (SETT, 0, 8), (FLAG, 6, 8)],
    [(WORN_FLAG, 0, 0), (SUNK_SETT, 10, 0), (SETT, 0, 8), (FLAG, 6, 8)],
    [(FLAG, 0, 0), (SETT, 10, 0), (MOSSY_SETT, 0, 8), (FLAG, 6, 8)],
]

# How far an edge strays, in pixels, along one tile. Both repeat, so neighbours always meet.
WORN = 0, 0, 1, 1, 1, 0, 0, -1, -1, 0, 0, 1, 0, -1, -1, 0
RAGGED = 0, 2, 0, -1, 1, 3, 1, 0, -2, 0, -1, -2, 0, 2, 0, -1
EDGES = [corners for corners in product((0, 1), repeat=4) if 0 < sum(corners) < 4]


def edge_name(patch, corners):
    return f"{patch}_{''.join(map(str, corners))}"


def covers(corners, stray, x, y):
    """Whether a pixel lies inside the patch whose tile has these corners."""
    u = min(max((x + 0.5 + stray[y % CELL]) / CELL, 0), 1)
    v = min(max((y + 0.5 + stray[x % CELL]) / CELL, 0), 1)
    nw, ne, sw, se = corners
    return (nw * (1 - u) + ne * u) * (1 - v) + (sw * (1 - u) + se * u) * v > 0.36


def field(colour, marks=()):
    return compose(CELL, CELL, *marks, background=colour)


def turf_edge(turf, corners):
    image = blank(CELL, CELL)
    for pixel in PIXELS:
        if covers(corners, RAGGED, *pixel):
            image.putpixel(pixel, turf.getpixel(pixel))
    return image


def path_edge(corners):
    """The path lies a little below the turf, which shades its upper and left banks."""
    image, dirt = blank(CELL, CELL), field("j", DIRT[sum(corners)])
    for x, y in PIXELS:
        here, above, left, below, right = (
            covers(corners, WORN, x + dx, y + dy) for dx, dy in ((0, 0), (0, -1), (-1, 0), (0, 1), (1, 0))
        )
        if here:
            image.putpixel((x, y), dirt.getpixel((x, y)) if above and left else PALETTE["i"])
        elif below or right:
            image.putpixel((x, y), PALETTE["c"])
        elif above or left:
            image.putpixel((x, y), PALETTE["e"])
    return image


def yard_edge(corners):
    """Paving ends in whole stones, on the dirt of the path that surrounds it."""
    stones = PAVING[(corners[0] + corners[3]) % len(PAVING)]
    return field("j", [(stone, x, y) for stone, x, y in stones if covers(corners, WORN, x + 4, y + 4)])


def sprites():
    grass = [field("d", marks) for marks in GRASS]
    shade = [recolour(tile, "dce", "cbd") for tile in grass]
    meadow = [recolour(tile, "dce", "edd") for tile in grass]
    yield "16px", Sprite(field("d"))
    whole = {
        "grass": grass,
        "grass_shade": shade,
        "meadow": meadow,
        "path": [field("j", marks) for marks in DIRT],
        "yard": [field("j", stones) for stones in PAVING],
    }
    for patch, tiles in whole.items():
        for index, tile in enumerate(tiles):
            yield f"{patch}_{index}", Sprite(tile)
    for corners in EDGES:
        yield edge_name("grass_shade", corners), Sprite(stamp(field("d"), turf_edge(shade[0], corners), 0, 0))
        yield edge_name("meadow", corners), Sprite(turf_edge(meadow[0], corners))
        yield edge_name("path", corners), Sprite(path_edge(corners))
        yield edge_name("yard", corners), Sprite(yard_edge(corners))
