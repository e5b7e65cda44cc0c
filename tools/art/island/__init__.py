"""Turns the hand-drawn layout into the map file, in the JSON format of the Tiled editor."""

import json

import tiles
from pixels import ASSETS
from tiles.sprite import CELL

from .layers import SIZE, base_tile, floor_tile, obstacle_tile

LAYERS = {"Base": base_tile, "Floor": floor_tile, "Obstacle": obstacle_tile}


def tileset(sprites):
    """Tiled stands every picture on the lower-left corner of its cell, so a wide one shows a little to the right."""
    entries = [
        {"id": index, "image": f"atlis/{name}.png", "imagewidth": tile.image.width, "imageheight": tile.image.height}
        for index, (name, tile) in enumerate(sprites.items())
    ]
    return {
        "firstgid": 1,
        "name": "map_tiles",
        "columns": 0,
        "margin": 0,
        "spacing": 0,
        "grid": {"orientation": "orthogonal", "width": 1, "height": 1},
        "tilewidth": max(entry["imagewidth"] for entry in entries),
        "tileheight": max(entry["imageheight"] for entry in entries),
        "tilecount": len(entries),
        "tiles": entries,
    }


def layer(layer_id, name, numbers):
    return {
        "id": layer_id,
        "name": name,
        "type": "tilelayer",
        "visible": True,
        "opacity": 1,
        "x": 0,
        "y": 0,
        "width": SIZE,
        "height": SIZE,
        "data": [numbers[LAYERS[name](x, y)] for y in reversed(range(SIZE)) for x in range(SIZE)],
    }


def as_text(value, indent=""):
    """JSON with one map row or one tile to a line, so that a change to the island reads well in a diff."""
    inner = indent + "  "
    if isinstance(value, dict) and any(isinstance(member, list) for member in value.values()):
        lines, brackets = [f'"{key}": {as_text(member, inner)}' for key, member in value.items()], "{}"
    elif isinstance(value, list) and isinstance(value[0], int):
        lines, brackets = [",".join(map(str, value[i : i + SIZE])) for i in range(0, len(value), SIZE)], "[]"
    elif isinstance(value, list):
        lines, brackets = [as_text(item, inner) for item in value], "[]"
    else:
        return json.dumps(value)
    return brackets[0] + ",".join(f"\n{inner}{line}" for line in lines) + f"\n{indent}{brackets[1]}"


def build():
    sprites = tiles.sprites()
    numbers = {name: number for number, name in enumerate([None, *sprites])}
    island = {
        "type": "map",
        "version": "1.8",
        "orientation": "orthogonal",
        "renderorder": "right-down",
        "infinite": False,
        "width": SIZE,
        "height": SIZE,
        "tilewidth": CELL,
        "tileheight": CELL,
        "nextlayerid": len(LAYERS) + 1,
        "nextobjectid": 1,
        "layers": [layer(layer_id, name, numbers) for layer_id, name in enumerate(LAYERS, 1)],
        "tilesets": [tileset(sprites)],
    }
    path = ASSETS / "Config/map0.tmj.txt"
    path.write_text(as_text(island) + "\n")

    # Tiled picks its reader by the extension.
    link = path.with_suffix("")
    link.unlink(missing_ok=True)
    link.symlink_to(path.name)
