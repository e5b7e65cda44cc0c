"""The interface atlas, the inline stat icons, the damage digits and the window icon."""

from pixels import Atlas, save

from . import controls, digits, frames, hints, marks, stats, symbols, window_icon


def build():
    atlas = Atlas("Sprite/Interface.spriteatlasv2", "Sprite/Interface")
    for theme in (frames, controls, symbols, hints, marks):
        theme.add_to(atlas)
    atlas.write()

    stats.build()
    digits.build()
    save(window_icon.draw(), "Sprite/WindowIcon.png")
