"""The farmer: cut-out pieces, and the skeleton that poses them."""

from pixels import Atlas, grid

from . import skeleton
from .pieces import PIECES


def build():
    atlas = Atlas("Sprite/Player.spriteatlasv2", "Sprite/Player")
    for name, (pivot, drawing) in PIECES.items():
        atlas.add(name, grid(drawing), pivot=pivot)
    atlas.write()
    skeleton.write("Config/Farmer.skeleton.json", atlas.key)
