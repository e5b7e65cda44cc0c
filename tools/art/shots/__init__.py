"""The explosion and the four missiles. Missiles point right and are turned about their centre by the game."""

from pixels import Atlas

from . import explosion, missiles


def build():
    atlas = Atlas("Sprite/BulletAtlas.spriteatlasv2", "Sprite/Shots")
    atlas.add_clip("boom_play", explosion.frames())
    atlas.add_clip("fire_walk", missiles.fireball())
    atlas.add_clip("Sword_walk", missiles.sword())
    atlas.add_clip("Boomerang_walk", missiles.boomerang())
    atlas.add_clip("Arrow_walk", missiles.arrow())
    atlas.write()
