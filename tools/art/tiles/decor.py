"""Flowers, pebbles and toadstools.

The wild ones are painted on their turf, so that the cell stays free for building. The decor tiles are clear
around the drawing and go on the floor layer, where they also keep resources from spawning.
"""

from pixels import grid, recolour

from .ground import SPRIG, TUFT, field
from .sprite import Sprite

DAISY = "..6.. .666. 66s65 c665c .c5c. ..b.."
BUD = ".6. 6s6 c6c"
POPPY = "rr.rr rrprq .rqq. ..b.c .cbc. ..b.."
BELL = ".nn. nomm mmll l.cl .bc. cb.."
TULIP = "x.x xxw xww .w. cbc .b."
LUPIN = ".x.. xxw. xwwv wwv. wvvu .vu. cbc. .b.."
PEBBLE = ".55. 5544 c33c"
GRIT = "54 cc"
TOADSTOOL = ".rrq. r6rqq qqq6p .b5b. .b4b."
BUTTON = ".ji. iihh .5b."
FERN = "d..d..d .d.d.d. b.ddd.b .bbdbb. ..bbb.."
BORDER = """
    ...cc..ccc....
    .ccddccddccc..
    cddccccdcccccb
    ccccbcccccbccb
    bcccccbccccbbb
    bbcbbcccbbcbba
    .abbabbbabbaa.
    ..__________..
"""
BLOOM = ".x. xtx .w."
STEP = "..5555.. .554444. 54444443 c344433c .cc333c."


def sprites():
    buttercup = recolour(grid(BUD), "6s", "tr")
    wild = {
        "daisies_0": [(DAISY, 2, 2), (BUD, 11, 5), (BUD, 5, 11), (SPRIG, 11, 12)],
        "daisies_1": [(DAISY, 9, 7), (buttercup, 3, 9), (BUD, 5, 2)],
        "poppies_0": [(POPPY, 2, 1), (POPPY, 10, 4), (POPPY, 5, 10), (BUD, 13, 12)],
        "poppies_1": [(POPPY, 8, 8), (buttercup, 3, 3), (TUFT, 1, 12)],
        "bells_0": [(BELL, 2, 3), (LUPIN, 10, 1), (BELL, 7, 10)],
        "bells_1": [(LUPIN, 4, 6), (BELL, 11, 8), (BUD, 9, 2)],
        "pebbles_0": [(PEBBLE, 3, 4), (GRIT, 9, 7), (SPRIG, 9, 11)],
        "pebbles_1": [(PEBBLE, 9, 10), (GRIT, 5, 12), (GRIT, 4, 3)],
    }
    for name, marks in wild.items():
        yield f"grass_{name}", Sprite(field("d", marks))
    yield "grass_shade_toadstools", Sprite(field("c", [(TOADSTOOL, 3, 4), (BUTTON, 9, 9)]))
    yield "grass_shade_fern", Sprite(field("c", [(FERN, 1, 2), (FERN, 8, 9)]))
    for name in ("daisies_1", "poppies_1"):
        yield f"meadow_{name}", Sprite(recolour(field("d", wild[name]), "dcb", "edc"))

    border = field(".", [(BORDER, 1, 7), (BLOOM, 2, 6), (BLOOM, 7, 5), (BLOOM, 11, 8), (BLOOM, 5, 9)])
    yield "decor_border_0", Sprite(border)
    yield "decor_border_1", Sprite(recolour(border, "xtw", "6s5"))
    tulips = field(".", [(TULIP, 2, 2), (TULIP, 10, 1), (TULIP, 6, 7), (TULIP, 12, 9), (TULIP, 1, 10)])
    yield "decor_tulips_0", Sprite(recolour(tulips, "xw", "rq"))
    yield "decor_tulips_1", Sprite(recolour(tulips, "xw", "ts"))
    yield "decor_steps_0", Sprite(field(".", [(STEP, 1, 1), (STEP, 7, 9)]))
    yield "decor_steps_1", Sprite(field(".", [(STEP, 6, 2), (STEP, 2, 10)]))
    yield "decor_tufts_0", Sprite(field(".", [(TUFT, 2, 3), (SPRIG, 10, 10)]))
    yield "decor_tufts_1", Sprite(field(".", [(SPRIG, 9, 4), (BUD, 4, 11)]))
