"""Short strips played over the world, the particles, and the portal."""

from pixels import Atlas, grid

from . import blows, magic, portal

# What a pick and an axe knock loose. Each tumbles through its four quarter turns.
DEBRIS = {
    "chip": ".33. 3652 3541 .11.",
    "splinter": "..gj .gjg gjif jif.",
}
PARTICLES = {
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
    for name, drawing in DEBRIS.items():
        atlas.add_clip(name, [grid(drawing).rotate(90 * turn) for turn in range(4)])
    for name, drawing in PARTICLES.items():
        atlas.add(name, grid(drawing))
    atlas.write()
