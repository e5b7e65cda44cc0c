"""The picture's layout, and painting through masks: boolean arrays with an entry for each pixel."""

import numpy as np
from PIL import Image, ImageDraw
from pixels import GLOW, PALETTE, blank, stamp

WIDTH, HEIGHT = 800, 480
HORIZON = 278
WATERLINE = 332  # at the island's foot
SUN_X, SUN_Y, SUN_RADIUS = 528, 262, 33

Y, X = np.mgrid[:HEIGHT, :WIDTH]
DITHER = (np.array([[0, 8, 2, 10], [12, 4, 14, 6], [3, 11, 1, 9], [15, 7, 13, 5]])[Y % 4, X % 4] + 0.5) / 16


def layer():
    return blank(WIDTH, HEIGHT)


def fill(image, mask, key):
    image.paste(PALETTE[key], mask=Image.fromarray(mask))


def shade(image, mask, ramp, level, softness):
    """Paints bands of the colours `ramp`, indexed by `level`; the share `softness` of each band is dithered."""
    index = np.clip(np.round(level + (DITHER - 0.5) * softness), 0, len(ramp) - 1)
    for step, key in enumerate(ramp):
        fill(image, mask & (index == step), key)


def opaque(image):
    return np.array(image)[..., 3] >= GLOW


def coloured(image, key):
    return (np.array(image) == PALETTE[key]).all(axis=2)


def moved(mask, dx, dy):
    return mask[np.clip(Y - dy, 0, HEIGHT - 1), np.clip(X - dx, 0, WIDTH - 1)]


def edge(mask, dx, dy):
    """The rim of a shape that faces the direction (dx, dy), as thick as that step is long."""
    return mask & ~moved(mask, -dx, -dy)


def grown(mask):
    return mask | moved(mask, 1, 0) | moved(mask, -1, 0) | moved(mask, 0, 1) | moved(mask, 0, -1)


def oval(x, y, rx, ry):
    """Each pixel's distance from (x, y), in units that make it 1 on the ellipse."""
    return np.hypot((X - x) / rx, (Y - y) / ry)


def polygon(*points):
    image = Image.new("1", (WIDTH, HEIGHT))
    ImageDraw.Draw(image).polygon(points, 1)
    return np.array(image)


def profile(*points):
    """For each pixel, the height at its column of a rounded line through the points."""
    heights = np.interp(np.arange(-8, WIDTH + 8), *zip(*points))
    return np.round(np.convolve(heights, np.ones(17) / 17, "valid"))[X]


def streaks(seed, length, thickness):
    """Smooth noise from -1 to 1 whose features are about `length` by `thickness` pixels."""
    knots = np.random.default_rng(seed).uniform(-1, 1, (HEIGHT // thickness, WIDTH // length)).astype("f4")
    return np.array(Image.fromarray(knots).resize((WIDTH, HEIGHT), Image.BICUBIC))


def stand(image, piece, x, y):
    """Stamps `piece` with the middle of its bottom edge at (x, y)."""
    stamp(image, piece, x - piece.width // 2, y - piece.height)
