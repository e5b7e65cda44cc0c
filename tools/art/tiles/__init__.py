"""Everything that lies or stands on a map cell."""

from pixels import Atlas

from . import crops, decor, defences, ground, houses, rocks, shore, trees, workshop


def sprites():
    """Every tile by name. The order is that of the atlas and of the map's tileset."""
    themes = ground, decor, shore, trees, rocks, crops, workshop, defences, houses
    return {name: sprite for theme in themes for name, sprite in theme.sprites()}


def build():
    atlas = Atlas("Sprite/map_tiles.spriteatlasv2", "Config/atlis")
    for name, sprite in sprites().items():
        atlas.add(name, sprite.image, **sprite.details)
    atlas.write()
