"""The one-cell fixtures of a homestead."""

from .sprite import blocking, grounded

FIXTURES = {
    "furnace": """
        .....555544.....
        .....510013.....
        .....444433.....
        ......rqqp......
        ......rrqp......
        ......qpqp......
        ....55rrqp43....
        ...5554444433...
        ..555455443332..
        .55445544343322.
        .44334433333222.
        5543555444332332
        5443541111332332
        3334410000132222
        554310p00p013332
        54431pQpRQp13322
        33331QRRSRQ12222
        45431RSTTSR13332
        44431ST**TS13322
        3333554444332222
        .22233333322222.
    """,
    "workbench": """
        ..........4554..
        ..........5443..
        .jjjjjjjjj3g32ji
        jjqq55555jjgjjji
        jjqp5444444gjjji
        jiqq3i3i3iigiiih
        jjjjjjjjjjjjjjji
        iiiiiiiiiiiiiiih
        gggggg4554gggggf
        .hgfff3223fffhg.
        .ig....43....ig.
        .ig.jijiji...ig.
        .ighhhhhhhhhhig.
        .hg..........hg.
    """,
    "box": """
        .j54jjjjjj54i.
        jj54jjjjjj54ih
        ii43iiiiii43hh
        ji43iiihii43hg
        hh43hhhhhh43gg
        gg32ggttgg32ff
        ffffftssrfffff
        ii43itffrh43hg
        ih43hhsrhh43gg
        hh32gggggg32gg
        ih43hhhhhh43gg
        gg32gggggg32ff
    """,
    "trough": """
        .....t...t......
        ji..tst.tts...ih
        jijjttstttsjjjih
        jifttsttststsfih
        jifsttssttsisfih
        jijjjsjjjjjjjjih
        ihiiiiiiiiiiiihg
        ih4hhhhghhhhh4hg
        hggggggggggggggf
        .hg..........gf.
        .hg..........gf.
    """,
    "main_box": """
        ...rrr666rrr666rrr665...
        ..rrr6666rrr666rrrr655..
        ..rrr666rrrr6666rrr655..
        .rrrr666rrrr6666rrrq555.
        .rrr6666rrrr6666rrrq555.
        rrrr6666rrrr6666rrrq5555
        rrrr6666rrrr6666rrrq5555
        qqqq5555qqqq5555qqqp4444
        qqqq5555qqqq5555qqqp4444
        .qq..55..qq..55..qp..44.
        ..gfffffffffffffffffgf..
        ..hgffffffffffffffffhg..
        ..igffffffffffffffffig..
        ..igffffffffffcfffffig..
        ..igfrqff5ffftsrfdcfig..
        ..igrqrqfnfftssrdecbig..
        .jjjqpqpnmmjsrrqdccbjji.
        .jjjhhhhmlljjqqjhhhhjji.
        .iiiiiiiiiiiiiiiiiiiiih.
        ..gfffllllllllllllfffg..
        ..ihhhmmmmmttmmmmlhhhg..
        ..ihhhmmmmt6tsmmmlhhhg..
        ..hgggmmmmttssmmmlgggf..
        ..ihhhmmmmmssmmmmlhhhg..
        ..ihhhhlmmmmmmmmlhhhhg..
        ..hggggggllllllggggggf..
    """,
    "lamp": """
        ....32....
        ...3322...
        ..333221..
        .33222211.
        ..2T*TS1..
        ..2***T1..
        ..2T*TS1..
        ..2STSR1..
        ..322211..
        ....21....
        ....ig....
        ...iihg...
        ....ig....
        ....ig....
        ....ig....
        ....hg....
        ....ig....
        ....ig....
        ...5ig3...
        ..555443..
        ..444332..
        .55443332.
        .43332222.
    """,
}


def sprites():
    shadows = {"main_box": (26, 8), "lamp": (14, 6), "box": (18, 7)}
    for name, drawing in FIXTURES.items():
        yield name, blocking(grounded(drawing, shadows.get(name, (20, 7))))
