"""The monsters, the farm animals and the heads of the magic devices."""

from pixels import Atlas

from . import animals, beasts, devices, raiders, slimes

# A clip's place in this table is its animation index in the game.
CLIPS = {
    "Bat_walk": beasts.bat,
    "Char_walk": raiders.cultist,
    "Dog1_walk": beasts.stray,
    "Dog2_walk": beasts.wolf,
    "Dog3_walk": beasts.hellhound,
    "Goblin_walk": raiders.goblin,
    "Rat_walk": beasts.rat,
    "Skel_walk": raiders.skeleton,
    "Slime_blue_walk": slimes.blue,
    "Slime_green_walk": slimes.green,
    "Slime_orange_walk": slimes.orange,
    "Slime_pink_walk": slimes.pink,
    "Zombie_walk": raiders.zombie,
    "Chicken_walk": animals.chicken,
    "Cow_walk": animals.cow,
    "Sheep0_walk": animals.sheep,
    "Turret_idle": devices.ballista,
    "Blueorb_idle": devices.orb,
}


def build():
    atlas = Atlas("Sprite/Animation_Atlas.spriteatlasv2", "Sprite/Creatures")
    for name, draw in CLIPS.items():
        atlas.add_clip(name, draw())
    atlas.write()
