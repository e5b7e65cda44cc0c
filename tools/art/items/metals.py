"""Ores and the bars they smelt into."""

ICONS = {
    # Copper ore
    4: """
        .........sss..
        ........syysr.
        ..ss...syssrq.
        .sysr.ssysrrq.
        .ssrrsysrrnnq.
        ..srsysrrrnmqp
        ..ssyssrrrqqp.
        .ssysnnrrqqsr.
        ssyssnmrqqsrrq
        srrrrrrqqp.rqp
        .rrqrqqpp.....
        ..qqppp.......
    """,
    # Iron ore
    5: """
        ......66......
        .....6654.....
        .....6543...6.
        .6...6543..654
        .65..6543.6543
        .654.6543.543.
        .654365432543.
        ..54365432432.
        ..54i5543h32..
        .iiiih43hhhgg.
        iihhhhhhhgggff
        .hhgggggggfff.
    """,
    # Gold ore
    6: """
        ..........6...
        .........666..
        .....tttt.6...
        ...tt66tts....
        ..t666tttss...
        ..t6ttttsss...
        .tttttssshtts.
        t6ttshsshtt6ts
        ttttsshhsttssr
        stsssssrhsssrh
        .ssrsrrh.hrrh.
        ..hhhhh.......
    """,
    # Copper bar
    11: """
        ........sss...
        ......ssyysss.
        ....ssyysssssr
        ..ssyysssssrqq
        sssysssssrqqqq
        rrsssssrqqqqqp
        rrrrsrqqqqqpp.
        rrrrrqqqqpp...
        .qrrrqqpp.....
        ...qqpp.......
    """,
    # Iron bar
    12: """
        ..6666666665..
        ..6555555554..
        .655555555554.
        .666666666653.
        54464444444432
        54644444444332
        44444444433332
        33333333333222
    """,
    # Gold bar
    13: """
        ....666666..6.
        ....6tttts.666
        ...ttsssssr.6.
        ...tsssssrr...
        ...hhhhhhhh...
        .66666..66666.
        .6ttts..6ttts.
        ttssssrttssssr
        tssssrrtssssrr
        rrrrrrhrrrrrrh
    """,
}
