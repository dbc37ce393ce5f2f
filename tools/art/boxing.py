"""Kick-boxing gym: the wall with the ring's ropes, the ring floor, the punching bag on its
stand, and the conveyor with its target ring that the attack icons slide along.

World pixels, 100 per unit. The bag's pivot is its hook, so it swings from there; the stand's
arm holds the hook at 1.3 units above the middle of the screen.
"""

import features as F
import gym
import icons
import palette as P
import svg
from icons import Pen

BACKGROUND = (2400, 1000)
FLOOR = (2400, 300)
WALL = "#DCD6FF"
WALL_STRIPE = "#D0C8FF"
PANEL = "#8F7FE0"
PANEL_DEEP = "#7361C9"
MAT = P.BLUE
MAT_DEEP = P.BLUE_DEEP
FLOOR_TOP = 760  # the floor sprite's top edge, y -2.4
ROPES = ((450, P.RED), (525, P.WHITE), (600, P.BLUE))
POSTS = (400, 2000)

# The bag: hook at the top, then the straps, then the body (1.0 to 3.8 units below the hook).
BAG_SIZE = (170, 396)
BAG_HOOK = 12
BAG_TOP = BAG_HOOK + 100
BAG_BOTTOM = BAG_HOOK + 380
BAG_HALF = 75

# The stand beside the bag: its arm over the hook, its post to the right, its feet on the floor.
STAND_SIZE = (260, 466)
STAND_HOOK = (30, 16)  # the hook's point in the stand's canvas
STAND_POST_X = 225

CONVEYOR = (1100, 100)
TARGET = (170, 170)


def rope_post(x):
    post = F.outlined(lambda s: svg.rect(x - 22, 400, 44, FLOOR_TOP - 400 + 10, s, r=12),
                      P.STEEL, [svg.rect(x - 12, 410, 10, FLOOR_TOP - 430, P.flat(P.WHITE, 0.6),
                                         r=5)])
    pads = []
    for y, colour in ROPES:
        pads += F.outlined(lambda s, y=y: svg.rect(x - 30, y - 22, 60, 44, s, r=14), colour)
    return post + pads


def spotlight(cx):
    cord = svg.rect(cx - 4, 0, 8, 60, P.flat(P.INK, 0.7))
    lamp = F.outlined(lambda s: svg.PathBuilder().move((cx - 50, 110)).line((cx - 26, 60))
                      .line((cx + 26, 60)).line((cx + 50, 110)).close().shape(s), P.RUBBER)
    glow = svg.ellipse(cx, 112, 46, 10, P.flat(P.SUN))
    beam = svg.polygon([(cx - 46, 116), (cx + 46, 116), (cx + 170, 740), (cx - 170, 740)],
                       P.flat(P.WHITE, 0.13))
    return [beam, cord] + lamp + [glow]


def glove_poster(x, y):
    return gym.poster(x, y, 200, 200, "#FFE1CC",
                      lambda pen: icons.glove(Pen(pen.cx, pen.cy, pen.r(110), 5), P.RED))


def kick_poster(x, y):
    return gym.poster(x, y, 200, 200, P.SKY_LIGHT,
                      lambda pen: icons.kick(Pen(pen.cx, pen.cy, pen.r(110), 5)))


def background():
    w, h = BACKGROUND
    shapes = [svg.rect(0, 0, w, h, P.flat(WALL))]
    shapes += [svg.rect(x, 0, 60, 620, P.flat(WALL_STRIPE)) for x in range(30, w, 120)]
    shapes += [svg.rect(0, 620, w, h - 620, P.flat(PANEL)),
               svg.rect(0, 606, w, 26, P.solid(PANEL_DEEP)),
               svg.rect(-10, FLOOR_TOP - 30, w + 20, 40, P.solid(P.WHITE))]
    shapes += [svg.rect(x, 650, 220, 66, P.line(5, PANEL_DEEP), r=14) for x in range(40, w, 280)]
    shapes += glove_poster(520, 250) + kick_poster(1680, 250)
    for cx in (760, 1200, 1640):
        shapes += spotlight(cx)
    for y, colour in ROPES:
        shapes.append(svg.capsule((POSTS[0], y), (POSTS[1], y), 16, P.solid(colour, 5)))
    for x in POSTS:
        shapes += rope_post(x)
    shapes += [svg.rounded_star(x, 200, 22, 10, P.solid(P.SUN, 4)) for x in (1000, 1400)]
    return svg.document(w, h, shapes)


def floor():
    """The ring's canvas with its apron: a blue mat edged in white over a wooden base."""
    w, h = FLOOR
    shapes = [svg.rect(0, 0, w, h, P.flat(P.WOOD))]
    shapes += [svg.rect(x, 0, 4, h, P.flat(P.WOOD_DEEP, 0.6)) for x in range(150, w, 300)]
    mat = svg.rect(260, 0, w - 520, 200, P.solid(MAT), r=20)
    edge = svg.rect(260, 170, w - 520, 34, P.solid(P.WHITE), r=14)
    shade = svg.rect(280, 0, w - 560, 30, P.flat(MAT_DEEP, 0.7))
    stripes = [svg.rect(x, 60, 140, 8, P.flat(P.WHITE, 0.15), r=4) for x in range(340, w - 400, 330)]
    return svg.document(w, h, shapes + [svg.rect(0, 0, w, 10, P.flat(P.INK, 0.25)), mat, shade]
                        + stripes + [edge])


def bag():
    w, _ = BAG_SIZE
    cx = w / 2
    ring = svg.circle(cx, BAG_HOOK, 9, P.line(6, P.STEEL_DEEP))
    straps = [svg.PathBuilder().move((cx, BAG_HOOK + 8)).line((cx + dx, BAG_TOP + 6))
              .shape(P.line(7, P.STEEL_DEEP)) for dx in (-BAG_HALF + 14, 0, BAG_HALF - 14)]
    body_h = BAG_BOTTOM - BAG_TOP

    def body(s):
        return svg.rect(cx - BAG_HALF, BAG_TOP, 2 * BAG_HALF, body_h, s, r=40)

    inner = [svg.rect(cx + 18, BAG_TOP + 20, 44, body_h - 40, P.flat(P.RED_DEEP, 0.55), r=20),
             svg.rect(cx - BAG_HALF + 4, BAG_TOP + 70, 2 * BAG_HALF - 8, 22, P.flat(P.WHITE)),
             svg.rect(cx - BAG_HALF + 4, BAG_BOTTOM - 92, 2 * BAG_HALF - 8, 22, P.flat(P.WHITE)),
             svg.rect(cx - BAG_HALF + 18, BAG_TOP + 24, 14, body_h - 60, P.flat(P.WHITE, 0.45),
                      r=7)]
    cap = F.outlined(lambda s: svg.rect(cx - BAG_HALF + 6, BAG_TOP - 8, 2 * BAG_HALF - 12, 26, s,
                                        r=12), P.RED_DEEP)
    emblem = svg.rounded_star(cx, BAG_TOP + body_h / 2, 30, 14, P.solid(P.SUN, 5))
    return svg.document(w, BAG_SIZE[1], straps + [ring] + F.outlined(body, P.RED, inner) + cap
                        + [emblem])


def bag_stand():
    w, h = STAND_SIZE
    hx, hy = STAND_HOOK
    arm = F.outlined(lambda s: svg.rect(hx - 24, hy - 10, STAND_POST_X - hx + 44, 26, s, r=12),
                     P.STEEL_DEEP)
    post = F.outlined(lambda s: svg.rect(STAND_POST_X - 16, hy - 10, 32, h - hy - 10, s, r=12),
                      P.STEEL_DEEP, [svg.rect(STAND_POST_X - 8, hy + 20, 8, h - hy - 70,
                                              P.flat(P.WHITE, 0.4), r=4)])
    brace = svg.capsule((STAND_POST_X - 10, hy + 110), (STAND_POST_X - 110, hy + 8), 14,
                        P.solid(P.STEEL, 5))
    feet = F.outlined(lambda s: svg.rect(STAND_POST_X - 70, h - 30, 110, 26, s, r=12), P.RUBBER)
    bolt = svg.circle(hx, hy + 3, 8, P.solid(P.SUN, 4))
    return svg.document(w, h, [brace] + post + arm + feet + [bolt])


def conveyor():
    """A rubber belt on rollers, running to the right end where the target ring sits."""
    w, h = CONVEYOR
    frame = F.outlined(lambda s: svg.rect(6, 18, w - 12, h - 36, s, r=(h - 36) / 2), P.STEEL_DEEP)
    belt = svg.rect(22, 30, w - 44, h - 60, P.flat(P.RUBBER), r=(h - 60) / 2)
    treads = [svg.rect(x, 34, 8, h - 68, P.flat(P.WHITE, 0.18), r=4) for x in range(60, w - 40, 44)]
    rollers = []
    for x in range(60, w - 20, 160):
        rollers += F.outlined(lambda s, x=x: svg.circle(x, h / 2, 12, s), P.STEEL, width=4)
    gloss = svg.rect(40, 34, w - 80, 6, P.flat(P.WHITE, 0.3), r=3)
    return svg.document(w, h, frame + [belt] + treads + rollers + [gloss])


def target():
    """The place over the bag where the leading icon stops: a sunny ring with four notches."""
    w, h = TARGET
    cx, cy = w / 2, h / 2
    halo = svg.circle(cx, cy, 74, P.flat(P.SUN, 0.35))
    ring = svg.circle(cx, cy, 70, P.line(12, P.SUN))
    rims = [svg.circle(cx, cy, 77, P.line(4)), svg.circle(cx, cy, 63, P.line(4))]
    notches = []
    for dx, dy in ((0, -1), (1, 0), (0, 1), (-1, 0)):
        notches.append(svg.PathBuilder().move((cx + dx * 62, cy + dy * 62))
                       .line((cx + dx * 80, cy + dy * 80)).shape(P.line(8)))
    return svg.document(w, h, [halo, ring] + rims + notches)


def sprites():
    return [("KickBoxing/background", background()), ("KickBoxing/floor", floor()),
            ("KickBoxing/bag", bag()), ("KickBoxing/bag_stand", bag_stand()),
            ("KickBoxing/conveyor", conveyor()), ("KickBoxing/target", target())]


# The bag swings from its hook; the stand's pivot is the hook it holds.
PIVOTS = {
    "KickBoxing/bag": [0.5, round(1 - BAG_HOOK / BAG_SIZE[1], 4)],
    "KickBoxing/bag_stand": [round(STAND_HOOK[0] / STAND_SIZE[0], 4),
                             round(1 - STAND_HOOK[1] / STAND_SIZE[1], 4)],
}
