"""The crop bed, and the three stages of each field crop."""

from pixels import grid

from .sprite import Sprite, grounded, walkable

BED = """
    ..hhhhh.hhhhhh..
    .hiihhhhhiiihhg.
    hihhhhhhhhhhhhhg
    hhgggghgggggghhg
    hggfggggggffgggg
    hhiihhhiihhhhihg
    hhhhhhhhhhhhhhhg
    hhggggggghgggghg
    hgggffggggggfggg
    hhihhhiiihhhihhg
    hhhhhhhhhhhhhhhg
    hhgggghgggggghgg
    hggfgggggffggggg
    ghhhhhhhhhhhhhgf
    .ggggggggggggff.
    ..cccc.cccccc...
"""
STAGES = {
    "carrot": (
        "e..d. .ed.. ..c..",
        """
        ...e....
        e..d..d.
        de.d.dc.
        .ddcdc..
        ..dcc...
        ..srr...
        """,
        """
        ..e......e..
        e.d.d..e.d.d
        ded.c..ded.c
        .ddcc...ddcc
        ..dc.....dc.
        ..cb.....cb.
        .tssr...tssr
        .ssrr...ssrr
        .srrq...srrq
        ..rq.....rq.
        """,
    ),
    "wheat": (
        "...e... e..d..e d..d..d c..c..c",
        """
        ....e.....
        .e..e...e.
        .e..d...e.
        .d..dd..d.
        .dd.d..dd.
        ..d.dc.d..
        ..dcdcdc..
        ..cccbcb..
        """,
        """
        .....6t.....
        .6t..ts..t..
        .ts..st.tts.
        .st..ts.tsi.
        .ts..si.sts.
        .si.t.i.tsi.
        ..itts.t.i..
        ..itsitts.i.
        ..jistisi.i.
        ..j.ijiih.h.
        ..ijijhihih.
        ...iihihhh..
        ...ihhhhgh..
        """,
    ),
    "pumpkin": (
        "ee..dd edd.dc ..dc.. ..c...",
        """
        ..ed....t...
        .eddc..tst..
        .ddcc.c.t...
        ..ccbc.cedd.
        ed..eed.ddcc
        dcc.eddc.cc.
        .cb.ddcb....
        """,
        """
        ......cb.ed...
        ......cbcddc..
        ..sssrcbrrcc..
        .sttsrssrsrrq.
        sttsrstssrsrrq
        stssrstssrrrrq
        ssssrssssqrrqq
        rsssrsssrqrrqq
        drrrqrrrrqrqqp
        dcrqqqrrqqqpp.
        """,
    ),
}


def sprites():
    yield "Sprouts_Fruit_Crops_bed", Sprite(grid(BED))
    for crop, stages in STAGES.items():
        for stage, drawing in enumerate(stages, 1):
            image = grounded(drawing, (1, 1), lift=6 - stage, line="f" if stage == 3 else "a")
            yield f"{crop}_{stage}", walkable(image)
