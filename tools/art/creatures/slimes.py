"""Four slimes that share one hop, each with its own colours and crest."""

from pixels import recolour

from .rig import cycle, part

RESTING = """
    .....nn.....
    ....nonn....
    ..nnonnnnm..
    .no6onnnnnm.
    .noon00nn00m
    nnnnn*0nn*0m
    nnnnn*0nn*0m
    mnnnnnnllnmm
    mmmnnnnnnmml
    .llmmmmmmll.
"""
SQUASHED = """
    ......nn......
    ...nnnonnnm...
    .nno6onnnnnnm.
    .noonn00nn00m.
    nnnnnn*0nn*0mm
    mnnnnnnnllnnmm
    mmmmnnnnnnmmml
    .lllmmmmmmlll.
"""
STRETCHED = """
    ...nn.....
    ...non....
    ..nonnnm..
    .no6nnnnm.
    .non00n00m
    nnnn*0n*0m
    nnnn*0n*0m
    nnnnnnlnnm
    mnnnnnlnmm
    .mnnnnnmm.
    .lmmmmmml.
    ..ll.lll..
"""

# drawing, left, top
HOP = [
    (RESTING, 0, 0), (SQUASHED, -1, 2), (SQUASHED, -1, 2), (STRETCHED, 1, -2),
    (STRETCHED, 1, -3), (RESTING, 0, -3), (RESTING, 0, -2), (SQUASHED, -1, 2),
]


def slime(ramp, crest, x, y):
    drawings, lefts, tops = zip(*HOP)
    parts = [part(drawings, dx=lefts, dy=tops), part(crest, x, y, dy=tops)]
    return [recolour(frame, "lmno", ramp) for frame in cycle(parts, centre=(6, 5), shadow_width=14, ground=5)]


def blue():
    return slime("lmno", "oo .o", 4, -1)


def green():
    return slime("cde6", "dd.dd .cbc.", 3, -1)


def orange():
    return slime("qrst", "6......6 56....65 .4....4.", 2, 0)


def pink():
    return slime("vwx6", "t.t.t tstss", 3, -1)
