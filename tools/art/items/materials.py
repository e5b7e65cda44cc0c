"""What is gathered, and what monsters and animals leave behind."""

ICONS = {
    # Wood
    1: """
        ........iih...
        ......iiihhh..
        ..ii.iihhhghg.
        ..ihiihhgghhgg
        ...iihhghhhggg
        ..iihhhhhhggff
        .ggghhhghggff.
        gjjjghgggfff..
        jjiijgggfff...
        jijhjigfff....
        jijjhigf......
        gjiiig........
        .giig.........
    """,
    # Stone
    2: """
        ....55554.....
        ...5665544....
        ..556554443...
        .55555444433..
        .54554444333..
        544444443332..
        444443433222..
        44433333225543
        34333332256443
        .3333222254433
        ..222222.33322
    """,
    # Coal
    3: """
        .....4443.....
        ....446332....
        ...44333221...
        ...43332211...
        ..4332212111..
        .43221110443..
        4643110046332.
        43322104333221
        33222103322211
        32221102221111
        .22111.121111.
        ..111...1111..
    """,
    # Charcoal
    7: """
        ........443...
        ......443332..
        ....44333221..
        ..4433r2211...
        .srq32211.443.
        .rtr211.443332
        .qrq..44333221
        ....4433rs211.
        ...srq322111..
        ...rtr2111....
        ...qrq1.......
    """,
    # Crystal
    8: """
        ......6.......
        .....6xw......
        .....xxwv.....
        .....x6wv...x.
        .x...xxwv..xwv
        x6w..xxwv.xxwv
        xxwv.xxwv.xwvv
        xxwvuxwwvuxwvu
        .xwvuxwwvuwvu.
        .xwwuwwvvuwvu.
        ..wwvuwvuwvu..
        ..3wvuwvuvu2..
        .34433333322..
    """,
    # Gold coin
    9: """
        ....tttt....
        ..tt6666ts..
        .t66ssssttr.
        .t6sttttssr.
        t6sthhhhtssr
        t6sth..6tssr
        ttsth..6tssr
        ttstt666tssr
        .ttsttttssr.
        .stsssssshr.
        ..rrssssrr..
        ....rrrr....
    """,
    # Silver coin
    10: """
        ...6666...
        .66555554.
        .65444454.
        6544644453
        6546663453
        6544633453
        6544434453
        .54444453.
        .44555533.
        ...3333...
    """,
    # Upgrade stone
    14: """
        .....nnnn.....
        ...nnoonnmm...
        ..noon66mmml..
        .nonm66ttmmll.
        .nnm66ttttmll.
        nnm66ttttsslll
        nnmllltsllllkk
        nmmmmmtslllllk
        .mmmmmtsllllk.
        .mmmmmssllkkk.
        ..lmmllllkkk..
        ...lllkkkkk...
    """,
    # Gel, in a jar: dropped on the ground it must not pass for a live slime
    15: """
        ..hiiiiiiih..
        .hijjjjjjiih.
        .ghhhhhhhhhg.
        ..fffffffff..
        .45666665543.
        56ed33333de42
        56ed33333dc42
        56dd33333c342
        5eddeeedddde2
        5dd6ddddddcc3
        5d6dddddedcb3
        4cdddddccbbb2
        .44ccccbbbb2.
        ..444333332..
    """,
    # Bone
    16: """
        .........66...
        ........6665..
        ........666566
        ........665555
        .......6655544
        ......6654.44.
        .....6654.....
        ....6654......
        .666654.......
        666654........
        655554........
        .44554........
        ...44.........
    """,
    # Bat wing, folded and hung by its thumb claw: a spread one on the ground passed for a live bat
    17: """
        ....333...
        ...3...3..
        .......3..
        ......43..
        .....4w4..
        ....4wvv3.
        ...4wvuv3.
        ...wvuvvu3
        ..4wvuvvu3
        ..wvuvvu3.
        .4wvuvvu3.
        .wvuvvu3..
        4vuvu3....
        u.u.u.....
    """,
    # Wool
    18: """
        ....66665.....
        ..665466545...
        .66646654665..
        .66466546654..
        6646654665444.
        6466544444554.
        5665456665444.
        5654444455554.
        .54566554443..
        .44444455433..
        ..445544333.5.
        ....4333.555.5
    """,
    # Dung
    19: """
        ....hhhhhh....
        ..hhiijihhhg..
        .hiihhhhhjhgg.
        hijhgggghhhggf
        hihghhihghhggf
        hhhhgghhghjgff
        ghjhhhhghggfff
        fgghhhhggggfff
        .ffggjggfffff.
        ...ffffffff...
    """,
}
