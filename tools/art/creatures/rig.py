"""Assembles hand-drawn parts into the frames of a cycle, outlined, shadowed and cropped about their centre.

A part is a list of (picture, x, y), one for each frame. Drawings carry no outer line: it is added round the whole.
"""

from pixels import blank, grid, outlined, stamp

FRAMES = 8
CANVAS = 48

STILL = (0,) * FRAMES
BOB = (1, 1, 0, 0, 1, 1, 0, 0)
LATE_BOB = (0, 1, 1, 0, 0, 1, 1, 0)
SWAY = (1, 1, 0, -1, -1, -1, 0, 1)

# How far forward and how high a foot is in each frame of a stride.
STRIDE = ((1, 0), (0.5, 0), (0, 0), (-0.5, 0), (-1, 0), (-0.5, 1), (0, 1), (0.5, 1))


def part(drawings, x=0, y=0, dx=STILL, dy=STILL):
    """One drawing, or a list of them spread evenly over the cycle, moved by (dx, dy) frame by frame."""
    drawings = [drawings] if isinstance(drawings, str) else drawings
    return [(grid(drawings[i * len(drawings) // FRAMES]), x + dx[i], y + dy[i]) for i in range(FRAMES)]


def leg(drawing, x, y, phase, reach=2):
    """A leg that swings from its top row, starting `phase` frames into the stride."""
    straight = grid(drawing)
    poses = []
    for forward, lift in STRIDE[phase:] + STRIDE[:phase]:
        bent = blank(straight.width + 2 * reach, straight.height)
        for row in range(straight.height):
            shift = round(forward * reach * (row + 1) / straight.height * 1.01)  # halves round outwards
            stamp(bent, straight.crop((0, row, straight.width, row + 1)), reach + shift, row)
        poses.append((bent, x - reach, y - lift))
    return poses


def shadow(width):
    rim = ".." + "_" * (width - 4)
    return grid(f"{rim} {'_' * width} {'_' * width} {rim}")


def cropped(frames):
    """The frames without the margin that all of them leave empty; their centre stays where it is."""
    boxes = [frame.getbbox() for frame in frames]
    x = min(min(left, CANVAS - right) for left, _, right, _ in boxes)
    y = min(min(top, CANVAS - bottom) for _, top, _, bottom in boxes)
    return [frame.crop((x, y, CANVAS - x, CANVAS - y)) for frame in frames]


def cycle(parts, centre, shadow_width=0, ground=6):
    """Frames of `parts` (back first) with the point `centre` in the middle and a shadow `ground` pixels below it."""
    middle = CANVAS // 2
    frames = []
    for poses in zip(*parts):
        figure, frame = blank(CANVAS, CANVAS), blank(CANVAS, CANVAS)
        for picture, x, y in poses:
            stamp(figure, picture, middle - centre[0] + x, middle - centre[1] + y)
        if shadow_width:
            stamp(frame, shadow(shadow_width), middle - shadow_width // 2, middle + ground - 2)
        frames.append(stamp(frame, outlined(figure), 0, 0))
    return cropped(frames)
