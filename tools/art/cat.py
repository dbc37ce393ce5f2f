"""The ginger cat that strolls past the cottage, seen from the side, walking right."""

import features as F
import palette as P
import svg
from rig import Character

TAIL_BASE = (-50, -66)
NECK = (36, -74)
LEGS = {"leg_back_far": -24, "leg_front_far": 20, "leg_back": -36, "leg_front": 30}
LEG_TOP = -48


def leg(x, far):
    colour = P.CAT_STRIPE if far else P.CAT
    paw = F.outlined(lambda s: svg.ellipse(x + 5, -8, 12, 7, s), P.CAT_LIGHT, width=5)
    return F.limb((x, LEG_TOP), (x + 1, -14), 19, colour) + paw


def body():
    def shape(s):
        return svg.ellipse(-4, -58, 52, 28, s)
    tummy = svg.ellipse(2, -42, 36, 11, P.flat(P.CAT_LIGHT))
    stripes = [svg.PathBuilder().move((x - 6, -84)).quad((x, -74), (x - 2, -64))
               .shape(P.line(6, P.CAT_STRIPE)) for x in (-26, -8, 10)]
    return F.outlined(shape, P.CAT, [tummy, *stripes, F.shine(-22, -76, 14, 5, 0.4)])


def tail():
    points = [TAIL_BASE, (-76, -78), (-86, -108), (-74, -132)]
    path = svg.smooth_path(points, closed=False)
    return [path.shape(P.line(24)), svg.smooth_path(points, closed=False).shape(P.line(13, P.CAT)),
            svg.circle(-74, -132, 6.5, P.flat(P.CAT_LIGHT))]


def ear(tip, base_left, base_right):
    inner_tip = (tip[0] * 0.8 + (base_left[0] + base_right[0]) * 0.1,
                 tip[1] * 0.8 + (base_left[1] + base_right[1]) * 0.1)
    inner = svg.rounded_polygon([inner_tip, (base_left[0] + 5, base_left[1]),
                                 (base_right[0] - 5, base_right[1])], P.flat(P.PINK), 0.25)
    return F.outlined(lambda s: svg.rounded_polygon([tip, base_left, base_right], s, 0.2),
                      P.CAT, [inner])


def head():
    cx, cy = 56, -92
    face = F.outlined(lambda s: svg.ellipse(cx, cy, 32, 28, s), P.CAT,
                      [svg.ellipse(cx + 6, cy + 14, 18, 10, P.flat(P.CAT_LIGHT)),
                       F.shine(cx - 14, cy - 14, 8, 5, 0.45)])
    stripes = [svg.PathBuilder().move((cx + dx, cy - 27)).line((cx + dx * 0.8, cy - 17))
               .shape(P.line(5, P.CAT_STRIPE)) for dx in (-6, 2, 10)]
    eyes = []
    for ex in (cx - 6, cx + 14):
        eyes += F.outlined(lambda s, ex=ex: svg.ellipse(ex, cy - 4, 6.5, 8.5, s), P.GRASS,
                           [svg.ellipse(ex + 1, cy - 3, 2.6, 6, P.flat(P.INK)),
                            svg.circle(ex - 1.5, cy - 7, 1.8, P.flat(P.WHITE))], width=4)
    nose = svg.rounded_polygon([(cx + 6, cy + 6), (cx + 14, cy + 6), (cx + 10, cy + 11)],
                               P.solid(P.PINK, 3), 0.3)
    mouth = (svg.PathBuilder().move((cx + 3, cy + 15)).quad((cx + 6, cy + 19), (cx + 10, cy + 14))
             .quad((cx + 14, cy + 19), (cx + 17, cy + 15)).shape(P.line(3.5)))
    whiskers = [svg.PathBuilder().move(start).line(end).shape(P.line(2.5))
                for start, end in (((cx + 22, cy + 10), (cx + 44, cy + 6)),
                                   ((cx + 22, cy + 14), (cx + 42, cy + 18)),
                                   ((cx - 4, cy + 10), (cx - 24, cy + 6)),
                                   ((cx - 4, cy + 14), (cx - 22, cy + 18)))]
    ears = (ear((cx - 24, cy - 44), (cx - 30, cy - 12), (cx - 4, cy - 24))
            + ear((cx + 22, cy - 46), (cx + 4, cy - 24), (cx + 30, cy - 12)))
    return ears + face + stripes + eyes + [nose, mouth] + whiskers


def cat():
    c = Character("Cat")
    c.add("tail", tail(), TAIL_BASE, 0)
    for name in ("leg_back_far", "leg_front_far"):
        c.add(name, leg(LEGS[name], far=True), (LEGS[name], LEG_TOP), 1)
    c.add("body", body(), (-4, -58), 3)
    for name in ("leg_back", "leg_front"):
        c.add(name, leg(LEGS[name], far=False), (LEGS[name], LEG_TOP), 4)
    c.add("head", head(), NECK, 6)
    return c
