"""The sea, and the low earth bank that meets it.

A shore tile is a water cell, named after where the land lies: shore_n has land to its north, shore_inner_ne to its
north and its east, and shore_outer_ne touches land only at that corner.
"""

from math import hypot

from pixels import PALETTE, grid

from .sprite import CELL, PIXELS, compose, solid

SHORES = {
    **{f"shore_{side}": (side,) for side in "nesw"},
    **{f"shore_inner_{corner}": tuple(corner) for corner in ("ne", "nw", "se", "sw")},
    **{f"shore_outer_{corner}": (corner,) for corner in ("ne", "nw", "se", "sw")},
}

OVERHANG = 3, 3, 3, 4, 4, 4, 4, 3, 3, 2, 2, 2, 3, 3, 3, 3  # pixels of turf that reach into the cell
COVE_RADIUS = 9
BANK = grid("""
    ggfgggggfggggfgg
    hhghhihhghhhhghh
    ihghiiihhgiihhgh
    hhhghhhhhghhhhgh
    gggfggggggfggggg
""")
SEA = compose(CELL, CELL, (".nn. n..n", 2, 3), ("nn", 11, 11), background="m")
SEA_ROCK = """
    .....111......
    ....15541.....
    ...155443111..
    ...1544331541.
    .o14443321431o
    o613332221221o
    no6611111o11on
    .nnoo66oonoon.
    ...nnnnnnnn...
"""
LILY = "..ddd.. .deddc. ddd..cc .cddcc. ..lll.."
LOTUS = ".x.x. xx6xx cwtwc .ccc."
ROWBOAT = """
    ......ffffffffffffffffff..
    ...fffjjjjjjjjjjjjjjjjjif.
    .ffjjjffffjiffffffjiffjif.
    fjjjffggggjigggjjgjiggjif.
    fhjjjgghhhjijjjhhhjihhjif.
    ofhhijjjjjjjjjjjjjjjjjjif.
    .ofqqqqqqqqqqqqqqqqqqqppfo
    ..offhhhhhhhhhhhhhhhggffo.
    ...ooffffffffffffffffooo..
    .....oo66ooo66ooo66oo.....
"""


def is_turf(land, x, y):
    depth = {"n": y + 0.5, "s": CELL - y - 0.5, "w": x + 0.5, "e": CELL - x - 0.5}
    if len(land[0]) == 2:
        return hypot(*(max(depth[side], 0) for side in land[0])) < OVERHANG[0] + 0.3
    gaps = [depth[side] - OVERHANG[(x if side in "ns" else y) % CELL] for side in land]
    if min(gaps) < 0:
        return True
    return len(gaps) == 2 and hypot(*(max(COVE_RADIUS - gap, 0) for gap in gaps)) > COVE_RADIUS


def shore(land):
    around = [(x, y) for y in range(-8, CELL + 8) for x in range(-8, CELL + 8)]
    turf = {pixel for pixel in around if is_turf(land, *pixel)}
    # Only a bank that faces south shows its height; the others are seen as a rim.
    bank = {(x, y + 1 + row): row for row in reversed(range(BANK.height)) for x, y in turf}
    rim = {(x + dx, y + dy) for x, y in turf for dx, dy in ((1, 0), (-1, 0), (0, -1))}
    dry = turf | rim | bank.keys()

    def colour(x, y):
        if (x, y) in turf:
            if (x, y + 1) not in turf or (x + 1, y) not in turf:
                return PALETTE["c"]
            return PALETTE["d" if (x, y - 1) in turf and (x - 1, y) in turf else "e"]
        if (x, y) in bank:
            return BANK.getpixel((x, bank[x, y]))
        if (x, y) in rim:
            return PALETTE["g"]
        distance = min(hypot(x - u, y - v) for u, v in dry)
        if distance < 1.5:
            return PALETTE["6" if (x + y) % 8 < 5 else "o"]
        if distance < 2.1 and (x + y) % 8 < 4:
            return PALETTE["o"]
        return PALETTE["n" if distance < 5.1 else "m"]

    image = SEA.copy()
    image.putdata([colour(*pixel) for pixel in PIXELS])
    return image


def sprites():
    yield "water", solid(SEA)
    for name, land in SHORES.items():
        yield name, solid(shore(land))
    yield "shore_rock", solid(compose(CELL, CELL, (SEA_ROCK, 1, 4), background="m"))
    south = shore(("s",))
    yield "shore_lilies", solid(compose(CELL, CELL, (south, 0, 0), (LILY, 1, 0), (LILY, 8, 4), (LOTUS, 9, 2)))
    yield "shore_boat_bow", solid(compose(CELL, CELL, (south, 0, 0), (ROWBOAT, 3, 0)))
    yield "shore_boat_stern", solid(compose(CELL, CELL, (south, 0, 0), (ROWBOAT, 3 - CELL, 0)))
