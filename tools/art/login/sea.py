"""The sea: the sky's colours in ripples, the sun's road and the island's reflection."""

import numpy as np

from .canvas import HEIGHT, HORIZON, SUN_X, WATERLINE, WIDTH, X, Y, coloured, fill, opaque, shade, streaks


def paint(image, island):
    sea = Y >= HORIZON
    depth = np.maximum(Y - HORIZON, 0)
    nearness = np.minimum(depth / 90, 1)
    ripples = (1 - nearness) * streaks(2, 12, 1) + nearness * streaks(3, 26, 2)

    level = np.interp(depth, (0, 8, 26, 60, 105, 200), (3.9, 3.1, 2.3, 1.5, 1.05, 0.5))
    level += 1.1 * np.exp(-(((X - SUN_X) / 110) ** 2) - depth / 70)
    shade(image, sea, "1kuvwx", level + 0.5 * ripples, 0)

    road = np.exp(-(((X - SUN_X) / (36 - 0.02 * depth)) ** 2)) * np.interp(depth, (0, 36, 70, 125), (4.6, 3.4, 1.6, 0.6))
    glitter = road * (1 + 0.75 * ripples + 0.25 * streaks(4, 7, 1)) - 1.5
    shade(image, sea & (glitter > -0.3), "vrst6", glitter, 0)

    sway = np.round(3 * streaks(5, 100, 1)).astype(int)
    mirror = np.clip(WATERLINE - (Y - WATERLINE) * 3 // 2, 0, HEIGHT - 1), np.clip(X + sway, 0, WIDTH - 1)
    below = Y >= WATERLINE - 8
    fill(image, below & opaque(island)[mirror] & (ripples < 0.75 - (Y - WATERLINE) / 55), "1")
    fill(image, below & coloured(island, "t")[mirror] & (Y % 2 == 0), "h")
    fill(image, sea & (streaks(6, 9, 1) * streaks(7, 30, 6) > 0.62) & (depth > 50) & (road < 0.5), "l")
