"""The controls of a fixed size: close button, slider knob, round buttons and the stick."""

import math

from pixels import PALETTE, blank, grid, recolour, stamp

from .frames import BUTTON, BUTTON_PRESSED
from .shapes import faded, stretched

CROSS = """
    66....66
    666..666
    p666666p
    .p6666p.
    ..6666..
    .666666.
    666pp666
    66p..p66
    pp....pp
"""

KNOB = """
    ..000000..
    .0tttttt0.
    0t6ttttsh0
    0ttsssssh0
    0tssssssh0
    0tshhhhsh0
    0tsttttsh0
    0tshhhhsh0
    0tsttttsh0
    0tshhhhsh0
    0tsttttsh0
    0tssssssh0
    0sssssshh0
    0ghhhhhhg0
    .0gggggg0.
    ..000000..
"""

STICK_ARROW = """
    ...55...
    ..5555..
    .555555.
    55555555
"""


def disc(size, rings):
    """Concentric rings, outermost first, each naming its colours (lit, side-on, shaded). The last fills the middle."""
    image = blank(size, size)
    for y in range(size):
        for x in range(size):
            dx, dy = x + 0.5 - size / 2, y + 0.5 - size / 2
            distance = math.hypot(dx, dy)
            if distance <= size / 2:
                lit, side, shaded = rings[min(int(size / 2 - distance), len(rings) - 1)]
                facing = -(0.6 * dx + 0.8 * dy) / distance
                image.putpixel((x, y), PALETTE[lit if facing > 0.45 else shaded if facing < -0.45 else side])
    return image


def riveted(button):
    rivet = grid("6t ts")
    for x, y in ((21, 2), (2, 21), (40, 21), (21, 40)):
        stamp(button, rivet, x, y)
    return button


def stick_base():
    base = disc(72, ["111", "jih", "ihg", "111", *["000"] * 12, "222", "000"])
    arrow = stamp(blank(72, 72), grid(STICK_ARROW), 32, 8)
    for quarter in range(4):
        base.alpha_composite(arrow.rotate(90 * quarter))
    return faded(faded(base, "02", 100), "15ghij", 200)


def add_to(atlas):
    close = recolour(stretched(grid(BUTTON), 20, 20), "fghij", "ppqrs")
    pressed = recolour(stretched(grid(BUTTON_PRESSED), 20, 20), "gh", "pq")
    atlas.add("close", stamp(close, grid(CROSS), 6, 5))
    atlas.add("close_pressed", stamp(pressed, recolour(grid(CROSS), "6p", "xf"), 6, 7))
    atlas.add("slider_knob", grid(KNOB))

    atlas.add("round_button", riveted(disc(44, ["000", "jih", "ihg", "hhg", "ggf", "000", "113", "122", "222"])))
    atlas.add("round_button_pressed", riveted(disc(44, ["000", "6ts", "tss", "ssr", "hhg", "000", "001", "011", "111"])))
    atlas.add("stick_base", stick_base())
    atlas.add("stick_knob", disc(32, ["000", "jig", "jih", "iih", "iii", "iii", "ghj", "hhi", "hii", "iii"]))
