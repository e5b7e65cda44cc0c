"""The farmer's pieces as (pivot, drawing). Tools stand upright, edge to the right, with the pivot at the grip."""

PIECES = {
    "shadow": ((7, 2), """
        ...________...
        .____________.
        ______________
        .____________.
        ...________...
    """),
    "hat": ((9, 0), """
        ......000000......
        .....0tttjji0.....
        ....0ttjjjjih0....
        ....0tjjijjih0....
        .0000rrrqqqqp0000.
        0tttjjjjjjjjjjjii0
        .0ijjijjjijjiiih0.
        ..00000000000000..
    """),
    "head": ((6, 0), """
        ...0000000...
        .00hhhhggg00.
        0ghihhhhhggg0
        0ghhgiighiig0
        0hggyyyyyyyy0
        0ggyyy0yyy0y0
        0gyiyy0yyy0y0
        0ggyxxyyyyyx0
        .0gyyyyrqyy0.
        ..00iyyyyy0..
        ....00000....
    """),
    "head_blink": ((6, 0), """
        ...0000000...
        .00hhhhggg00.
        0ghihhhhhggg0
        0ghhgiighiig0
        0hggyyyyyyyy0
        0ggyyyyyyyyy0
        0gyiy00yy00y0
        0ggyxxyyyyyx0
        .0gyyyyrqyy0.
        ..00iyyyyy0..
        ....00000....
    """),
    "head_hurt": ((6, 0), """
        ...0000000...
        .00hhhhggg00.
        0ghihhhhhggg0
        0ghhgiighiig0
        0hggy0yyyy0y0
        0ggyyy0yy0yy0
        0gyiy0yyyy0y0
        0ggyxyyppyyx0
        .0gyyyyqqyy0.
        ..00iyyyyy0..
        ....00000....
    """),
    "body": ((5, 0), """
        ..000000..
        .0qrrrrq0.
        055l6qrl50
        045mmmqm40
        0lmtmmmtl0
        0lmnnmmml0
        0gggggsgf0
        .0lmmmml0.
    """),
    "legs": ((6, 0), """
        ..0lmmmll0..
        ..0mm00ll0..
        ..0ml00lk0..
        ..0hhg0ggf0.
        ..000000000.
    """),
    "legs_stride": ((6, 0), """
        ..0lmmmll0..
        .0lll00mmm00
        0gfk0..0mlh0
        0fgg0..0hhg0
        .000....000.
    """),
    "legs_pass": ((6, 0), """
        ..0lmmmll0..
        ..0gmm0lk0..
        ..0fml0g0...
        ...0hhg0....
        ...00000....
    """),
    "legs_cross": ((6, 0), """
        ..0lmmmll0..
        .0mmm00lll00
        0hgl0..0lkg0
        0ghh0..0ggf0
        .000....000.
    """),
    "legs_lift": ((6, 0), """
        ..0lmmmml0..
        ...0l0mml0..
        ...0k0hhg0..
        ...0ggf00...
        ...00000....
    """),
    "arm": ((2, 5), """
        .00.
        0660
        0550
        0yy0
        0yi0
        .00.
    """),
    "fist": ((2, 2), """
        .00.
        0yy0
        0yi0
        .00.
    """),
    "lantern": ((2, 7), """
        ..0..
        .030.
        02320
        0t6t0
        0sts0
        02220
        .000.
    """),
    "lantern_flicker": ((2, 7), """
        ..0..
        .030.
        02320
        0s6s0
        0t6t0
        02220
        .000.
    """),
    "axe": ((2, 3), """
        .000..00.
        0ih000560
        034444560
        023334560
        0hg003560
        0ih0.0350
        0ih0..00.
        0ih0.....
        0ih0.....
        0ih0.....
        0ih0.....
        0hg0.....
        0hg0.....
        .00......
    """),
    "pick": ((7, 3), """
        .....0000.....
        ...00565400...
        ..0554444440..
        .05430hg03340.
        053000ih000340
        030..0ih0..030
        .0...0ih0...0.
        .....0ih0.....
        .....0ih0.....
        .....0ih0.....
        .....0ih0.....
        .....0hg0.....
        .....0hg0.....
        ......00......
    """),
    "sword": ((4, 3), """
        ...00...
        ..0650..
        ..0640..
        ..0640..
        ..0640..
        ..0640..
        ..0640..
        ..0540..
        ..0540..
        .005400.
        0ttsssh0
        .00hg00.
        ..0hg0..
        ..0hg0..
        ..0ts0..
        ...00...
    """),
}
