"""The 12-pixel icons that stand inline in text."""

from pixels import Atlas, inked

ICONS = {
    "hp": """
        .rrr..rrq.
        rx6qqqqqqp
        rxqqqqqqqp
        rqqqqqqqqp
        qqqqqqqqqp
        .qqqqqqqp.
        ..qqqqpp..
        ...qqpp...
        ....pp....
    """,
    "mp": """
        ...nn...
        ...nm...
        ..nnmm..
        .nommmm.
        .o6mmmml
        no6mmmml
        nommmmml
        nmmmmmll
        .mmmmll.
        ..llll..
    """,
    "atk": """
        .......666
        ......6654
        .....66544
        .t..66544.
        .ts66544..
        ..ts544...
        ..hts4....
        .hhgtss...
        tsg..sr...
        ss........
    """,
    "def": """
        ...6655...
        6666nm5554
        6nnnnmmml4
        6nonnmmml4
        6nnnnmmml4
        5mmmmllll4
        .5mmmlll4.
        .55mmll44.
        ..55ml44..
        ....44....
    """,
    "cri": """
        ....s....r
        r...ts..s.
        .sssttsss.
        ..st66ts..
        .st6666tss
        sst6666ts.
        ..st66ts..
        .sssttsss.
        .s..st...r
        r....s....
    """,
    "hrg": """
        .....iiih.
        ....ijjihh
        ...ijiihhg
        ...iiihhhg
        ...ihhhhgg
        ...hhhhgg.
        ..66gggg..
        6665......
        665.......
        .55.......
    """,
    "spd": """
        ...eeddd..
        ...ddccb..
        66..dccb..
        ....dccb..
        666.dccb..
        ....dcccdd
        .66.dccccc
        ....cccccb
        ....jj.iii
    """,
    "atkspd": """
        ....6ttt
        ...6tts.
        ..6tts..
        .6tts...
        6ttttttt
        sssttts.
        ...tts..
        ..tts...
        .tts....
        .ts.....
    """,
    "hp1": """
        ...eeed...
        ...e6dc...
        ...eddc...
        eeeedddddd
        e6dddddddc
        edddddddcc
        dcccddcccb
        ...dddc...
        ...dddc...
        ...cccb...
    """,
}


def build():
    atlas = Atlas("Sprite/StatIcons.spriteatlasv2", "Sprite/StatIcons")
    for name, text in ICONS.items():
        atlas.add(name, inked(text, 12))
    atlas.write()
