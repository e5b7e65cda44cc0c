"""Picks the tile of each layer for a cell of the layout: edges by their neighbours, variants by their place."""

from random import Random

from tiles.ground import edge_name
from tiles.shore import SHORES

from .layout import STANDING, TERRAIN

SIZE = len(TERRAIN)
WATER = "~^@<>"
STEPS = dict(n=(0, 1), s=(0, -1), e=(1, 0), w=(-1, 0), ne=(1, 1), nw=(-1, 1), se=(1, -1), sw=(-1, -1))


def numbered(name, count):
    return [f"{name}_{index}" for index in range(count)]


GRASS = ["16px"] * 4 + numbered("grass", 6)
BASE = {
    "^": ["shore_rock"],
    "@": ["shore_lilies"],
    "<": ["shore_boat_bow"],
    ">": ["shore_boat_stern"],
    ":": numbered("grass_pebbles", 2),
    "*": numbered("grass_daisies", 2),
    "%": numbered("grass_poppies", 2),
    "+": numbered("grass_bells", 2),
    ".": GRASS * 6 + ["grass_daisies_1", "grass_pebbles_1"],
}
FLOOR = {
    "b": ["Sprouts_Fruit_Crops_bed"],
    "g": numbered("decor_border", 2),
    "t": numbered("decor_tulips", 2),
    "o": numbered("decor_steps", 2),
    "'": numbered("decor_tufts", 2),
}
INSIDE = {
    "grass_shade": numbered("grass_shade", 6) * 2 + ["grass_shade_toadstools", "grass_shade_fern", "grass_shade_fern"],
    "meadow": numbered("meadow", 6) * 2 + ["meadow_daisies_1", "meadow_poppies_1"],
    "path": numbered("path", 4),
    "yard": numbered("yard", 3),
}


def mark(x, y):
    return TERRAIN[SIZE - 1 - y][x] if 0 <= x < SIZE and 0 <= y < SIZE else "~"


def pick(names, x, y):
    return names[int(Random(y * SIZE + x).random() * len(names))]


def patch_tile(patch, marks, x, y):
    """A corner is inside a patch when all four cells round it are."""
    corners = [
        int(all(mark(u, v) in marks for u in (x, x + dx) for v in (y, y + dy))) for dy in (1, -1) for dx in (-1, 1)
    ]
    if not any(corners):
        raise ValueError(f"the {patch} is only one cell wide at ({x}, {y})")
    return pick(INSIDE[patch], x, y) if all(corners) else edge_name(patch, corners)


def water_tile(x, y):
    land = {way for way, (dx, dy) in STEPS.items() if mark(x + dx, y + dy) not in WATER}
    # A corner counts only where neither side next to it is land already.
    land = {way for way in land if len(way) == 1 or not land & set(way)}
    if not land:
        return "water"
    for name, ways in SHORES.items():
        if land == set(ways):
            return name
    raise ValueError(f"the water is only one cell wide at ({x}, {y})")


def base_tile(x, y):
    here = mark(x, y)
    if here == "~":
        return water_tile(x, y)
    if here == ",":
        return patch_tile("grass_shade", ",", x, y)
    return pick(BASE.get(here, ["16px"]), x, y)


def floor_tile(x, y):
    here = mark(x, y)
    if here == "=":
        return patch_tile("path", "=#", x, y)
    if here == "#":
        return patch_tile("yard", "#", x, y)
    if here == "m":
        return patch_tile("meadow", "m", x, y)
    return pick(FLOOR[here], x, y) if here in FLOOR else None


def obstacle_tile(x, y):
    return next((name for name, cells in STANDING.items() if (x, y) in cells), None)
