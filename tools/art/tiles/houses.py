"""The cottage and the barn, three cells wide and two deep. Magic colours in a silhouette stand for a pattern."""

from PIL import ImageDraw

from pixels import PALETTE, blank, outlined, stamp

from .sprite import CELL, Sprite, box, compose, papered, symmetric

COTTAGE = """
    .....ssssssssssssssssssss
    ....srrrrrqrrrrrqrrrrrqrr
    ....rpppppppppppppppppppp
    ....rvvvvvvvvvvvvvvvvvvvv
    ...srvvvvvvvvvvvvvvvvvvvv
    ...rvvvvvvvvvvvvvvvvvvvvv
    ...rvvvvvvvvvvvvvvvvvvvvv
    ...rvvvvvvvvvvvvvvvvvvvvv
    ..srvvvvvvvvvvvvvvvvvvvvv
    ..rvvvvvvvvvvvvvvvvvvvvvv
    ..rvvvvvvvvvvvvvvvvvvvvpj
    ..rvvvvvvvvvvvvvvvvvvvpji
    ..rvvvvvvvvvvvvvvvvvvpjig
    .srvvvvvvvvvvvvvvvvvpjigi
    .rvvvvvvvvvvvvvvvvvpjigiy
    .rvvvvvvvvvvvvvvvvpjigiy6
    .rvvvvvvvvvvvvvvvpjigiy66
    .rvvvvvvvvvvvvvvpjigiy6gg
    srvvvvvvvvvvvvvpjigiy6gTT
    rvvvvvvvvvvvvvpjigiy6gT*T
    rvvvvvvvvvvvvpjigiy66gTTS
    rvvvvvvvvvvvpjigiy666gSSS
    rvvvvvvvvvvpjigiy66666gSS
    rvvvvvvvvvpjigiy6666666gg
    iiiiiiiiiiiigiy6666666666
    ggggggggggggghhhhhhhhhhhh
    ..gfiiiiiiiiiiiiigggggggg
    ..hgyyyyyyyyyyyyyhgyyyyyy
    ..hgy666666666666hg666666
    ..hg6666666666666hg666666
    ..hg6666666666666hg666666
    ..hg6666666666666hg666666
    ..hg6666666666666hg666666
    ..hg6666666666666hg666666
    ..hg6666666666666hg666666
    ..hg6666666666666hg666666
    ..hg6666666666666hg666666
    ..hg6666666666666hg666666
    ..hgy66666666666yhg666666
    ..hgyyy6666666yyyhgyyyyyy
    ..hhhhhhhhhhhhhhhhhhhhhhh
    ..wwwwwwwwwwwwwwwwwwwwwww
    ..wwwwwwwwwwwwwwwwwwwwwww
    ..wwwwwwwwwwwwwwwwwwwwwww
    ..wwwwwwwwwwwwwwwwwwwwwww
    ..22222222222222222222222
"""
ROOF_TILES = "rrqsrr rrqrrr rqpqrr qppqqq srrrrq rrrrrq qrrrqp qqqqpp"
FOOTING = "333233 554354 443244 233332"
CHIMNEY = """
    55555443
    51000013
    44444332
    .222222.
    .543542.
    .443432.
    .332322.
    .354432.
    .344332.
    .333222p
    .ppppppp
"""
WINDOW = """
    ..ggggggg..
    mlg*TgTTgml
    nlgTTgTSgnl
    mlgggggggml
    nlgTTgTSgnl
    mlgSSgSSgml
    .cxcdrc6cx.
    .dcbcbcbcb.
    .iiiiiiiih.
    .hhhhhhhgg.
"""
DOOR = """
    ...gggggg...
    ..gffffffg..
    .gfmmlmmlfg.
    .gnmgggglmg.
    .gnmgTTgmlg.
    .gnmgTSgmlg.
    .gnmggggmlg.
    .gnmlmmlmlg.
    .gnmlmmlmlg.
    .gnmlmmltlg.
    .gnmlmmlslg.
    .gnmlmmlmlg.
    .gmmlmmlmlg.
    .gllkllkllg.
    555555555544
    444444443333
    222222222222
"""

BARN = """
    .....................nnoo
    .................nnnnvvvn
    .............nnnnvvvvvvvn
    .........nnnnvvvvvvvvvvvn
    .......nnvvvvvvvvvvvvvvvn
    ......nvvvvvvvvvvvvvvvvvn
    .....nvvvvvvvvvvvvvvvvvvn
    ....nvvvvvvvvvvvvvvvvvvvn
    ...nvvvvvvvvvvvvvvvvvvvvn
    ..nvvvvvvvvvvvvvvvvvvvvvn
    .nvvvvvvvvvvvvvvvvvvvvvvn
    nvvvvvvvvvvvvvvvvvvvvvvvn
    nvvvvvvvvvvvvvvvvvvvvvvvn
    nvvvvvvvvvvvvvvvvvvvvkkkk
    nvvvvvvvvvvvvvvvvkkkk6666
    nvvvvvvvvvvvvkkkk66665555
    nvvvvvvvvkkkk66665555pppp
    nvvvvvvkk66665555ppppwwww
    nvvvvvk665555ppppwwww5555
    nvvvvk655ppppwwwwwwww5fff
    nvvvk65ppwwwwwwwwwwww5fff
    nvvk65pwwwwwwwwwwwwww5fft
    nvk65pwwwwwwwwwwwwwww5tst
    nk65pwwwwwwwwwwwwwwww55t5
    h65pwwwwwwwwwwwwwwwwwpppp
    65pwwwwwwwwwww33333333333
    5.5wwwwwwwwwww66666666665
    ..6ww666666www66pppppp665
    ..6ww6ffff6www6p6qqqq6p65
    ..6ww6f11f6www6pq6qq6qq65
    ..6ww6tsts6www6pqq66qqq65
    ..6ww555555www6pqq66qqq65
    ..6wwppppppwww6pq6qq6qq65
    ..6wwwwwwwwwww6p6qqqq6q65
    ..6wwwwwwwwwww66qqqqqq665
    ..5ppppppppppp55555555554
    ..544354435443hhhhhhhhhhh
    ..333233323332ggggggggggg
"""
SLATES = "nmmmml mmmmml mmmmll llkllk mmlnmm mmlmmm mllmmm kllkll"
PLANKS = "rqqp rqqp qqqp rqqp qqqp"
VANE = "..t.s tttss .tss. ..g.. ..g.."
HAY = ".tttttts tthtthts sshsshsi tshtshsi ssgssgii iigiigih"


def building(drawing):
    body = outlined(compose(drawing.width + 2, drawing.height + 2, (drawing, 1, 1)))
    image = blank(body.width, body.height + 2)
    shadow = 1, image.height - 14, image.width - 1, image.height - 1
    ImageDraw.Draw(image).rounded_rectangle(shadow, 3, PALETTE["_"])
    left = (image.width - 3 * CELL) // 2
    outline = box(left, 2, left + 3 * CELL, 2 * CELL)
    return Sprite(stamp(image, body, 0, 0), pivot=[left + CELL // 2, CELL // 2], outline=outline)


def sprites():
    shell = papered(papered(symmetric(COTTAGE), "v", ROOF_TILES), "w", FOOTING)
    details = (CHIMNEY, 35, 0), (WINDOW, 5, 34), (WINDOW, 34, 34), (DOOR, 19, 34)
    yield "house", building(compose(50, 51, (shell, 0, 5), *details))
    shell = papered(papered(symmetric(BARN), "v", SLATES), "w", PLANKS)
    yield "pasture", building(compose(50, 43, (shell, 0, 5), (VANE, 22, 0), (HAY, 41, 37)))
