"""The outlined digits of damage numbers, in four styles."""

from pixels import Atlas, blank, grid, outlined, stamp

DIGITS = """
    .###. ..##. ####. ####. ##.## ##### .###. ##### .###. .###.
    ##.## .###. ...## ...## ##.## ##... ##... ...## ##.## ##.##
    ##.## ..##. ...## ...## ##.## ####. ####. ...## ##.## ##.##
    ##.## ..##. .###. .###. ##### ...## ##.## ..##. .###. ##.##
    ##.## ..##. ##... ...## ...## ...## ##.## ..##. ##.## .####
    ##.## ..##. ##... ...## ...## ##.## ##.## .##.. ##.## ...##
    .###. .#### ##### ####. ...## .###. .###. .##.. .###. .###.
"""

# The colour of each row, from the top: white-gold, red, green, blue.
STYLES = ("6666tts", "xxrrrqq", "6eeeddc", "6oonnnm")


def glyph(digit, colours):
    rows = (row.replace("#", colour) for row, colour in zip(DIGITS.split()[digit::10], colours))
    return outlined(stamp(blank(7, 9), grid(" ".join(rows)), 1, 1))


def build():
    atlas = Atlas("Sprite/Digits.spriteatlasv2", "Sprite/Digits")
    for index, colours in enumerate(STYLES):
        atlas.add_clip(f"style{index}", [glyph(digit, colours) for digit in range(10)])
    atlas.write()
