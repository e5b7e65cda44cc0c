"""The marks that are drawn in the world: the prompt, the cell marker and the building aids."""

from pixels import grid, inked

from .shapes import faded, four_corners, stretched

PROMPT = """
    .6666666666666666.
    666666600666666666
    6666660yy066666666
    6666660yy066666665
    6666660yy000666665
    6666660yy0yy000665
    6660060yy0yy0yy065
    660yy00yyiyyiyy065
    660yyy0yyyyyyyy065
    6660yyyyyyyyyyy065
    66660yyyyyyyyyi065
    666660yyyyyyyi0665
    6666660iyyyii06665
    6666660mmmmll06665
    666666600000066655
    .5555556666555555.
    .......5665.......
    ........55........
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
    655555556
    655555556
    655555556
    655555556
    655555556
    655555556
    655555556
    666666666
"""

GRID_CELL = """
    666
    6..
    6..
"""


def add_to(atlas):
    atlas.add("prompt", inked(PROMPT, 20))
    atlas.add("cell_marker", four_corners(grid(BRACKET), 16))
    atlas.add("build_frame", faded(stretched(grid(BUILD_FRAME), 16, 16), "5", 50), border=[3] * 4)
    atlas.add("build_grid", faded(stretched(grid(GRID_CELL), 16, 16), "6", 70))
