"""The bonus gym: a big lilac hall with its parquet and the seven machines Flumo works on.

Every machine is drawn front on, behind Flumo (he faces the viewer), at 100 px per unit.
"""

import features as F
import gym
import icons
import palette as P
import svg
from icons import Pen

BACKGROUND = gym.BACKGROUND
FLOOR = gym.FLOOR
WALL = "#EEE6FF"
WALL_STRIPE = "#E2D6FF"
PANEL = "#B9A6F2"
PANEL_DEEP = "#9C86E6"
W = P.LINE_WORLD


def pad(x, y, w, h, colour=P.RED, r=18):
    """An upholstered pad with its seam and gloss."""
    return (F.outlined(lambda s: svg.rect(x, y, w, h, s, r=r), colour)
            + [svg.rect(x + 12, y + h * 0.2, w * 0.3, h * 0.22, P.flat(P.WHITE, 0.45), r=6)])


def post(x0, y0, x1, y1, width=28, colour=P.STEEL):
    return [svg.capsule((x0, y0), (x1, y1), width, P.solid(colour, W))]


def foot(cx, y, w=120):
    return [svg.rect(cx - w / 2, y, w, 30, P.solid(P.RUBBER, W), r=12)]


def weight_stack(x, y, w, plates):
    shapes = F.outlined(lambda s: svg.rect(x, y, w, plates * 24 + 16, s, r=10), P.STEEL_DEEP)
    shapes += [svg.rect(x + 8, y + 8 + i * 24, w - 16, 18, P.solid(P.SUN if i == 0 else P.RED, 4),
                        r=5) for i in range(plates)]
    return shapes


def plate(cx, cy, r, colour):
    return (F.outlined(lambda s: svg.circle(cx, cy, r, s), colour)
            + [svg.circle(cx, cy, r * 0.3, P.solid(P.STEEL, 4)), F.shine(cx - r * 0.4, cy - r * 0.45,
                                                                          r * 0.25, r * 0.14)])


def background():
    w, h = BACKGROUND
    defs = svg.linear_gradient("gymWindow", [(0, P.SKY), (100, P.SKY_LIGHT)])
    floor_y = 760
    shapes = gym.hall(w, h, floor_y, WALL, WALL_STRIPE, PANEL, PANEL_DEEP)
    shapes += gym.window(420, 110, 380, 330) + gym.window(1600, 110, 380, 330)
    shapes += gym.clock(1200, 170, 64)
    shapes += gym.poster(880, 150, 200, 230, "#FFE27A",
                         lambda pen: icons.barbell(Pen(pen.cx, pen.cy - pen.r(8), pen.r(90), 5)))
    shapes += gym.poster(1320, 300, 170, 200, "#C8F5E6",
                         lambda pen: icons.sneaker(Pen(pen.cx, pen.cy, pen.r(100), 5)))
    shapes += gym.poster(1090, 290, 150, 170, "#FFD6E6",
                         lambda pen: [svg.rounded_star(pen.cx, pen.cy, pen.r(46), pen.r(22),
                                                       P.solid(P.SUN, 5))])
    shapes += gym.wall_bars(120, 140, floor_y - 30) + gym.wall_bars(2110, 140, floor_y - 30)
    shapes += gym.rack(2040 - 400, floor_y - 30)
    # Bunting across the top: the hall is dressed for the bonus.
    colours = (P.RED, P.SUN, P.TEAL, P.VIOLET, P.ORANGE, P.BLUE)
    for i, x in enumerate(range(40, w, 110)):
        shapes.append(svg.polygon([(x, 40), (x + 80, 40), (x + 40, 100)],
                                  P.solid(colours[i % len(colours)], 4)))
    shapes += [svg.PathBuilder().move((0, 38)).line((w, 38)).shape(P.line(4))]
    return svg.document(w, h, shapes, defs)


def floor():
    """Parquet in a herringbone of light and deep wood, with a violet mat in the middle."""
    w, h = FLOOR
    shapes = [svg.rect(0, 0, w, h, P.flat(P.WOOD))]
    for row, y in enumerate(range(0, h, 60)):
        shapes.append(svg.rect(0, y, w, 4, P.flat(P.WOOD_DEEP, 0.6)))
        offset = 0 if row % 2 == 0 else 120
        shapes += [svg.rect(x, y, 4, 60, P.flat(P.WOOD_DEEP, 0.6)) for x in range(offset, w, 240)]
    mat = svg.rect(640, 36, w - 1280, 170, P.solid(P.VIOLET), r=30)
    mat_edge = svg.rect(660, 54, w - 1320, 134, P.line(5, P.WHITE, 0.6), r=22)
    shapes += [svg.rect(0, 0, w, 10, P.flat(P.INK, 0.25)), mat, mat_edge]
    return svg.document(w, h, shapes)


LEGS_SPLIT = (460, 100)


def legs_split():
    """A low base with a rail and two foot plates that slide apart."""
    w, h = LEGS_SPLIT
    shapes = foot(70, 64, 100) + foot(w - 70, 64, 100)
    shapes += F.outlined(lambda s: svg.rect(20, 40, w - 40, 32, s, r=16), P.BLUE)
    shapes += [svg.rect(40, 48, w - 80, 8, P.flat(P.WHITE, 0.35), r=4)]
    for cx in (w / 2 - 80, w / 2 + 80):
        shapes += F.outlined(lambda s, cx=cx: svg.rect(cx - 62, 16, 124, 34, s, r=14), P.SUN)
        shapes += [svg.rect(cx - 44, 24, 88, 6, P.flat(P.WHITE, 0.5), r=3)]
    return svg.document(w, h, shapes)


RUNNING_BIKE = (400, 300)


def running_bike():
    """An exercise bike from the front: base, flywheel between the legs, pedals and handlebars."""
    w, h = RUNNING_BIKE
    cx = w / 2
    shapes = [svg.rect(30, h - 40, w - 60, 34, P.solid(P.RUBBER, W), r=16)]
    shapes += post(cx, h - 30, cx, 120, 40, P.STEEL_DEEP)
    shapes += plate(cx, 200, 62, P.RED)
    # Handlebars at the sides, at Flumo's hands.
    for side in (-1, 1):
        x = cx + side * 150
        shapes += post(cx + side * 30, 150, x, 60, 22)
        shapes += [svg.capsule((x, 60), (x, 24), 30, P.solid(P.VIOLET, W))]
        shapes += [svg.rect(cx + side * 92 - 30, 226, 60, 18, P.solid(P.RUBBER, W), r=8)]
        shapes += post(cx, 210, cx + side * 92, 235, 12, P.STEEL)
    shapes += F.outlined(lambda s: svg.ellipse(cx, 112, 80, 26, s), P.RUBBER)
    return svg.document(w, h, shapes)


PRESS_LEGS = (380, 440)


def press_legs():
    """A leg-raise tower: two uprights, a high grip bar and a back pad."""
    w, h = PRESS_LEGS
    shapes = foot(60, h - 36) + foot(w - 60, h - 36)
    for x in (50, w - 50):
        shapes += F.outlined(lambda s, x=x: svg.rect(x - 18, 40, 36, h - 70, s, r=14), P.STEEL_DEEP)
    shapes += post(30, 54, w - 30, 54, 30)
    for x in (70, w - 70):
        shapes += [svg.capsule((x, 44), (x, 66), 34, P.solid(P.RED, W))]
    shapes += pad(w / 2 - 90, 130, 180, 200, P.BLUE, r=40)
    return svg.document(w, h, shapes)


PRESS_LIE_DOWN = (400, 90)


def press_lie_down():
    """A sit-up bench: a long pad on two legs, a foot roller at its left end."""
    w, h = PRESS_LIE_DOWN
    shapes = foot(70, h - 30, 90) + foot(w - 70, h - 30, 90)
    shapes += post(70, 40, 70, h - 20, 24, P.STEEL_DEEP) + post(w - 70, 40, w - 70, h - 20, 24,
                                                                  P.STEEL_DEEP)
    shapes += pad(40, 8, w - 60, 40, P.TEAL)
    shapes += F.outlined(lambda s: svg.circle(30, 30, 24, s), P.RED)
    return svg.document(w, h, shapes)


BICEPS = (440, 440)


def biceps():
    """A cable tower: two weight stacks with their pulleys and a crossbar over the top."""
    w, h = BICEPS
    shapes = foot(60, h - 36) + foot(w - 60, h - 36)
    for x in (20, w - 90):
        shapes += F.outlined(lambda s, x=x: svg.rect(x, 30, 70, h - 60, s, r=16), P.STEEL)
        shapes += weight_stack(x + 6, h - 210, 58, 7)
        shapes += plate(x + 35, 70, 22, P.SUN)
    shapes += post(40, 40, w - 40, 40, 26, P.STEEL_DEEP)
    shapes += [svg.PathBuilder().move((55, 90)).line((150, 250)).shape(P.line(5)),
               svg.PathBuilder().move((w - 55, 90)).line((w - 150, 250)).shape(P.line(5))]
    return svg.document(w, h, shapes)


LEG_PRESS = (440, 320)


def leg_press():
    """A seated leg press: the seat and back pad, the foot plate and the weight plates at the
    sides."""
    w, h = LEG_PRESS
    cx = w / 2
    shapes = [svg.rect(20, h - 40, w - 40, 34, P.solid(P.RUBBER, W), r=16)]
    shapes += post(40, h - 30, 40, 60, 26, P.STEEL_DEEP) + post(w - 40, h - 30, w - 40, 60, 26,
                                                                  P.STEEL_DEEP)
    shapes += plate(44, 150, 44, P.BLUE) + plate(w - 44, 150, 44, P.BLUE)
    shapes += pad(cx - 100, 20, 200, 190, P.ORANGE, r=40)
    shapes += pad(cx - 130, 200, 260, 40, P.ORANGE)
    shapes += F.outlined(lambda s: svg.rect(cx - 110, h - 70, 220, 26, s, r=10), P.STEEL)
    return svg.document(w, h, shapes)


RUN_DEVICE = (420, 330)


def run_device():
    """A treadmill from the front: the deck under the feet, rails at the sides, the console on
    top."""
    w, h = RUN_DEVICE
    shapes = [svg.rect(20, h - 60, w - 40, 50, P.solid(P.BLUE, W), r=20),
              svg.rect(60, h - 72, w - 120, 20, P.solid(P.RUBBER, W), r=8)]
    for x in (40, w - 40):
        shapes += post(x, h - 50, x, 80, 26, P.STEEL_DEEP)
        shapes += post(x, 150, x + (30 if x < w / 2 else -30), 150, 22)
    shapes += F.outlined(lambda s: svg.rect(w / 2 - 150, 20, 300, 80, s, r=26), P.VIOLET)
    shapes += [svg.rect(w / 2 - 90, 36, 180, 48, P.solid(P.SKY_LIGHT, 4), r=10),
               svg.rect(w / 2 - 70, 48, 60, 8, P.flat(P.GRASS_DEEP), r=4),
               svg.rect(w / 2 - 70, 64, 100, 8, P.flat(P.GRASS_DEEP), r=4)]
    shapes += post(40, 80, w / 2 - 150, 60, 22) + post(w - 40, 80, w / 2 + 150, 60, 22)
    return svg.document(w, h, shapes)


def sprites():
    return [("BonusGame/background", background()), ("BonusGame/floor", floor()),
            ("BonusGame/legs_split", legs_split()), ("BonusGame/running_bike", running_bike()),
            ("BonusGame/press_legs", press_legs()), ("BonusGame/press_lie_down", press_lie_down()),
            ("BonusGame/biceps", biceps()), ("BonusGame/leg_press", leg_press()),
            ("BonusGame/run_device", run_device())]
