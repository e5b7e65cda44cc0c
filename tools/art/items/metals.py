"""Ores and the bars they smelt into."""

ICONS = {
    # Copper ore
    4: """
        .....4443.....
        ...44srr333...
        ..44syrrq332..
        .4443rrq33322.
        .443333333sr2.
        44sr33333srrq2
        4srrq3332rrq22
        43rq33sr222221
        .33332rq22221.
        ..2222222111..
    """,
    # Iron ore
    5: """
        ........66....
        ...65..6654...
        ..6654.6544...
        ..6544265432..
        .335432243222.
        .3333222222651
        33365222226541
        32654422215431
        22544322111111
        .222221111111.
        ...1111111....
    """,
    # Gold ore
    6: """
        ....6t........
        ...6tts.332...
        ..3ttsr33222..
        .333sr332t622.
        .33333226tts2.
        33t63222ttsr21
        36tts2222sr211
        3ttsr22t222111
        .2sr22tsr2111.
        ..22221r1111..
        ....11111.....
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
