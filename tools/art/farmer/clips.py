"""The farmer's clips. A pose is (time, bone offsets as (x, y) or (x, y, degrees), swapped pieces)."""

from typing import NamedTuple


class Clip(NamedTuple):
    name: str
    length: float
    poses: list
    loop: bool = False
    gliding: tuple = ()  # bones that move smoothly between poses


def nod(x, y):
    """Moves the head and the hat, which has a bone of its own so that it can lag and fly off."""
    return {"head": (x, y), "hat": (x, y)}


def lean(x, y):
    """Moves everything above the legs, the head `x` further than the trunk."""
    return {"body": (x, y), "head": (x, 0), "hat": (2 * x, y)}


def wield(arm, tool):
    """The arm raised by `arm` degrees, and the tool `tool` degrees from upright."""
    return {"arm": (0, 0, arm), "hand": (0, 0, tool - arm)}


def step(time, legs, rise, hat, swing):
    bones = {"body": (0, rise), "hat": (0, hat), "free_arm": (-swing, 0), "arm": (swing, 0)}
    return time, {**bones, "lantern": (min(-swing, 0), hat - rise)}, {"legs": legs}


FLICKER = {"lantern": "lantern_flicker"}
HURT = {"head": "head_hurt"}
OUT = {"head": "head_blink"}

IDLE = Clip("idle", 2.4, loop=True, poses=[
    (0.0, {}, {}),
    (0.6, nod(0, -1), FLICKER),
    (1.2, {}, {}),
    (1.5, {}, {"head": "head_blink"}),
    (1.62, {}, {}),
    (1.8, nod(0, -1), FLICKER),
])

WALK = Clip("walk", 0.48, loop=True, poses=[
    step(0.00, "legs_stride", -1, 0, 1),
    step(0.06, "legs_stride", -1, -1, 1),
    step(0.12, "legs_pass", 0, -1, 0),
    step(0.18, "legs_pass", 0, 0, 0),
    step(0.24, "legs_cross", -1, 0, -1),
    step(0.30, "legs_cross", -1, -1, -1),
    step(0.36, "legs_lift", 0, -1, 0),
    step(0.42, "legs_lift", 0, 0, 0),
])

AXE = {"tool": "axe", "fist": "fist", "legs": "legs_stride"}
DIG = Clip("dig", 0.4, gliding=("arm", "hand"), poses=[
    (0.00, lean(1, -1) | wield(45, -90), AXE | {"head": "head_blink"}),
    (0.08, lean(1, -1) | wield(45, -90), AXE),
    (0.14, lean(0, -1) | wield(75, -45), AXE),
    (0.22, lean(-1, 0) | wield(125, 0), AXE),
    (0.32, lean(-1, 0) | wield(135, 12), AXE),
    (0.36, lean(0, 0) | wield(100, -35), AXE),
    (0.40, lean(1, -1) | wield(45, -90), AXE),
])

DRAWN = {"tool": "sword", "fist": "fist"}
SWORD = DRAWN | {"legs": "legs_stride"}
ATTACK = Clip("attack", 0.35, gliding=("arm", "hand"), poses=[
    (0.00, wield(70, -30), DRAWN),
    (0.06, lean(-1, 0) | wield(125, 0), DRAWN),
    (0.14, lean(-1, 0) | wield(135, 15), SWORD),
    (0.17, lean(0, 0) | wield(115, -35), SWORD),
    (0.20, lean(1, -1) | wield(90, -90), SWORD),
    (0.24, lean(1, -1) | wield(45, -130), SWORD),
    (0.30, lean(0, 0) | wield(40, -120), SWORD),
    (0.35, wield(30, -90), SWORD),
])

HIT = Clip("hit", 0.2, poses=[
    (0.00, lean(-1, 0) | {"feet": (-1, 1), "hat": (-2, 2)} | wield(90, 0), HURT | {"legs": "legs_stride"}),
    (0.07, lean(-1, -1) | {"feet": (-1, 0), "hat": (-2, 2)} | wield(90, 0), HURT | {"legs": "legs_stride"}),
    (0.14, nod(0, -1), HURT),
])

# The farmer totters and falls on their back; the hat sails up and comes down over their face.
DIE = Clip("die", 0.8, gliding=("feet", "hat", "arm"), poses=[
    (0.00, {}, HURT),
    (0.12, {"feet": (0, 2, 0), "hat": (0, 4, 0), "arm": (0, 0, 90)}, HURT | {"legs": "legs_stride"}),
    (0.26, {"feet": (3, 4, 35), "hat": (6, 8, -25), "arm": (0, 0, 110)}, HURT | {"legs": "legs_stride"}),
    (0.42, {"feet": (8, 4, 90), "hat": (15, 0, -70), "arm": (0, 0, 90)}, HURT | {"legs": "legs_stride"}),
    (0.50, {"feet": (8, 6, 90), "hat": (13, -1, -105), "arm": (0, 0, 60)}, OUT | {"legs": "legs_stride"}),
    (0.58, {"feet": (8, 4, 90), "hat": (10, -2, -80)}, OUT),
    (0.72, {"feet": (8, 4, 90), "hat": (3, -3, -90)}, OUT),
    (0.80, {"feet": (8, 4, 90), "hat": (3, -3, -90)}, OUT),
])

CLIPS = [IDLE, WALK, DIG, ATTACK, HIT, DIE]
