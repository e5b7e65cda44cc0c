"""The healing glow and the nova."""

from math import atan2, cos, hypot, sin, tau

from pixels import PALETTE, blank, grid

from .blows import place

CROSS = """
    ..aaaa..
    ..a66a..
    aaa6eaaa
    a666eeda
    a6eeedda
    aaaedaaa
    ..adda..
    ..aaaa..
"""
SMALL_CROSS = "..e.. ..6.. e666e ..6.. ..e.."
CROSS_LIFE = [".e. e6e .e.", SMALL_CROSS, CROSS, CROSS, CROSS, SMALL_CROSS, "6"]
STAR = "..x.. ..6.. x666x ..6.. ..x.."


def heal():
    """Crosses bloom and rise, one after another."""
    frames = [blank(24, 32) for _ in range(10)]
    for start, x, y in ((0, -7, -7), (1, 7, -4), (2, -3, 1), (3, 3, -11)):
        for age, drawing in enumerate(CROSS_LIFE):
            place(frames[start + age], grid(drawing), x, y + 2 * age)
    return frames


def nova():
    """A ring of twelve flames that widens and burns out."""
    size = 64
    rings = [(6, "666x"), (12, "66xxwv"), (18, "66xwwv"), (22, "6xxwv"), (25, "6xwv"), (27, "xwv"), (29, "wv"), (29, "")]
    frames = []
    for radius, bands in rings:
        frame = blank(size, size)
        for y in range(size):
            for x in range(size):
                dx, dy = x + 0.5 - size / 2, y + 0.5 - size / 2
                depth = (radius - hypot(dx, dy)) / (0.7 + 0.9 * abs(cos(6 * atan2(dy, dx))) ** 3)
                if 0 <= depth < len(bands):
                    frame.putpixel((x, y), PALETTE[bands[int(depth)]])
        for angle in (tau * i / 12 for i in range(12)):
            place(frame, grid(STAR if bands else ".w. wxw .w."), radius * cos(angle), radius * sin(angle))
        frames.append(frame)
    return frames
