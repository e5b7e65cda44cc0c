"""Things to eat and drink."""

ICONS = {
    # Carrot
    20: """
        .........d..e.
        ........de.ed.
        ........ddedc.
        ......ss.dcddd
        ....sstsrc.cc.
        ....stsrrr....
        ...ssrrrrq....
        ...sqqrrqq....
        ..ssrrrqq.....
        ..srrqq.......
        .sqrqq........
        .srq..........
        sq............
    """,
    # Wheat
    21: """
        .......t....tt
        ......t6s.t6ts
        .....t6sh.6tsh
        .....tsh.ttsh.
        .....tsh.tsh..
        .....sh.ih....
        .....i.ih.t6t.
        .....iih.t6tss
        ....iihiissshh
        ...rqh....hh..
        ..jqqp........
        jjiih.........
        .jhih.........
        ...i..........
    """,
    # Pumpkin
    22: """
        .......cb.....
        ......cb.dd...
        ...sssbbrrc...
        .sstsrssrrsrr.
        sttsrstssrqsrq
        stssrstssrqsrq
        ssssrssssrqrrq
        ssssrssssrqrrq
        rsssrsssrrqrqq
        rrsrqrsrrrqrqp
        .rrrqrrrrqqqp.
        ...qqpqqqpp...
    """,
    # Apple
    23: """
        ......g.ed..
        .....g.edc..
        .....g.c....
        ..rrqgqrqq..
        .rxrqpqqqqq.
        rx6rqqqqqqqp
        rxrqqqqqqqqp
        rrqqqqqqqqqp
        qqqqqqqqqqpp
        qqqqqqqqqqpp
        .qqqqqqqqpp.
        ..qqqpqppp..
        ...pp..pp...
    """,
    # Egg
    24: """
        ...666y...
        ..66666y..
        .666666yy.
        .666666yy.
        666666yyyj
        66666yyyyj
        6666yyyiyj
        y66yyyyyjj
        yyyyyiyjji
        .yyyyyjji.
        ..jjjjii..
    """,
    # Milk
    25: """
        ..mnnmml..
        ..llllll..
        ...o66n...
        ...6665...
        ..666655..
        .66666554.
        6666666554
        6nnnnnmmml
        6no66nmmml
        6nn66nmmml
        6666666554
        6666665554
        .55555444.
    """,
    # Bread
    26: """
        .......iiii...
        .....iijjiih..
        ...iii6jiihhh.
        ..ijjii6jihhhg
        .ii6jiii6hhhgg
        iiii6jiihhhggg
        i6jii6hhhhggg.
        ii6jihhhhggf..
        hiijhhhgggf...
        hhhhhgggff....
        .gggggff......
    """,
    # Pumpkin pie
    27: """
        ......66......
        .....6665.....
        ...jj6554jj...
        .jjssy55ssrji.
        jisttssssssrih
        jissssssssrrih
        jjirsssrrrriih
        .ijjijjijjihh.
        4hihhihhihhgg3
        54444444444332
        .333333333222.
    """,
    # Mana potion
    28: """
        ....iih.....
        ....hhg.....
        ...o66on....
        ....o.n.....
        ....o.n.....
        ...onnmn....
        ...6nmmn....
        ..o6mmmmn...
        ..6nmmomln..
        .o6mmmmmlln.
        .onmommllln.
        onmmmmllllkn
        .nnnnnnmmmm.
    """,
    # Health potion
    29: """
        ....iih.....
        ....hhg.....
        ...56654....
        ....5.4.....
        ..555.444...
        .5rrrrrrq4..
        5r66rqqqqq4.
        5r6rqqqqqq4.
        5rrqqqqxqp4.
        5rqqqqqqpp4.
        4qqqxqqppp3.
        .4qqppppp3..
        ..4444333...
    """,
    # Fodder
    30: """
        ..t......t....
        ...ttgttttgttt
        ..tjjgjtjgjjti
        .ttjgtjjgjtjih
        tttgttttgttiih
        jtjgjjtjgjjihh
        jjjgjijjgijhih
        ijigjjjigjjihh
        jjjgijjjgjihhg
        ijigiijigiihg.
        hiifihiifihg..
        i......h......
    """,
}
