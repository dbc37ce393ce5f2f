"""The running gym: the room, its rubber floor, the treadmill and the marks on its belt."""

import features as F
import gym
import icons
import palette as P
import svg
from icons import Pen

BACKGROUND = gym.BACKGROUND
FLOOR = gym.FLOOR
WALL = "#DDF3FF"
WALL_STRIPE = "#CDEBFB"
PANEL = "#9FD8C9"
PANEL_DEEP = "#6FBFAE"
TILE = "#5E5B78"
TILE_LIGHT = "#6C6987"

TREADMILL = (1060, 300)
# On the treadmill's canvas: the belt's top and its two rollers.
BELT_TOP = 210
ROLLERS = (45, 905)
BELT_MARK = (36, 8)


def mirror(x, y, w, h):
    frame = F.outlined(lambda s: svg.rect(x, y, w, h, s, r=20), P.WOOD)
    glass = svg.rect(x + 16, y + 16, w - 32, h - 32, P.solid(P.SKY_LIGHT, 4), r=12)
    glints = [svg.capsule((x + 40, y + h * 0.35), (x + 90, y + h * 0.2), 10, P.flat(P.WHITE, 0.8)),
              svg.capsule((x + 50, y + h * 0.55), (x + 130, y + h * 0.3), 8, P.flat(P.WHITE, 0.6))]
    return frame + [glass] + glints


def background():
    w, h = BACKGROUND
    defs = svg.linear_gradient("gymWindow", [(0, P.SKY), (100, P.SKY_LIGHT)])
    floor_y = 760
    shapes = gym.hall(w, h, floor_y, WALL, WALL_STRIPE, PANEL, PANEL_DEEP)
    shapes += gym.window(150, 120, 400, 340) + mirror(900, 130, 620, 380)
    shapes += gym.window(1850, 120, 400, 340) + gym.clock(1650, 190, 64)
    shapes += gym.poster(640, 170, 190, 230, "#FFE27A",
                         lambda pen: icons.sneaker(Pen(pen.cx, pen.cy, pen.r(110), 5)))
    shapes += gym.poster(1580, 300, 150, 180, "#FFD6E6",
                         lambda pen: [svg.rounded_star(pen.cx, pen.cy, pen.r(46), pen.r(22),
                                                       P.solid(P.SUN, 5))])
    shapes += gym.wall_bars(2290, 140, floor_y - 30, width=80)
    shapes += [svg.ellipse(x, 40, 120, 22, P.flat(P.WHITE, 0.5)) for x in (400, 1200, 2000)]
    return svg.document(w, h, shapes, defs)


def floor():
    """Rubber gym tiles, a little lighter at every other one."""
    w, h = FLOOR
    shapes = [svg.rect(0, 0, w, h, P.flat(TILE))]
    for row, y in enumerate(range(0, h, 100)):
        for col, x in enumerate(range(0, w, 200)):
            if (row + col) % 2 == 0:
                shapes.append(svg.rect(x + 4, y + 4, 192, 92, P.flat(TILE_LIGHT), r=10))
            shapes.append(svg.circle(x + 100, y + 50, 5, P.flat(P.INK, 0.25)))
    shapes += [svg.rect(0, 0, w, 10, P.flat(P.INK, 0.25))]
    return svg.document(w, h, shapes)


def treadmill():
    w, h = TREADMILL
    rear, front = ROLLERS
    top = BELT_TOP
    shapes = []
    # Feet on the floor, under the rear roller and the motor.
    shapes += [svg.rect(30, 262, 110, 34, P.solid(P.RUBBER), r=12),
               svg.rect(800, 262, 230, 34, P.solid(P.RUBBER), r=12)]
    # The upright and the handrail reaching back over the belt, behind the runner.
    shapes += [svg.capsule((985, 190), (945, 60), 34, P.solid(P.STEEL_DEEP)),
               svg.capsule((945, 70), (640, 100), 22, P.solid(P.STEEL)),
               svg.capsule((640, 100), (640, 150), 18, P.solid(P.STEEL))]
    # The deck: side panel, belt on top, rollers at its ends.
    shapes += F.outlined(lambda s: svg.rect(15, top + 12, front - 5, 42, s, r=21), P.BLUE)
    shapes += [svg.rect(40, top + 24, front - 80, 8, P.flat(P.WHITE, 0.35), r=4)]
    shapes += [svg.rect(rear - 10, top, front - rear + 20, 18, P.solid(P.RUBBER), r=9)]
    for x in ROLLERS:
        shapes += F.outlined(lambda s, x=x: svg.circle(x, top + 20, 24, s), P.STEEL)
        shapes += [svg.circle(x, top + 20, 8, P.solid(P.STEEL_DEEP, 4))]
    # The motor hood at the front.
    shapes += F.outlined(lambda s: svg.rect(850, top - 50, 195, 100, s, r=30), P.VIOLET)
    shapes += [F.shine(890, top - 28, 26, 10)]
    # The console: a screen and three buttons.
    shapes += F.outlined(lambda s: svg.rect(830, 6, 220, 74, s, r=24), P.VIOLET)
    shapes += [svg.rect(856, 20, 110, 44, P.solid(P.SKY_LIGHT, 4), r=10),
               svg.rect(870, 30, 40, 8, P.flat(P.GRASS_DEEP), r=4),
               svg.rect(870, 46, 70, 8, P.flat(P.GRASS_DEEP), r=4)]
    shapes += [svg.circle(x, 42, 11, P.solid(colour, 4))
               for x, colour in ((990, P.RED), (1024, P.SUN))]
    shapes += [F.shine(852, 16, 14, 6)]
    return svg.document(w, h, shapes)


def belt_mark():
    w, h = BELT_MARK
    return svg.document(w, h, [svg.rect(0, 0, w, h, P.flat(P.STEEL_DEEP), r=h / 2)])


def sprites():
    return [("Running/background", background()), ("Running/floor", floor()),
            ("Running/treadmill", treadmill()), ("Running/belt_mark", belt_mark())]
