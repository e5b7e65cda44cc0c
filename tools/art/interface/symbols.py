"""The 16-pixel symbols on buttons and in the HUD, and the faint hints in empty slots."""

from pixels import blank, grid, inked, stamp

from .shapes import faded

SYMBOLS = {
    "icon_bag": """
        .....hhhh.....
        ....h....g....
        ..jjjjjjjjii..
        .jjiiiiiiiiih.
        .jiiiiiiiiiih.
        .jiiiittiiiih.
        .giiiitsiiihg.
        ihggggssgggghg
        ihhhhhgghhhhgg
        ihhiiiiiiiihgg
        ihhihhhhhhghgg
        gghihhhhhhghgf
        .hhgggggggggg.
        ..gggggggggg..
    """,
    "icon_hand": """
        ......66.....
        ...66.6y.6y..
        ...6y.yy.yy..
        ...yy.yy.yy.y
        ...yyiyyiyyiy
        ...yyiyyiyyiy
        66.yyyyyyyyyy
        yyyiyyyyyyyyi
        .yyyyyyyyyyyi
        ..yyyyiiiyyyi
        ...yyyyyyyyi.
        ....iyyyyii..
        ....mmmmlll..
        ....nnmmmml..
    """,
    "icon_sword": """
        ...........666
        ..........6654
        .........66544
        ........66544.
        .......66544..
        ......66544...
        ..t..66544....
        ..ts66544.....
        ...ts544......
        ...hts4.......
        ..hhgtss......
        .hhg..sr......
        tsg...........
        ss............
    """,
    "icon_coin": """
        ....tttt....
        ..tt6666ts..
        .t66ssssttr.
        .t6ssttsssr.
        t6sst6trsssr
        t6sst6trsssr
        ttsstttrsssr
        ttsstttrsssr
        .ttssrrsssr.
        .stsssssshr.
        ..rrssssrr..
        ....rrrr....
    """,
    "icon_heart": """
        ..rrr...rrq..
        .rxxrq.rrqqq.
        rx66qqqqqqqqp
        rx6qqqqqqqqqp
        rrqqqqqqqqqqp
        rqqqqqqqqqqqp
        .qqqqqqqqqqp.
        ..qqqqqqqqp..
        ...qqqqqpp...
        ....qqqpp....
        .....qpp.....
        ......p......
    """,
    "icon_sun": """
        ......tt......
        .tt...ss...tt.
        .ts........st.
        .....tttt.....
        ....t66tts....
        ...t66tttts...
        ts.t6ttttts.st
        ts.tttttttr.st
        ...ttttttsr...
        ....stttsr....
        .....ssrr.....
        .ts........st.
        .tt...ss...tt.
        ......tt......
    """,
    "icon_moon": """
        ....666......
        ..666o....t..
        .666o....t6t.
        .66oo.....t..
        666on........
        66oon........
        66oon........
        66ooon.......
        6onooon.....o
        .oooooonnnoon
        .ooooonooooon
        ..nnooooonn..
        ....nnnnn....
    """,
    "icon_skull": """
        ...666665...
        .6666666655.
        666666666554
        666666665554
        660006600054
        660q0660q054
        560006500054
        556660055544
        .4556005544.
        ...666554...
        ...626252...
        ...525242...
    """,
    "icon_zoom": """
        ...tttt.......
        .ttnnnnts.....
        .to66nnns.....
        tn66nnnnms....
        tn6nnnnnms....
        tnnnnnnmmr....
        tnnnnnnmmr....
        .tnnnmmmr.....
        .ssmmmmrrh....
        ...srrr.hih...
        .........hih..
        ..........hih.
        ...........hih
        ............hg
    """,
    "icon_check": """
        ...........ee.
        ..........eedc
        .........eedc.
        ........eedc..
        .ee....eedc...
        eedd..eedc....
        .cdddeedc.....
        ..cddddc......
        ...cddc.......
        ....cc........
    """,
    "icon_flame": """
        .....r......
        .....rr.....
        ....rrr.....
        ....rsrr..r.
        .r.rrssr..r.
        .rrrsssrrrr.
        rrrsstssrrrq
        rrssttsssrrq
        rsssttttssrq
        rsstt66tssrq
        rsst6666tsrq
        .rst6666tsq.
        ..rst66tsq..
        ...qrrrrq...
    """,
    "icon_arrow": """
        .......6......
        .......66.....
        .......6t6....
        .......6tt6...
        66666666ttt6..
        6ttttttttttt6.
        tttttttttttts.
        ssssssstttts..
        .......stts...
        .......sts....
        .......ss.....
        .......s......
    """,
    "lock": """
        ....5555....
        ...544443...
        ..54....43..
        ..54....43..
        ..54....43..
        .tttttttttt.
        t6tsssssssrh
        ttsss00sssrh
        tssss00sssrh
        tsssss0sssrh
        tsssss0sssrh
        srrrrrrrrrrh
        .hhhhhhhhhh.
    """,
}

HINTS = {
    "hint_weapon": """
        ...........444
        ..........4444
        .........44.44
        ........44.44.
        .......44.44..
        ......44.44...
        ..4..44.44....
        ..4444.44.....
        ...44444......
        ...4444.......
        ..444444......
        .444..44......
        444...........
        44............
    """,
    "hint_shield": """
        ....4444....
        444444444444
        44........44
        44.444444.44
        44.444444.44
        44.444444.44
        44.444444.44
        44..4444..44
        .44.4444.44.
        .44..44..44.
        ..44....44..
        ...444444...
        .....44.....
    """,
    "hint_helmet": """
        .....44.....
        ...444444...
        ..44444444..
        .4444444444.
        .4444444444.
        444444444444
        44...44...44
        44...44...44
        444..44..444
        4444....4444
        4444....4444
        .444....444.
    """,
    "hint_shoes": """
        4444444.....
        4444444.....
        ............
        .44444......
        .44444......
        .44444......
        .444444.....
        .444444444..
        .44444444444
        .44444444444
        ............
        .444..444444
    """,
    "hint_armor": """
        ..444....444..
        .44444..44444.
        44444444444444
        44444444444444
        44.44444444.44
        44.44444444.44
        ...44444444...
        ...44444444...
        ..............
        ...44444444...
        ..4444444444..
        ..4444444444..
    """,
    "hint_trinket": """
        ...4444...
        ..444444..
        ...4444...
        ....44....
        ..44..44..
        .444..444.
        44......44
        44......44
        44......44
        44......44
        .44....44.
        .44444444.
        ...4444...
    """,
    "hint_card": """
        .444444444.
        44.......44
        4.........4
        4....4....4
        4....4....4
        4...444...4
        4.4444444.4
        4...444...4
        4....4....4
        4....4....4
        4.........4
        44.......44
        .444444444.
    """,
    "hint_food": """
        ......4.44..
        .....4.44...
        .....4......
        ..444.4444..
        .4444444444.
        44..44444444
        44.444444444
        444444444444
        444444444444
        444444444444
        .4444444444.
        ..44444444..
        ...44..44...
    """,
}


def add_to(atlas):
    for name, text in SYMBOLS.items():
        atlas.add(name, inked(text))
    for name, text in HINTS.items():
        hint = faded(grid(text), "4", 80)
        atlas.add(name, stamp(blank(16, 16), hint, (16 - hint.width) // 2, (16 - hint.height) // 2))
