"""Treasures that raise a stat, and spell cards."""

ICONS = {
    # Tome of might
    56: """
        .pqrrrrrrrts
        pqpqqq65qqqs
        tspqqq65qqqp
        pqpqqq65qqqp
        pqpqqq65qqqp
        pqpqttttssqp
        pqpqqqihqqqp
        tspqqqtsqqqp
        pqpqqqqqqqqs
        pqppppppppss
        pj66666666j.
        pijjjttjjji.
        .ppppssppppp
    """,
    # Glass of haste
    57: """
        ttttttsssr
        .hhhhhggg.
        .o6....nn.
        .o6ttttsn.
        ..ottssn..
        ...otsn...
        ....ts....
        ...ot.n...
        ..o.t..n..
        .o6.ts..n.
        .otttsssn.
        .hhhhhggg.
        ttttttsssr
    """,
    # Wind feather
    58: """
        ..........666o
        ........666o6n
        ......6666o6on
        .....666oo6on.
        ....666oo6onn.
        ....66oo6.nm..
        ...66oo6onn...
        ...6.o6onnm...
        ...oo6onmm....
        ...o6nnm......
        ...6mm........
        ..5...........
        .5............
        4.............
    """,
    # Brave heart
    59: """
        ..ttt...tts..
        .txxrs.trrqs.
        tx66rrsrrqqqr
        tx6rrrrrqqqpr
        txrrrr6rqqqpr
        trrrr666qqppr
        .srrqq6qqppr.
        ..srqqqqppr..
        ...sqqqppr...
        ....sqppr....
        .....spr.....
        ......r......
    """,
    # Fireball
    61: """
        .tttttttttt.
        tsppppppprss
        tppppprprrps
        tpppprrrrpps
        tpprrrsrpprs
        tprrssrrrrps
        tprsttsrrpps
        trst66tsrpps
        trst66tsrpps
        tprsttsrppps
        tpprrrrpppps
        tppppppppppr
        tssppppppssr
        .rrrrrrrrrr.
    """,
    # Nova
    62: """
        .oooooooooo.
        onkkkkkkkknm
        okkkk6okkkkm
        oknkk6okknkm
        okknkoonnkkm
        okkko66okkkm
        oo6o6666oonm
        onno6666nnmm
        okkko66okkkm
        okknkonknkkm
        oknkkonkknkm
        okkkknmkkkkl
        onnkkkkkkmml
        .llllllllll.
    """,
    # Drain
    63: """
        .xxxxxxxxxx.
        xwuuuuuuuuwv
        xu66666655uv
        xu66uuuu65uv
        xu65uuuu65uv
        xu6uuuuuu5uv
        xu5uurquu4uv
        xuuuurquuuuv
        xuuurxqquuuv
        xuurx6rqquuv
        xuurrrqqquuv
        xuuuqqqquuuv
        xwwuuuuuuwwv
        .vvvvvvvvvv.
    """,
    # Mend
    64: """
        .eeeeeeeeee.
        edaaaaaaaadc
        eaaaaaaaa6ac
        eaaaa6eaaaac
        eaaaa6eaaaac
        eaaaa6eaaaac
        ea66666eeeac
        eaeeeeedddac
        eaaaaedaaaac
        eaaaaedaaaac
        eaaaaedaaaac
        ea6aaaaaaaac
        eddaaaaaaddc
        .cccccccccc.
    """,
    # Renew
    65: """
        .6666666666.
        6jllllllllji
        6lllllllttli
        6llllllltsli
        6leedlllllli
        6leddcleedli
        6lldccedddli
        6llllddcclli
        6lllldllllli
        6lllldllllli
        6llhhchhllli
        6lhhhhggggli
        6jjlllllljji
        .iiiiiiiiii.
    """,
}
