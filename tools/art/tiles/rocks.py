"""Boulders and ore. Each vein has a shape of its own, so that it can be told by lantern light."""

from .sprite import blocking, grounded

ROCKS = {
    "rock": """
        ...555554.....
        ..56655554....
        ..565555543...
        .5555555433...
        .45555543332..
        .444444333322.
        4444434332554.
        44443433255543
        cd443332244432
        bcc43322343322
        .bb2222223222.
    """,
    "ore_coal": """
        ......43......
        .....43211....
        ....432110....
        ..54321100132.
        .5542110013210
        .5441100432110
        55444433331100
        44421433333002
        44210033332222
        33300333222222
        .222222222222.
    """,
    "ore_copper": """
        ..ys..........
        .ysrq.544.....
        .srrq55443....
        .4rq554433.sr.
        554454433.srrq
        5444ysr3333rq2
        444ysrrq333322
        4n43rrqp332222
        3m433qp33sr222
        3333333n2rqp22
        .222222222222.
    """,
    "ore_iron": """
        ......66......
        .....6654.....
        .....6543.....
        .66..6543.....
        .654h6543.65..
        .654i5543h654.
        ii54ii43hh543.
        iiihihhhhg43gg
        ihhh65hhgggggf
        hhhh543ggg54ff
        hhggg3gggf43ff
        .gggggfffffff.
    """,
    "ore_gold": """
        ......6t......
        .....6tts.....
        ...44ttssr....
        ..4443ssr32...
        .44433333322..
        .46t333326t22.
        46tts3332tsr22
        3ttsr33222r221
        33sr336t222221
        333332tsr22111
        .222222r21111.
    """,
}


def sprites():
    for name, drawing in ROCKS.items():
        yield name, blocking(grounded(drawing, (18, 7), lift=2))
