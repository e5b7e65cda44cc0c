"""The wall, and the pedestals on which the heads of the magic devices turn."""

from pixels import grid

from .sprite import blocking, grounded, solid

# The top is exactly one cell deep: in a column, each wall hides the face of the one behind it.
WALL = """
    2222222222222222
    2555555425555542
    2544444325444432
    2544444324444432
    2444443324444332
    2333333222333322
    2222222555422222
    2555425444432552
    2544325444432542
    2444324444332432
    2333222333322332
    2222222222222222
    2555542555555542
    2544432544444432
    2444432444444432
    2555554555555542
    1222222222222221
    1333321333333321
    1332221332222221
    1111111111111111
    1332133333213331
    1322132222212cb1
    1111111111111b11
    0000000000000000
    ________________
"""
PEDESTALS = {
    "device_turret": """
        ...jjjjjjii...
        .jjjiiiiiiiih.
        jjii443333iihh
        jii43222223ihh
        jii32211223ihg
        iiih332233hhgg
        hiiihhhhhhhggf
        43hhgggggggf32
        43ihghhghggf32
        ihihghhghggfgf
        554gghhghgf433
        443.ggffff.322
    """,
    "device_orb": """
        t............s
        ts.55555544.sr
        ss55vvvvvv44sr
        .55vwxxwwvu43.
        .55vwwwwvvu43.
        .445vvvvuu433.
        ..4444443332..
        ...32222222...
        ...543xw332...
        ..5543wv3322..
        .555444433332.
        .43333wv22222.
    """,
}


def sprites():
    yield "wall", solid(grid(WALL))
    for name, drawing in PEDESTALS.items():
        yield name, blocking(grounded(drawing, (18, 7)))
