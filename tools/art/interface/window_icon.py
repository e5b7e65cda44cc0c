"""The icon of the game's window: the cottage against the setting sun."""

from PIL import Image
from pixels import grid, stamp

from .frames import SLOT
from .shapes import stretched

SCENE = """
    .uuuuuuuuuuuuuuuuuuuuuuuuuu.
    uuuu6uuuuuuuuuuuuuuuuuuuuuuu
    uuuuuuuuuuuuuuuuuuuuuuu6uuuu
    uuuuuuuuuuuuvvvvvvuuuuuuuuuu
    vvvvvvuuuvvvvvvvvvvvvvuuuvvv
    vvvvvvvvvvvvvvvvvvvvvvvvvvvv
    vvvvvvvvvvvvvvvvvvvvvvvvvvvv
    wwwwvvvvvvvwwwwwwwwwvvvvvwww
    wwwwwwwwwwwwwwwwwtttttwwwwww
    wwwwwwww00wwwwwttt666tttwwww
    rr000rr0pp0rrrttt66666tttrrr
    rr020r0pqqp0rrtt6666666ttrrr
    rr0200pqqqqp0ttt6666666tttrr
    rr020pqqqqqqp0tt6666666tttrr
    ss00pqqqppqqqp0tt66666ttttss
    ss0pqqqp11pqqqp0ttttttttttss
    s0pqqqp1111pqqqp0tttttttttss
    0ppppp11tt11ppppp0llllllllll
    l0001111ss1111000lttttttllll
    lll011111111110lllllllllllll
    lll01t6t11ggg10llllsssslllll
    kkk01tts11ggg10kkkkkkkkkkkkk
    kbb01sss11ggt10bbbkkrrkkkkkk
    bbb0111111ggg10bbbbbbkkkkkkk
    bbbbaaaaaaiiiaabbcbbbbbbkkkk
    abcbbbbbbbbiiibbbbbbbcbbbbak
    aaabbbbcbbbbhhhhbbbbbbbbaaaa
    .aaaaaaaaaaaahhhhhaaaaaaaaa.
"""


def draw():
    return stamp(stretched(grid(SLOT), 32, 32), grid(SCENE), 2, 2).resize((128, 128), Image.NEAREST)
