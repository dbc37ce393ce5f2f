"""The eleven level badges of the map, one small illustration per level, in strip order."""

import icons
import palette as P
import svg
from icons import Pen

SIZE = 220
LINE = P.LINE_WORLD


def bus(pen):
    body = pen.rect(-46, -30, 92, 54, P.SUN, r=14)
    roof = pen.rect(-40, -38, 70, 10, P.ORANGE, r=5)
    windows = []
    for x in (-38, -16, 6):
        windows += pen.rect(x, -22, 18, 18, P.SKY_LIGHT, r=5)
    door = pen.rect(28, -22, 14, 38, P.SKY_LIGHT, r=4)
    stripe = [svg.rect(*pen.p(-45, 6), pen.r(90), pen.r(6), P.flat(P.RED))]
    wheels = []
    for x in (-26, 26):
        wheels += pen.circle(x, 26, 11, P.RUBBER) + pen.circle(x, 26, 4.5, P.STEEL)
    light = pen.circle(42, 14, 4, P.WHITE)
    return roof + body + stripe + windows + door + light + wheels


def treadmill(pen):
    post = pen.capsule((30, 22), (38, -34), 8, P.STEEL_DEEP)
    handle = pen.capsule((8, -32), (44, -32), 8, P.STEEL)
    console = pen.rect(30, -46, 22, 14, P.SKY_DEEP, r=4)
    belt = pen.rect(-46, 16, 86, 18, P.RUBBER, r=9)
    rollers = pen.circle(-37, 25, 5, P.STEEL) + pen.circle(31, 25, 5, P.STEEL)
    shoe = icons.sneaker(Pen(*pen.p(-10, 2), pen.r(56), pen.width))
    lines = [pen.stroke([(-44, -10 + i * 8), (-30, -10 + i * 8)], P.WHITE, pen.width * 1.4)
             for i in range(2)]
    return post + handle + console + belt + rollers + lines + shoe


def rope(pen):
    points = [(-30, -20), (-36, 10), (-22, 34), (0, 42), (22, 34), (36, 10), (30, -20)]
    shapes = [pen.stroke(points, P.INK, pen.width * 2.8, smooth=True),
              pen.stroke(points, P.PINK, pen.width * 1.2, smooth=True)]
    for side in (-1, 1):
        shapes += pen.capsule((side * 30, -22), (side * 30, -46), 14, P.VIOLET)
    shapes += [svg.rounded_star(*pen.p(0, -8), pen.r(14), pen.r(7), P.solid(P.SUN, pen.width))]
    return shapes


def bike(pen):
    base = pen.rect(-40, 30, 80, 12, P.STEEL_DEEP, r=6)
    frame = (pen.capsule((-20, 30), (-14, -10), 9, P.RED)
             + pen.capsule((-14, -10), (24, 8), 9, P.RED)
             + pen.capsule((24, 8), (30, -26), 8, P.RED))
    wheel = pen.circle(18, 14, 18, P.RUBBER) + pen.circle(18, 14, 8, P.STEEL)
    seat = pen.rect(-28, -20, 28, 10, P.RUBBER, r=5)
    bars = pen.capsule((22, -30), (40, -34), 8, P.STEEL)
    pedal = pen.capsule((-2, 12), (8, 24), 6, P.STEEL) + pen.rect(2, 20, 14, 7, P.RUBBER, r=3)
    return base + wheel + frame + pedal + seat + bars


def weights(pen):
    return icons.barbell(Pen(*pen.p(0, -4), pen.r(100), pen.width), y=0)


def boxing(pen):
    chain = pen.stroke([(-8, -48), (-8, -34)], P.STEEL_DEEP, pen.width * 1.3)
    bag = pen.rect(-28, -36, 40, 76, P.RED, r=18)
    bands = [svg.rect(*pen.p(-27, -20), pen.r(38), pen.r(6), P.flat(P.WHITE, 0.9)),
             svg.rect(*pen.p(-27, 22), pen.r(38), pen.r(6), P.flat(P.WHITE, 0.9))]
    shine = svg.rect(*pen.p(-20, -28), pen.r(6), pen.r(44), P.flat(P.WHITE, 0.45), r=pen.r(3))
    glove = icons.glove(Pen(*pen.p(26, 16), pen.r(46), pen.width), P.SKY_DEEP)
    return [chain] + bag + bands + [shine] + glove


def horizontal_bar(pen):
    posts = pen.rect(-42, -36, 10, 80, P.STEEL_DEEP, r=4) + pen.rect(32, -36, 10, 80,
                                                                     P.STEEL_DEEP, r=4)
    bar = pen.capsule((-40, -32), (40, -32), 8, P.STEEL)
    hands = pen.circle(-12, -32, 8, P.FLUMO) + pen.circle(12, -32, 8, P.FLUMO)
    ground = pen.rect(-50, 40, 100, 8, P.GRASS_DEEP, r=4)
    arrow = icons.arrow_shape(pen, P.SUN, length=40, shaft=14, head=32, head_length=18,
                              angle=-90, centre=(0, 6))
    return posts + ground + bar + hands + arrow


def tires(pen):
    shapes = []
    for x, y in ((30, -10), (0, 8), (-30, 26)):  # far to near
        shapes += icons.tire(pen, x, y, 0.85)
    return shapes


def hurdle(pen):
    legs = pen.rect(-36, -10, 8, 46, P.WHITE, r=3) + pen.rect(28, -10, 8, 46, P.WHITE, r=3)
    feet = pen.rect(-44, 34, 24, 8, P.STEEL_DEEP, r=4) + pen.rect(20, 34, 24, 8,
                                                                   P.STEEL_DEEP, r=4)
    board = pen.rect(-42, -24, 84, 20, P.WHITE, r=6)
    stripes = [svg.rect(*pen.p(x, -23), pen.r(12), pen.r(18), P.flat(P.RED))
               for x in (-30, -6, 18)]
    outline = [svg.rect(*pen.p(-42, -24), pen.r(84), pen.r(20), pen.line(), r=pen.r(6))]
    cone = pen.poly([(40, 4), (46, 4), (54, 36), (32, 36)], P.ORANGE, 0.15)
    return legs + feet + board + stripes + outline + cone


def bonus(pen):
    burst = pen.poly(icons.burst_points(0, 0, 48, 36, 12), P.SUN, 0.2)
    dumbbell = (pen.capsule((-26, 0), (26, 0), 9, P.STEEL)
                + pen.rect(-36, -16, 14, 32, P.VIOLET, r=5)
                + pen.rect(22, -16, 14, 32, P.VIOLET, r=5))
    return burst + dumbbell + [svg.rounded_star(*pen.p(30, -34), pen.r(12), pen.r(6),
                                                P.solid(P.WHITE, pen.width))]


def album(pen):
    book = pen.rect(-44, -30, 88, 64, P.VIOLET, r=10)
    spine = [svg.rect(*pen.p(-2, -30), pen.r(4), pen.r(64), P.flat(P.VIOLET_DEEP))]
    photo = [svg.Group(pen.rect(-34, -26, 30, 34, P.WHITE, r=3)
                       + pen.rect(-31, -23, 24, 22, P.SKY, r=2)
                       + pen.circle(-19, -14, 5, P.SUN), rotate=-8, pivot=pen.p(-19, -9))]
    heart = pen.smooth([(22, -6), (30, -20), (40, -14), (38, -2), (22, 14), (6, -2), (4, -14),
                        (14, -20)], P.RED)
    return book + spine + photo + heart


LEVELS = [
    ("first_cut_scene", bus, P.SKY_LIGHT),
    ("running", treadmill, "#C9F2B5"),
    ("jump_rope", rope, "#FFE0EC"),
    ("exercise_bike", bike, "#FFF0B8"),
    ("weight_lifting", weights, "#E2DAFF"),
    ("kick_boxing", boxing, "#FFE1CC"),
    ("horizontal_bar", horizontal_bar, "#D4F1FF"),
    ("tire_running", tires, "#E9F7C9"),
    ("obstacle_running", hurdle, "#FFE3E3"),
    ("bonus_gym", bonus, "#FFD6F0"),
    ("second_cut_scene", album, "#FFF3C4"),
]


def badge(draw, backdrop):
    c = SIZE / 2
    disc = [svg.circle(c, c, c - LINE, P.solid(backdrop, LINE)),
            svg.ellipse(c, c + 60, 74, 20, P.flat(P.WHITE, 0.6)),
            svg.ellipse(c - 40, c - 62, 26, 12, P.flat(P.WHITE, 0.7))]
    return svg.document(SIZE, SIZE, disc + draw(Pen(c, c + 4, 170, LINE)))


def sprites():
    return [(f"Map/icon_{i:02d}_{name}", badge(draw, backdrop))
            for i, (name, draw, backdrop) in enumerate(LEVELS)]
