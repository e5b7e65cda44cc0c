"""The near bank in silhouette: reeds, fireflies, and eyes that wait for the dark."""

import numpy as np
from PIL import ImageDraw
from pixels import PALETTE, grid

from .canvas import WIDTH, Y, edge, fill, layer, oval, profile, stand

GROUND = profile((0, 372), (90, 388), (190, 408), (290, 436), (400, 448), (510, 434), (590, 404), (680, 382), (800, 366))
BUSHES = ((20, 372, 38), (72, 384, 26), (112, 396, 20), (622, 396, 24), (662, 382, 30), (716, 372, 36), (776, 356, 46))
EYES = "r......r sr....rs .ss..ss."
FIREFLY = ".c. ctc .c."


def paint_reeds(image, random):
    pen = ImageDraw.Draw(image)
    ink = PALETTE["0"]
    for x in random.integers(WIDTH, size=420):
        foot = GROUND[0, x] + 2
        tall = 120 < abs(x - WIDTH // 2) < 300 and random.random() < 0.22
        height = random.uniform(24, 46) if tall else random.uniform(5, 15)
        lean = random.uniform(-0.3, 0.2) * height
        spine = [(x + lean * t * t, foot - height * t) for t in np.linspace(0, 1, 9)]
        pen.line(spine, ink)
        pen.line(spine[:4], ink, 2)
        if tall:
            pen.line(spine[6:8], ink, 3)


def draw():
    image = layer()
    random = np.random.default_rng(4)
    fill(image, Y >= GROUND, "0")
    for x, y, radius in BUSHES:
        bush = oval(x, y, radius, radius * 0.75) < 1
        for angle in random.uniform(0, np.pi, radius):
            size = random.uniform(2.5, 6)
            bush |= oval(x + radius * np.cos(angle), y - radius * 0.75 * np.sin(angle), size, size * 0.7) < 1
        fill(image, bush, "0")
        fill(image, edge(bush, 1 if x < WIDTH // 2 else -1, -2) & (Y < y - 4), "1")
    paint_reeds(image, random)

    for position in ((626, 394), (650, 378), (692, 390), (106, 398), (736, 364)):
        stand(image, grid(EYES), *position)
    for position in ((160, 378), (204, 392), (236, 372), (128, 356), (588, 372), (676, 342), (60, 340), (262, 408)):
        stand(image, grid(FIREFLY), *position)
    return image
