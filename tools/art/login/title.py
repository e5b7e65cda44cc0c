"""The title 暮野 in gilded brush strokes, and DUSKFIELD beneath it."""

import numpy as np
from pixels import grid, stamp

from .canvas import WIDTH, X, Y, edge, fill, grown, layer, moved, opaque, shade

TOP, SIZE = 76, 100

# A stroke is two points (a line) or three (a curve), each x, y and the width of the brush there.
DUSK = (
    ((6, 11, 7), (92, 11, 7)),  # grass
    ((32, 2, 8), (32, 17, 7)),
    ((66, 2, 8), (66, 17, 7)),
    ((23, 25, 7), (23, 45, 7)),  # sun
    ((75, 25, 7), (75, 45, 7)),
    ((23, 24, 5), (75, 24, 5)),
    ((23, 35, 5), (75, 35, 5)),
    ((23, 46, 5), (75, 46, 5)),
    ((4, 57, 7), (94, 57, 7)),  # great
    ((44, 48, 7), (30, 72, 10), (0, 82, 3)),
    ((63, 59, 5), (75, 73, 7), (96, 79, 9)),
    ((31, 74, 7), (31, 97, 7)),  # sun
    ((67, 74, 7), (67, 97, 7)),
    ((31, 73, 5), (67, 73, 5)),
    ((31, 84, 5), (67, 84, 5)),
    ((31, 95, 5), (67, 95, 5)),
)
FIELD = (
    ((7, 8, 7), (7, 49, 7)),  # field
    ((45, 8, 7), (45, 49, 7)),
    ((7, 8, 7), (45, 8, 7)),
    ((7, 28, 5), (45, 28, 5)),
    ((7, 47, 7), (45, 47, 7)),
    ((26, 8, 7), (26, 86, 7)),  # earth
    ((7, 66, 7), (45, 66, 7)),
    ((3, 91, 9), (26, 88, 8), (52, 81, 4)),
    ((58, 8, 7), (92, 8, 7)),  # give
    ((92, 9, 8), (87, 20, 7), (77, 30, 5)),
    ((63, 22, 5), (72, 27, 7), (78, 35, 8)),
    ((56, 45, 7), (97, 45, 7)),
    ((97, 46, 8), (95, 56, 7), (88, 65, 3)),
    ((75, 45, 7), (75, 90, 9)),
    ((75, 90, 9), (74, 100, 9), (58, 92, 3)),
)

LETTERS = """
    #####.. ##...## .#####. ##...## ####### ###### ####### ##..... #####..
    ##..##. ##...## ##...## ##..##. ##..... ..##.. ##..... ##..... ##..##.
    ##...## ##...## ##..... ##.##.. ##..... ..##.. ##..... ##..... ##...##
    ##...## ##...## .###... ####... ##..... ..##.. ##..... ##..... ##...##
    ##...## ##...## ...###. ####... #####.. ..##.. #####.. ##..... ##...##
    ##...## ##...## .....## ##.##.. ##..... ..##.. ##..... ##..... ##...##
    ##...## ##...## .....## ##..##. ##..... ..##.. ##..... ##..... ##...##
    ##..##. ##...## ##...## ##...## ##..... ..##.. ##..... ##..... ##..##.
    #####.. .#####. .#####. ##...## ##..... ###### ####### ####### #####..
"""


def brushed(strokes, left):
    mask = np.zeros(X.shape, bool)
    area = np.s_[TOP - 8 : TOP + SIZE + 8, left - 8 : left + SIZE + 8]
    for stroke in strokes:
        points = np.array(stroke, float)
        start, bend, end = points[0], points[1] if len(points) == 3 else points.mean(axis=0), points[-1]
        for t in np.linspace(0, 1, 160):
            x, y, width = (1 - t) ** 2 * start + 2 * t * (1 - t) * bend + t**2 * end
            mask[area] |= np.hypot(X[area] - left - x, Y[area] - TOP - y) < width / 2
    return mask


def paint_characters(image):
    face = brushed(DUSK, WIDTH // 2 - SIZE - 6) | brushed(FIELD, WIDTH // 2 + 8)
    body = face | moved(face, 0, 1) | moved(face, 0, 2)
    line = grown(grown(body))
    fill(image, line | moved(line, 1, 2), "0")
    fill(image, body, "q")
    height = (Y - TOP) / SIZE
    shade(image, face, "6ts", 0.35 + 1.75 * height, 0.45)
    shade(image, edge(face, 1, 1), "ssr", 0.35 + 1.75 * height, 0)
    shade(image, edge(face, 0, -1) | edge(face, -1, 0), "66t", 0.35 + 1.75 * height, 0)


def paint_subtitle(image):
    top, count, pitch = TOP + SIZE + 13, 9, 14
    left = (WIDTH - pitch * (count - 1) - 7) // 2
    word = layer()
    for index in range(count):
        stamp(word, grid(" ".join(LETTERS.split()[index::count]).replace("#", "6")), left + index * pitch, top)
    across, down = abs(X - WIDTH // 2 + 1), abs(Y - top - 4)
    ornament = (abs(across - 72) + down < 4) | ((down == 0) & (across > 72) & (across < 106))
    line = grown(opaque(word) | ornament)
    fill(image, line | moved(line, 0, 1), "0")
    fill(image, ornament, "s")
    shade(image, opaque(word), "6t", (Y - top) / 9, 0)


def draw():
    image = layer()
    paint_characters(image)
    paint_subtitle(image)
    return image
