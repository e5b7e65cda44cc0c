"""The farmer's bones and slots, and the writer that turns tables of poses into keyed clips."""

import json

from pixels import ASSETS

from .clips import CLIPS

# name, parent, rest position
BONES = [
    ("root", None, (0, 0)),
    ("ground", "root", (0, -4)),
    ("feet", "root", (0, -4)),
    ("body", "feet", (0, 4)),
    ("head", "body", (0, 6)),
    ("hat", "feet", (0, 17)),
    ("lantern", "body", (-7, 4)),
    ("free_arm", "body", (-3, 5)),
    ("arm", "body", (5, 5)),
    ("hand", "arm", (0, -3)),
]

# name, bone, rest attachment; back first
SLOTS = [
    ("shadow", "ground", "shadow"),
    ("arm", "arm", "arm"),
    ("legs", "feet", "legs"),
    ("body", "body", "body"),
    ("lantern", "lantern", "lantern"),
    ("free_arm", "free_arm", "arm"),
    ("head", "head", "head"),
    ("hat", "hat", "hat"),
    ("tool", "hand", ""),
    ("fist", "hand", ""),
]

SNAP = 0.001  # seconds in which a held bone jumps to its next pose


def bone_keys(clip, bone):
    """Keys for one bone. Unless it glides, it holds each pose until the next, and so stays on whole pixels."""
    poses = [(time, (*pose.get(bone, (0, 0)), 0)[:3]) for time, pose, _ in clip.poses]
    ends = [time for time, _ in poses[1:]] + [clip.length]
    keys = []
    for (time, value), end in zip(poses, ends):
        if bone in clip.gliding:
            keys.append((time, value))
        elif end > time:
            if keys and keys[-1][1] == value:
                keys.pop()
            else:
                keys.append((time, value))
            keys.append((round(end - SNAP, 3), value))
    return [{"time": time, "position": [x, y], "rotation": turn} for time, (x, y, turn) in keys]


def slot_keys(clip, slot, rest):
    keys = []
    for time, _, pieces in clip.poses:
        attachment = pieces.get(slot, rest)
        if not keys or keys[-1]["attachment"] != attachment:
            keys.append({"time": time, "attachment": attachment})
    return keys


def keyed(clip):
    moved = {bone for _, pose, _ in clip.poses for bone in pose}
    swapped = {slot for _, _, pieces in clip.poses for slot in pieces}
    return {
        "name": clip.name,
        "length": clip.length,
        "loop": clip.loop,
        "bones": {bone: bone_keys(clip, bone) for bone, _, _ in BONES if bone in moved},
        "slots": {slot: slot_keys(clip, slot, rest) for slot, _, rest in SLOTS if slot in swapped},
    }


def layout(value, indent=""):
    """JSON with one bone, slot or key to a line."""
    line, inner = json.dumps(value), indent + "  "
    if len(line) <= 80:
        return line
    if isinstance(value, dict):
        rows, brackets = [f'"{key}": {layout(item, inner)}' for key, item in value.items()], "{}"
    else:
        rows, brackets = [layout(item, inner) for item in value], "[]"
    return brackets[0] + "\n" + ",\n".join(inner + row for row in rows) + "\n" + indent + brackets[1]


def write(key, atlas):
    skeleton = {
        "atlas": atlas,
        "bones": [{"name": n, "parent": parent, "position": at} if parent else {"name": n} for n, parent, at in BONES],
        "slots": [{"name": name, "bone": bone, "attachment": piece} for name, bone, piece in SLOTS],
        "clips": [keyed(clip) for clip in CLIPS],
    }
    path = ASSETS / key
    path.parent.mkdir(parents=True, exist_ok=True)
    path.write_text(layout(skeleton) + "\n")
