"""The palette, and the few operations that turn hand-drawn text grids into sprites and atlases."""

import json
from pathlib import Path

from PIL import Image

ASSETS = Path(__file__).resolve().parents[2] / "assets"

# One character a colour; every ramp runs from dark to light.
RAMPS = {
    "0123456": "1b1626 2e2740 4a4262 736f8e a6a8bd dfe2e8 fffaf0",  # ink and stone
    "abcde": "1f4a3f 2f6b42 4f9447 7fbf55 b9dd72",  # leaf
    "fghij": "3f2a2a 68402f 96623b c28d54 e6c083",  # earth and wood
    "klmno": "1d3461 28588f 3a8bbd 6cc4d9 bdeee6",  # water
    "pqrst": "6b1f3a b5343f e8663f f7a943 fde276",  # fire and gold
    "uvwx": "4b2a7b 8247b5 c678d9 f5a9c5",  # magic
    "y": "f4cba5",  # skin
}
PALETTE = {
    key: (*bytes.fromhex(colour), 255) for keys, colours in RAMPS.items() for key, colour in zip(keys, colours.split())
}
PALETTE["."] = (0, 0, 0, 0)
PALETTE["_"] = (*PALETTE["0"][:3], 80)  # contact shadow

# Night does not dim a pixel of this alpha. A capital is the glowing form of its small letter, and * that of white.
GLOW = 254
PALETTE |= {glow: (*PALETTE[key][:3], GLOW) for glow, key in zip("LMNOQRSTWX*", "lmnoqrstwx6")}


def blank(width, height, key="."):
    return Image.new("RGBA", (width, height), PALETTE[key])


def grid(text):
    """The picture that rows of palette characters draw. Short rows are padded with transparency."""
    rows = text.split()
    image = blank(max(map(len, rows)), len(rows))
    for y, row in enumerate(rows):
        for x, key in enumerate(row):
            image.putpixel((x, y), PALETTE[key])
    return image


def stamp(image, piece, x, y):
    """Lays `piece` over `image` with its top-left corner at (x, y), clipping at the edges."""
    layer = blank(*image.size)
    layer.paste(piece, (x, y))
    image.alpha_composite(layer)
    image.paste(layer, mask=layer.getchannel("A").point(lambda alpha: 255 * (alpha == GLOW)))  # blending loses a glow
    return image


def recolour(image, old, new):
    """A copy in which each palette character of `old` becomes the one at the same place in `new`."""
    swaps = {PALETTE[a]: PALETTE[b] for a, b in zip(old, new)}
    copy = image.copy()
    copy.putdata([swaps.get(pixel, pixel) for pixel in image.getdata()])
    return copy


def outlined(image, key="0"):
    """A copy with a one-pixel line round everything opaque; the picture needs a margin for it."""
    copy = image.copy()
    solid = {(x, y) for y in range(image.height) for x in range(image.width) if image.getpixel((x, y))[3] >= GLOW}
    for x, y in {(x + dx, y + dy) for x, y in solid for dx, dy in ((1, 0), (-1, 0), (0, 1), (0, -1))} - solid:
        if 0 <= x < image.width and 0 <= y < image.height:
            copy.putpixel((x, y), PALETTE[key])
    return copy


def save(image, key):
    path = ASSETS / key
    path.parent.mkdir(parents=True, exist_ok=True)
    image.save(path, optimize=True)


def inked(text, size=16):
    """A grid centred on a square and outlined, as icons are."""
    drawing = grid(text)
    if max(drawing.size) > size - 2:
        raise ValueError(f"no room for an outline in {size} pixels:{text}")
    return outlined(stamp(blank(size, size), drawing, (size - drawing.width) // 2, (size - drawing.height) // 2))


class Atlas:
    """Collects sprites, then writes their pictures and the manifest that the game packs them from."""

    def __init__(self, key, folder):
        self.key, self.folder, self.entries = key, folder, []

    def add(self, name, image, **details):
        """`details` are `pivot`, `outline` and `border`, in pixels from the lower-left corner."""
        save(image, f"{self.folder}/{name}.png")
        self.entries.append({"name": name, **details})

    def add_clip(self, name, frames, **details):
        width, height = frames[0].size
        strip = blank(width * len(frames), height)
        for index, frame in enumerate(frames):
            strip.paste(frame, (index * width, 0))
        self.add(name, strip, frames=len(frames), **details)

    def write(self):
        rows = ",\n".join("    " + json.dumps(entry) for entry in self.entries)
        path = ASSETS / self.key
        path.parent.mkdir(parents=True, exist_ok=True)
        path.write_text(f'{{\n  "folder": "{self.folder}",\n  "sprites": [\n{rows}\n  ]\n}}\n')
