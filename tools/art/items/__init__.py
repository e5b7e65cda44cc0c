"""The items' icons, each named by its item's id."""

from pixels import Atlas, inked

from . import buildings, equipment, farm, food, magic, materials, metals


def build():
    icons = {}
    for theme in (materials, metals, food, farm, equipment, magic, buildings):
        icons |= theme.ICONS

    atlas = Atlas("Sprite/items1.spriteatlasv2", "Sprite/Items")
    for item_id, text in sorted(icons.items()):
        atlas.add(str(item_id), inked(text))
    atlas.write()
