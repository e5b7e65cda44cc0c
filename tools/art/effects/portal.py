"""The portal: a mossy stone gate with glowing runes round a turning whirl."""

from math import atan2, hypot, tau

from pixels import PALETTE, blank, grid, outlined, recolour, stamp

FRAMES = 12
PIVOT = (12, 4)

# `u` marks the opening and `n` the runes.
GATE = """
    .........5554.........
    ......55256o43244.....
    ....5554246nn324443...
    ...dd54424nnm3244433..
    ..dcc443233332243332..
    ..5c4432uuuuuu234332..
    .554432uuuuuuuu243332.
    .22222uuuuuuuuuu22222.
    55443uuuuuuuuuuuu54433
    54n43uuuuuuuuuuuu44n32
    5nn43uuuuuuuuuuuu4n432
    44n33uuuuuuuuuuuu43n32
    22222uuuuuuuuuuuu22222
    .5443uuuuuuuuuuuu5443.
    .5n43uuuuuuuuuuuu4nn2.
    .5nn3uuuuuuuuuuuu44n2.
    .4433uuuuuuuuuuuu4332.
    .2222uuuuuuuuuuuu2222.
    55443uuuuuuuuuuuu54dd3
    5n4n3uuuuuuuuuuuu4n4c2
    54n43uuuuuuuuuuuu4nnc2
    d4433uuuuuuuuuuuu43332
    cd222uuuuuuuuuuuu22222
    dcd43uuuuuuuuuuuu54433
    cc433uuuuuuuuuuuu4433d
    b33325xxxxxxxxxx4333dc
    ...5555554255555444...
    ...3333332233333332...
"""
SHADOW = " ".join(["_" * 24] * 3 + ["." + "_" * 22, "..." + "_" * 18])
WHIRL = "uuvvwxwv"


def whirl(gate, phase):
    """Fills the opening with a two-armed spiral that brightens to its eye."""
    for y in range(gate.height):
        for x in range(gate.width):
            if gate.getpixel((x, y)) == PALETTE["u"]:
                dx, dy = x - 10.5, (y - 15) * 0.65
                distance = hypot(dx, dy)
                turn = (2 * atan2(dy, dx) / tau + distance / 5 + phase) % 1
                key = "6" if distance < 1.2 else "x" if distance < 1.9 else WHIRL[int(turn * len(WHIRL)) % len(WHIRL)]
                gate.putpixel((x, y), PALETTE[key])
    return gate


def frames():
    result = []
    for index, rune in enumerate("mnnooo6ooonn"):
        gate = whirl(recolour(grid(GATE), "n", rune), index / FRAMES)
        frame = stamp(blank(24, 32), grid(SHADOW), 0, 27)
        result.append(stamp(frame, outlined(stamp(blank(24, 32), gate, 1, 1)), 0, 0))
    return result
