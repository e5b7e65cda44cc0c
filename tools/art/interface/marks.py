"""The marks that are drawn in the world: the prompt, the cell marker and the building aids."""

from pixels import grid, inked

from .shapes import faded, four_corners, stretched

PROMPT = """
    .666666666666.
    666666f6666666
    6666ffyff66666
    666fyfyfyff665
    666fyfyfyfyf65
    6fffyyyyyyyf65
    6fyfyyyyyyyf65
    66fyyyyyyyif65
    666fyyyyyif665
    6666ffffff6655
    .555566665555.
    .....5665.....
    ......55......
"""

BRACKET = """
    .0000.
    066660
    06tt0.
    06t0..
    060...
    .0....
"""

BUILD_FRAME = """
    666666666
    665555566
    655555556
    655555556
    655555556
    655555556
    655555556
    665555566
    666666666
"""

GRID_CELL = """
    666
    6..
    6..
"""


def add_to(atlas):
    atlas.add("prompt", inked(PROMPT))
    atlas.add("cell_marker", four_corners(grid(BRACKET), 16))
    atlas.add("build_frame", faded(stretched(grid(BUILD_FRAME), 16, 16), "5", 90), border=[3] * 4)
    atlas.add("build_grid", faded(stretched(grid(GRID_CELL), 16, 16), "6", 70))
