"""Short strips played over the world, the particles, and the portal."""

from pixels import Atlas, grid

from . import blows, magic, portal

PARTICLES = {
    "chip": ".jj. jiih ghhg .gg.",
    "spark": "..t.. ..6.. t666t ..6.. ..t..",
    "mote": ".o. o6o .o.",
}


def build():
    atlas = Atlas("Sprite/Effects.spriteatlasv2", "Sprite/Effects")
    atlas.add_clip("hit", blows.hit())
    atlas.add_clip("dig", blows.dig())
    atlas.add_clip("swing", blows.swing())
    atlas.add_clip("heal", magic.heal())
    atlas.add_clip("die", blows.die())
    atlas.add_clip("nova", magic.nova())
    atlas.add_clip("portal", portal.frames(), pivot=portal.PIVOT)
    for name, drawing in PARTICLES.items():
        atlas.add(name, grid(drawing))
    atlas.write()
