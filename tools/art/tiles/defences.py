"""The wall, and the pedestals on which the heads of the magic devices turn."""

from pixels import grid

from .sprite import blocking, grounded, solid

# The top is exactly one cell deep: in a column, each wall hides the face of the one behind it.
WALL = """
    1111111111111111
    1666555366555551
    1655554365555541
    1555554355555541
    1555544355554441
    1444444344444441
    1333333333333331
    1655366555536551
    1554365555435541
    1554355555435541
    1444344444434441
    1333333333333331
    1665555536655551
    1555555435555541
    1555554435555441
    1444444434444441
    1222222222222221
    1443324433324431
    1333323333323321
    1222222222222221
    1324433324433321
    1323333323333cb1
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
