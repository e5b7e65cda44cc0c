"""The login picture: the island farm at dusk, under the title.

It is shown centred and cropped, so all that matters lies in the middle 512 x 360, and the water below the
island is left calm for the button.
"""

from pixels import save

from . import bank, farm, sea, sky, title


def build():
    picture = sky.draw()
    island = farm.draw()
    sea.paint(picture, island)
    for layer in (island, bank.draw(), title.draw()):
        picture.alpha_composite(layer)
    save(picture, "Sprite/Login.png")
