"""A flash that swells into a ball of fire, hollows out and drifts off as smoke."""

from pixels import blank, grid, stamp

SIZE = 18

STAGES = [
    """
        ...t...
        ...6...
        ..t6t..
        t66666t
        ..t6t..
        ...6...
        ...t...
    """,
    """
        .....s.....
        .s...t...s.
        ..tst6tst..
        ..s66666s..
        ..t66666t..
        st6666666ts
        ..t66666t..
        ..s66666s..
        ..tst6tst..
        .s...t...s.
        .....s.....
    """,
    """
        .....rssr.....
        ..rrsttttsrr..
        .rsttt66tttsr.
        .rtt666666tsr.
        .st66666666tr.
        rst66666666tsr
        stt66666666tts
        stt6666666ttss
        rstt666666ttsr
        .rst66t66ttsr.
        .rsttttttttsr.
        .rrsstttsssrr.
        ..qrrsssrrrq..
        .....qrrq.....
    """,
    """
        ....rrr..rrr....
        ..rrsssrrsssr...
        .rsstttsstttsr..
        .rsttttsttttsrq.
        rsstt6tsst6tssr.
        rsttttsrrstttsr.
        rsstssr..rsssrq.
        .rsssr....rsssr.
        .rstsr....rttsrq
        rstttsr..rsttsrq
        rsttttsrrstttsrq
        qrsttssssttssrq.
        .qrsssrrssssrrq.
        ..qrrrqqrrrrqq..
        ...qqq..qqqq....
    """,
    """
        ....rrq...rrq...
        ..qrssrq.rssrq..
        .qrstsrq.rstsrq.
        .qrssrq...rsrq3.
        ..qrq......qq3..
        rrq.............
        rsrq.........rrq
        qrq3........rssr
        .33.........qsrq
        .............q3.
        .qrrq......rr...
        qrssrq...qrssrq.
        3qrsrq3..qrsrq3.
        .3qqq3...3qqq3..
        ..333.....333...
    """,
    """
        ...443.....443..
        ..45443...45r43.
        ..4r433....433..
        ...33...........
        ................
        44..............
        4r3...........44
        .3...........4r3
        ..............3.
        ................
        ................
        ..44........44..
        .4543......4543.
        .3r33......3r33.
        ..33........33..
    """,
    """
        ...43.......43..
        ...3.........3..
        ................
        ................
        4...............
        ................
        ...............4
        ................
        ................
        ................
        ................
        ..43........43..
        ..3..........3..
        ................
        ................
        ................
    """,
]


def frames():
    pictures = map(grid, STAGES)
    return [stamp(blank(SIZE, SIZE), p, (SIZE - p.width) // 2, (SIZE - p.height) // 2) for p in pictures]
