"""Weight-lifting gym: the room, its floor, the barbell and the two bound markers."""

import math

import features as F
import icons
import landscape as L
import palette as P
import svg
from icons import Pen

BACKGROUND = (2400, 1000)
FLOOR = (2400, 300)
WALL = "#FFE7C4"
WALL_STRIPE = "#FFDDB0"
PANEL = "#F6C27F"
PANEL_DEEP = "#E4A85E"


def window(x, y, w, h):
    defs_id = "gymWindow"
    frame = svg.rect(x, y, w, h, P.solid(P.WHITE), r=24)
    pane = svg.rect(x + 18, y + 18, w - 36, h - 36, svg.Style(fill=f"url(#{defs_id})"), r=12)
    clouds = L.cloud(x + w * 0.35, y + h * 0.4, 0.6) + L.cloud(x + w * 0.75, y + h * 0.65, 0.45)
    hills = [svg.ellipse(x + w * 0.3, y + h - 18, w * 0.45, 60, P.flat(P.GRASS)),
             svg.ellipse(x + w * 0.8, y + h - 18, w * 0.4, 44, P.flat(P.GRASS_DEEP))]
    mullions = [svg.rect(x + w / 2 - 7, y + 18, 14, h - 36, P.solid(P.WHITE, 4)),
                svg.rect(x + 18, y + h / 2 - 7, w - 36, 14, P.solid(P.WHITE, 4))]
    outline = svg.rect(x + 18, y + 18, w - 36, h - 36, P.line(5), r=12)
    sill = svg.rect(x - 20, y + h - 6, w + 40, 24, P.solid(P.WHITE), r=10)
    return [frame, pane] + clouds + hills + mullions + [outline, sill]


def wall_bars(x, top, bottom, width=170):
    posts = [svg.rect(x + dx, top, 22, bottom - top, P.solid(P.WOOD), r=8) for dx in (0, width)]
    rungs = [svg.capsule((x + 11, y), (x + width + 11, y), 14, P.solid(P.WOOD_DEEP, 5))
             for y in range(int(top) + 50, int(bottom) - 20, 62)]
    return rungs + posts


def clock(cx, cy, r):
    ticks = []
    for i in range(12):
        a = math.radians(i * 30)
        inner = r - (16 if i % 3 == 0 else 10)
        ticks.append(svg.PathBuilder().move((cx + math.cos(a) * inner, cy + math.sin(a) * inner))
                     .line((cx + math.cos(a) * (r - 4), cy + math.sin(a) * (r - 4)))
                     .shape(P.line(5 if i % 3 == 0 else 3)))
    face = F.outlined(lambda s: svg.circle(cx, cy, r, s), P.WHITE)
    rim = svg.circle(cx, cy, r + 8, P.line(10, P.RED))
    hands = [svg.PathBuilder().move((cx, cy)).line((cx, cy - r * 0.6)).shape(P.line(7)),
             svg.PathBuilder().move((cx, cy)).line((cx + r * 0.45, cy + r * 0.1))
             .shape(P.line(7)), svg.circle(cx, cy, 7, P.flat(P.RED))]
    return [rim] + face + ticks + hands


def poster(x, y, w, h, colour, emblem):
    card = F.outlined(lambda s: svg.rect(x, y, w, h, s, r=18), colour)
    pins = [svg.circle(x + dx, y + 14, 7, P.solid(P.RED, 3)) for dx in (22, w - 22)]
    return card + emblem(Pen(x + w / 2, y + h / 2 + 6, min(w, h) * 0.8, 5)) + pins


def dumbbell(cx, cy, size, colour):
    pen = Pen(cx, cy, size, 5)
    return (pen.capsule((-34, 0), (34, 0), 10, P.STEEL)
            + pen.rect(-44, -20, 18, 40, colour, r=6) + pen.rect(26, -20, 18, 40, colour, r=6))


def rack(x, floor_y):
    frame = [svg.rect(x, floor_y - 260, 24, 260, P.solid(P.STEEL_DEEP)),
             svg.rect(x + 276, floor_y - 260, 24, 260, P.solid(P.STEEL_DEEP))]
    shelves = [svg.rect(x - 10, y, 320, 18, P.solid(P.STEEL), r=6)
               for y in (floor_y - 180, floor_y - 80)]
    bells = []
    for row, y in enumerate((floor_y - 180, floor_y - 80)):
        for i, colour in enumerate((P.RED, P.SKY_DEEP, P.VIOLET) if row == 0
                                   else (P.GRASS, P.SUN, P.ORANGE)):
            bells += dumbbell(x + 62 + i * 88, y - 22, 90, colour)
    return frame + shelves + bells


def hall(w, h, floor_y, wall=WALL, stripe=WALL_STRIPE, panel=PANEL, panel_deep=PANEL_DEEP):
    """The striped wall, the panelled dado and the skirting every gym room shares, in the
    room's own colours."""
    shapes = [svg.rect(0, 0, w, h, P.flat(wall))]
    shapes += [svg.rect(x, 0, 60, 600, P.flat(stripe)) for x in range(30, w, 120)]
    shapes += [svg.rect(0, 600, w, h - 600, P.flat(panel)),
               svg.rect(0, 586, w, 26, P.solid(panel_deep)),
               svg.rect(-10, floor_y - 30, w + 20, 40, P.solid(P.WHITE))]
    shapes += [svg.rect(x, 640, 220, 90, P.line(5, panel_deep), r=14) for x in range(40, w, 280)]
    return shapes


def background():
    w, h = BACKGROUND
    defs = svg.linear_gradient("gymWindow", [(0, P.SKY), (100, P.SKY_LIGHT)])
    floor_y = 760
    shapes = hall(w, h, floor_y)
    shapes += window(560, 120, 440, 360) + window(1400, 120, 440, 360)
    shapes += wall_bars(130, 140, floor_y - 30) + clock(1200, 200, 70)
    shapes += poster(1090, 330, 220, 180, P.SKY_LIGHT,
                     lambda pen: [svg.rounded_star(pen.cx, pen.cy, pen.r(42), pen.r(20),
                                                   P.solid(P.SUN, 5))])
    shapes += poster(2000, 160, 200, 240, "#FFD6E6",
                     lambda pen: icons.barbell(Pen(pen.cx, pen.cy - pen.r(8), pen.r(90), 5)))
    shapes += rack(1960, floor_y - 30)
    shapes += [svg.ellipse(x, 40, 120, 22, P.flat(P.WHITE, 0.5)) for x in (500, 1200, 1900)]
    return svg.document(w, h, shapes, defs)


def floor():
    w, h = FLOOR
    shapes = [svg.rect(0, 0, w, h, P.flat(P.WOOD))]
    for row, y in enumerate(range(0, h, 50)):
        shapes.append(svg.rect(0, y, w, 4, P.flat(P.WOOD_DEEP, 0.6)))
        offset = 0 if row % 2 == 0 else 150
        shapes += [svg.rect(x, y, 4, 50, P.flat(P.WOOD_DEEP, 0.6))
                   for x in range(offset, w, 300)]
        shapes += [svg.rect(x + 30, y + 18, 120, 6, P.flat(P.WHITE, 0.18), r=3)
                   for x in range(offset + 60, w, 300)]
    mat = svg.rect(520, 40, w - 1040, 150, P.solid(P.TEAL), r=30)
    mat_edge = svg.rect(540, 58, w - 1080, 114, P.line(5, P.WHITE, 0.6), r=22)
    shapes += [svg.rect(0, 0, w, 10, P.flat(P.INK, 0.25)), mat, mat_edge]
    return svg.document(w, h, shapes)


def barbell():
    w, h = 420, 150
    cy = h / 2
    pen = Pen(w / 2, cy, 100, P.LINE_WORLD)
    shapes = pen.capsule((-196, 0), (196, 0), 16, P.STEEL)
    shapes += [svg.rect(w / 2 - 70, cy - 5, 140, 10, P.flat(P.STEEL_DEEP, 0.5), r=4)]
    for side in (-1, 1):
        shapes += pen.rect(side * 150 - 24, -64, 48, 128, P.RED, r=14)
        shapes += [svg.rect(w / 2 + side * 150 - 14, cy - 52, 10, 60, P.flat(P.WHITE, 0.45),
                            r=5)]
        shapes += pen.rect(side * 112 - 14, -44, 28, 88, P.SKY_DEEP, r=10)
        shapes += pen.rect(side * 88 - 8, -18, 16, 36, P.STEEL_DEEP, r=5)
    return svg.document(w, h, shapes)


def bound(direction):
    """A cone with a flag on a pole, the flag pointing back into the playing area."""
    w, h = BOUND_SIZE
    cx, ground = w / 2, h - BOUND_GROUND
    pole = svg.rect(cx - 6, 30, 12, ground - 90, P.solid(P.WHITE, 5), r=6)
    flag_dir = 1 if direction == "left" else -1
    flag = svg.rounded_polygon([(cx, 36), (cx + flag_dir * 62, 62), (cx, 92)],
                               P.solid(P.RED, P.LINE_WORLD), 0.12)
    base = svg.rect(cx - 62, ground - 22, 124, 22, P.solid(P.ORANGE), r=8)
    cone = svg.rounded_polygon([(cx - 16, ground - 130), (cx + 16, ground - 130),
                                (cx + 48, ground - 18), (cx - 48, ground - 18)],
                               P.flat(P.ORANGE), 0.1)
    stripes = [svg.polygon([(cx - 24, ground - 100), (cx + 24, ground - 100),
                            (cx + 30, ground - 78), (cx - 30, ground - 78)], P.flat(P.WHITE)),
               svg.polygon([(cx - 35, ground - 60), (cx + 35, ground - 60),
                            (cx + 41, ground - 38), (cx - 41, ground - 38)], P.flat(P.WHITE))]
    knob = svg.circle(cx, 28, 10, P.solid(P.SUN))
    outline = svg.rounded_polygon([(cx - 16, ground - 130), (cx + 16, ground - 130),
                                   (cx + 48, ground - 18), (cx - 48, ground - 18)],
                                  P.line(P.LINE_WORLD), 0.1)
    return svg.document(w, h, [pole, flag, knob, base, cone] + stripes + [outline])


BOUND_SIZE = (140, 260)
BOUND_GROUND = 8  # pixels between the cone's foot and the canvas bottom


def sprites():
    return [("WeightLifting/background", background()), ("WeightLifting/floor", floor()),
            ("WeightLifting/barbell", barbell()), ("WeightLifting/bound_left", bound("left")),
            ("WeightLifting/bound_right", bound("right"))]


# The markers stand on the floor: their pivot is the foot of the cone.
PIVOTS = {f"WeightLifting/bound_{side}": [0.5, round(BOUND_GROUND / BOUND_SIZE[1], 4)]
          for side in ("left", "right")}
