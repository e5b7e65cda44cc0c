"""What makes a drawing a tile: its line, its shadow, its pivot and the ground that it blocks."""

from PIL import ImageDraw, ImageOps

from pixels import PALETTE, blank, grid, outlined, stamp

CELL = 16
PIXELS = [(x, y) for y in range(CELL) for x in range(CELL)]


class Sprite:
    def __init__(self, image, **details):
        self.image, self.details = image, details


def box(left, bottom, right, top):
    return [[left, bottom], [right, bottom], [right, top], [left, top]]


def compose(width, height, *pieces, background="."):
    """Lays (picture or grid, x, y) pieces over one another, back first."""
    image = blank(width, height, background)
    for piece, x, y in pieces:
        stamp(image, grid(piece) if isinstance(piece, str) else piece, x, y)
    return image


def flipped(text):
    return ImageOps.mirror(grid(text))


def symmetric(left_half):
    half = grid(left_half)
    return compose(half.width * 2, half.height, (half, 0, 0), (flipped(left_half), half.width, 0))


def papered(image, key, pattern):
    """A copy in which the colour `key` gives way to a repeating pattern, such as shingles or planks."""
    copy, pattern = image.copy(), grid(pattern)
    for y in range(image.height):
        for x in range(image.width):
            if image.getpixel((x, y)) == PALETTE[key]:
                copy.putpixel((x, y), pattern.getpixel((x % pattern.width, y % pattern.height)))
    return copy


def grounded(drawing, shadow, lift=1, line="0"):
    """The drawing with its line, centred `lift` pixels above the bottom edge, on a shadow of (width, height)."""
    drawing = grid(drawing) if isinstance(drawing, str) else drawing
    body = outlined(compose(drawing.width + 2, drawing.height + 2, (drawing, 1, 1)), line)
    width, height = max(CELL, body.width + body.width % 2, shadow[0]), max(CELL, body.height + lift)
    image = blank(width, height)
    left = (width - shadow[0]) // 2
    area = left, height - shadow[1], left + shadow[0] - 1, height - 1
    ImageDraw.Draw(image).ellipse(area, PALETTE["_"])
    return stamp(image, body, (width - body.width) // 2, height - lift - body.height)


def walkable(image):
    return Sprite(image, pivot=[image.width // 2, CELL // 2])


def blocking(image):
    """A one-cell obstacle. Its corners are cut so that a walker slides round it."""
    x = image.width // 2
    outline = [[x + dx, y] for dx, y in ((-5, 2), (5, 2), (7, 4), (7, 12), (5, 14), (-5, 14), (-7, 12), (-7, 4))]
    return Sprite(image, pivot=[x, CELL // 2], outline=outline)


def solid(image):
    """An obstacle that fills its cell, leaving no gap to its neighbours."""
    return Sprite(image, pivot=[CELL // 2, CELL // 2], outline=box(0, 0, CELL, CELL))
