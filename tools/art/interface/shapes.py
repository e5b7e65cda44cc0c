"""Operations that only the interface needs: stretching, mirroring and translucency."""

from PIL import ImageOps
from pixels import PALETTE, blank, stamp


def stretched(image, width, height):
    """The picture grown to a size by repeating its middle column and its middle row."""

    def source(index, old, new):
        return index if index < old // 2 else max(old // 2, index - (new - old))

    result = blank(width, height)
    for y in range(height):
        for x in range(width):
            result.putpixel((x, y), image.getpixel((source(x, image.width, width), source(y, image.height, height))))
    return result


def faded(image, keys, alpha):
    """A copy in which the colours `keys` are translucent."""
    colours = {PALETTE[key] for key in keys}
    copy = image.copy()
    copy.putdata([(*pixel[:3], alpha) if pixel in colours else pixel for pixel in image.getdata()])
    return copy


def four_corners(corner, size):
    """A square with the top-left `corner` mirrored into the other three."""
    image = stamp(blank(size, size), corner, 0, 0)
    image.alpha_composite(ImageOps.mirror(image))
    image.alpha_composite(ImageOps.flip(image))
    return image
