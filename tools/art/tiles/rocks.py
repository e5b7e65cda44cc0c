"""Boulders and ore. Each vein has a shape of its own, so that it can be told by lantern light."""

from .sprite import blocking, grounded

ROCKS = {
    "rock": """
        ....55554.....
        ..556555544...
        .55655555443..
        .55555554433..
        4555554443332.
        44554434333322
        44444343333322
        34444323333222
        cd443332332222
        bcc33322222cb.
        .bb2222222bb..
    """,
    "ore_coal": """
        ......443.....
        ....4444332...
        ...44421332...
        ...442301322..
        .444310013222.
        44433311332122
        43213333323012
        32301333221002
        31000323222112
        33113232102222
        .222222211222.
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
