"""Nine-slice frames. Each is drawn at its smallest, with one middle row and column to stretch."""

from pixels import blank, grid, recolour

from .shapes import faded, stretched

PANEL = """
    .000000000000000.
    0tttttsfjfttttts0
    0t6ssshfiftss6sh0
    0tshhhhfhfhhhshh0
    0tshffffgffffhsh0
    0tshf0000000ftsh0
    0shhf0011100fshh0
    0ffff0111110ffff0
    0jihg0111110ihhg0
    0ffff0111110ffff0
    0ttsf0011100ftts0
    0tshf0000000ftsh0
    0tshffffiffffssh0
    0t6stttfhfttt6sh0
    0tsssshfhftssssh0
    0shhhhhfgfshhhhh0
    .000000000000000.
"""

INSET = """
    1000001
    0000000
    0000002
    0000002
    0000002
    0000002
    1222221
"""

TITLE = """
    ...00000000000...
    ..0ttssssssssh0..
    .0tsppppppppphh0.
    0tspqqqqqqqqqphh0
    0tpqpppppppppqph0
    0sppppppppppppph0
    0spptppppppptpph0
    0spphppppppphpph0
    0sppppppppppppph0
    0sppppppppppppph0
    0sppppppppppppph0
    0sppppppppppppph0
    0sppppppppppppph0
    0sppppppppppppph0
    0hhfpppppppppfhg0
    .0hhfffffffffhg0.
    ..0hhhhhhhhhhg0..
    ...00000000000...
"""

# Opaque, so that nothing on the map shows through the numbers; the rim is light enough to stand out by night.
HUD_PLATE = """
    ..fffff..
    .fiiiiif.
    fi00000hf
    fi00000hf
    fi00000hf
    fi00000hf
    fi00000hf
    .fhhhhhf.
    ..fffff..
"""

TOOLTIP = """
    .1111111.
    1jjiiijj1
    1j00000j1
    1i00000h1
    1i00000h1
    1i00000h1
    1j00000j1
    1jjhhhjj1
    .1111111.
"""

BUTTON = """
    ..0000000..
    .0jjjjjji0.
    0jihhhhhhg0
    0ihhhhhhhg0
    0ihhhhhhhg0
    0ihhhhhhhg0
    0ihhhhhhhg0
    0ghhhhhhgg0
    0fgggggggf0
    .0fffffff0.
    ..0000000..
"""

BUTTON_PRESSED = """
    ...........
    ..0000000..
    .0fffffff0.
    0ffgggggff0
    0fgggggggf0
    0fgggggggf0
    0fgggggggf0
    0fgggggggf0
    0fgggggggh0
    .0hhhhhhh0.
    ..0000000..
"""

TAB = """
    ..0000000..
    .066666650.
    06655555540
    06555555540
    06555555540
    06555555540
    06555555540
    06555555540
    05555555540
    04444444440
    00000000000
"""

SLOT = """
    .000000000.
    0iihhhhhih0
    0if00000fg0
    0h0011111g0
    0h0111112g0
    0h0111112g0
    0h0111112g0
    0h0111112g0
    0if12222fg0
    0hgggggggg0
    .000000000.
"""

SLOT_SELECTED = """
    .000000000.
    0666ttt6660
    06sssssss60
    06s11111s60
    0ts12222st0
    0ts12222st0
    0ts12222st0
    06s12222s60
    06sssssss60
    0666ttt6660
    .000000000.
"""

BAR_FRAME = """
    .hhh.
    h000h
    h010g
    h000g
    .ggg.
"""

BAR_FILL = """
    666
    555
    444
"""

SLIDER_TRACK = """
    .hhhhh.
    h00000g
    h01110g
    h00000g
    .ggggg.
"""

SCROLL_THUMB = """
    .000.
    0jji0
    0jih0
    0ihh0
    .000.
"""


def add_to(atlas):
    def add(name, image, width, height, across, down=None):
        atlas.add(name, stretched(image, width, height), border=[across, down or across] * 2)

    add("panel", grid(PANEL), 32, 32, 8)
    add("panel_inset", faded(grid(INSET), "0", 170), 16, 16, 3)
    add("panel_title", grid(TITLE), 32, 18, 7, 8)
    add("hud_plate", grid(HUD_PLATE), 16, 16, 3)
    add("tooltip", grid(TOOLTIP), 16, 16, 4)

    add("button", grid(BUTTON), 24, 24, 4)
    add("button_pressed", grid(BUTTON_PRESSED), 24, 24, 4)
    add("button_disabled", recolour(grid(BUTTON), "fghij", "11233"), 24, 24, 4)
    add("button_primary", recolour(grid(BUTTON), "fghij", "abcde"), 24, 24, 4)
    add("button_primary_pressed", recolour(grid(BUTTON_PRESSED), "fgh", "abc"), 24, 24, 4)
    add("tab", grid(TAB), 24, 24, 4)

    add("slot", grid(SLOT), 28, 28, 4)
    add("slot_selected", grid(SLOT_SELECTED), 28, 28, 4)
    add("bar_frame", grid(BAR_FRAME), 16, 10, 2)
    add("bar_fill", grid(BAR_FILL), 8, 6, 1)
    add("slider_track", grid(SLIDER_TRACK), 16, 6, 2)
    add("scroll_thumb", grid(SCROLL_THUMB), 6, 16, 2)
    atlas.add("white", blank(4, 4).point(lambda _: 255))  # pure white, so that a tint comes out exactly
