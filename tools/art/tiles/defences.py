"""The wall, and the pedestals on which the heads of the magic devices turn."""

from pixels import grid

from .sprite import blocking, grounded, solid

# The top is exactly one cell deep: in a column, each wall hides the face of the one behind it.
WALL = """
    1111111111111111
    2666665436666542
    2655555435555542
    2555555435555442
    2555554435544442
    2444444334444432
    2333333333333332
    2665436666654362
    2555435555554352
    2554435555544352
    2444334444443342
    2333333333333332
    2666665436666542
    2555555435555542
    2555544435554442
    2666666546666552
    1222222222222221
    1344431344443331
    1333321333333221
    1333221333322221
    1111111111111111
    1443134444313431
    1332133333213321
    1322133222212221
    1111111111111111
    1333321333333cb1
    132222132222bb21
    0000000000000000
    ________________
"""
# The game draws a head 12 pixels above the centre of its cell: that is where the middle of these tops must be.
PEDESTALS = {
    "device_turret": """
        .....666655.....
        ...6622222255...
        ..622111111224..
        .62111111111124.
        .62111111111124.
        .62111111111124.
        .66211111111243.
        .56662222224433.
        .55566665554433.
        .54555555444342.
        ..433444333322..
        ..333kkkkkk222..
        ..655nmmmml443..
        ..655nmttml443..
        ..443ntssml332..
        ..565mmsrml443..
        ..555mmmmll433..
        ..443ml54lk332..
        .6655l5544k4433.
        6655555554444333
        5554555444434332
        .44344443332332.
    """,
    "device_orb": """
        ....tuuuuuus....
        ...ttuuuuuush...
        ...tttuuuussh...
        ....ttsssshh....
        ....hhhhhggg....
        ....65554433....
        ....655ON443....
        ....65O*NN43....
        ....655NM443....
        ...6555544433...
        ...655vNMu433...
        ..tttttsssssrh..
        .66555555444433.
        6655vw5544vu4333
        5554555444434332
        .44344443332332.
    """,
}


def sprites():
    yield "wall", solid(grid(WALL))
    for name, drawing in PEDESTALS.items():
        yield name, blocking(grounded(drawing, (20, 7)))
