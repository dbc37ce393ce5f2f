"""Pictograms for buttons and badges, drawn in a 100-unit design box around a centre.

A Pen maps design units to canvas pixels but keeps line widths in canvas pixels, so an
icon drawn at any size keeps the set's outline weight.
"""

import math

import features as F
import palette as P
import svg


class Pen:
    def __init__(self, cx, cy, size, width=P.LINE_UI, mirror=False):
        self.cx, self.cy, self.k, self.width = cx, cy, size / 100.0, width
        self.sx = -1 if mirror else 1

    def p(self, x, y):
        return (self.cx + self.sx * x * self.k, self.cy + y * self.k)

    def r(self, v):
        return v * self.k

    def pts(self, points):
        return [self.p(x, y) for x, y in points]

    def line(self, colour=P.INK, width=None):
        return P.line(self.width if width is None else width, colour)

    def outlined(self, make, fill, inner=()):
        return F.outlined(make, fill, inner, width=self.width)

    def ellipse(self, x, y, rx, ry, fill, inner=()):
        cx, cy = self.p(x, y)
        return self.outlined(lambda s: svg.ellipse(cx, cy, self.r(rx), self.r(ry), s), fill, inner)

    def circle(self, x, y, r, fill, inner=()):
        return self.ellipse(x, y, r, r, fill, inner)

    def capsule(self, a, b, w, fill):
        return self.outlined(lambda s: svg.capsule(self.p(*a), self.p(*b), self.r(w), s), fill)

    def rect(self, x, y, w, h, fill, r=0):
        x0, y0 = self.p(x, y) if self.sx > 0 else self.p(x + w, y)
        return self.outlined(lambda s: svg.rect(x0, y0, self.r(w), self.r(h), s, self.r(r)), fill)

    def poly(self, points, fill, roundness=0.15):
        pts = self.pts(points)
        return self.outlined(lambda s: svg.rounded_polygon(pts, s, roundness), fill)

    def smooth(self, points, fill):
        pts = self.pts(points)
        return self.outlined(lambda s: svg.smooth_path(pts, closed=True).shape(s), fill)

    def stroke(self, points, colour=P.INK, width=None, smooth=False):
        pts = self.pts(points)
        if smooth:
            return svg.smooth_path(pts, closed=False).shape(self.line(colour, width))
        builder = svg.PathBuilder().move(pts[0])
        for point in pts[1:]:
            builder.line(point)
        return builder.shape(self.line(colour, width))


def arrow_shape(pen, fill, length=80, shaft=26, head=56, head_length=38, angle=0.0,
                centre=(0, 0)):
    """Fat arrow, pointing right at angle 0 (degrees, clockwise on screen)."""
    half = length / 2
    x_head = half - head_length
    points = [(-half, -shaft / 2), (x_head, -shaft / 2), (x_head, -head / 2), (half, 0),
              (x_head, head / 2), (x_head, shaft / 2), (-half, shaft / 2)]
    a = math.radians(angle)
    turned = [(centre[0] + x * math.cos(a) - y * math.sin(a),
               centre[1] + x * math.sin(a) + y * math.cos(a)) for x, y in points]
    return pen.poly(turned, fill, 0.12)


def chevron(pen, fill):
    return pen.poly([(-18, -40), (8, -40), (38, 0), (8, 40), (-18, 40), (10, 0)], fill, 0.14)


def barbell(pen, y=18, plate=P.RED):
    shapes = pen.capsule((-46, y), (46, y), 8, P.STEEL)
    for side in (-1, 1):
        shapes += pen.rect(side * 36 - 7, y - 22, 14, 44, plate, r=5)
        shapes += pen.rect(side * 26 - 5, y - 15, 10, 30, plate, r=4)
    return shapes


def lift(pen):
    return (arrow_shape(pen, P.WHITE, length=52, shaft=18, head=42, head_length=24, angle=-90,
                        centre=(0, -16)) + barbell(pen, y=26))


def sneaker(pen, fill=P.WHITE, stripe=P.RED):
    body = pen.smooth([(-44, 14), (-42, -6), (-30, -20), (-8, -24), (4, -10), (22, -6),
                       (42, 2), (46, 16), (30, 22), (-30, 22)], fill)
    sole = pen.rect(-46, 14, 94, 12, P.STONE, r=6)
    lace = [pen.stroke([(-14, -18), (-4, -8)]), pen.stroke([(-22, -14), (-12, -4)])]
    band = pen.stroke([(-30, 4), (-4, 10), (26, 6)], stripe, width=pen.width * 1.6, smooth=True)
    return body + [band] + lace + sole


def run(pen):
    lines = [pen.stroke([(-48 + i * 4, -14 + i * 14), (-30 + i * 4, -14 + i * 14)], P.WHITE,
                        width=pen.width * 1.8) for i in range(3)]
    shoe = sneaker(Pen(*pen.p(8, 4), pen.r(84), pen.width))
    return lines + shoe


def jump_rope(pen):
    rope = pen.stroke([(-30, -16), (-34, 12), (-20, 36), (0, 44), (20, 36), (34, 12), (30, -16)],
                      P.WHITE, width=pen.width * 2.2, smooth=True)
    rope_line = pen.stroke([(-30, -16), (-34, 12), (-20, 36), (0, 44), (20, 36), (34, 12),
                            (30, -16)], P.INK, width=pen.width * 3.8, smooth=True)
    handles = []
    for side in (-1, 1):
        handles += pen.capsule((side * 30, -18), (side * 30, -46), 16, P.SUN)
    up = arrow_shape(pen, P.WHITE, length=40, shaft=14, head=34, head_length=20, angle=-90,
                     centre=(0, 4))
    return [rope_line, rope] + handles + up


def glove(pen, fill=P.RED):
    """A boxing glove punching to the right; a crease marks the thumb along its front."""
    mitt = pen.smooth([(-24, -36), (8, -46), (40, -34), (52, -6), (44, 22), (16, 34),
                       (-20, 30), (-30, 0)], fill)
    crease = pen.stroke([(-18, 8), (12, -6), (44, 8)], smooth=True)
    thumb_tip = pen.stroke([(44, 8), (38, 20)], smooth=False)
    cuff = pen.rect(-52, -24, 30, 50, P.WHITE, r=9)
    laces = [pen.stroke([(-46, -12), (-28, 2)], P.STONE_DEEP), pen.stroke([(-46, 2), (-28, -12)],
                                                                         P.STONE_DEEP),
             pen.stroke([(-46, 6), (-28, 18)], P.STONE_DEEP)]
    gloss = svg.ellipse(*pen.p(10, -32), pen.r(18), pen.r(6), P.flat(P.WHITE, 0.6))
    return mitt + [gloss, crease, thumb_tip] + cuff + laces


def kick(pen, fill=P.WHITE, stripe=P.VIOLET):
    burst = pen.poly(burst_points(30, -26, 22, 12, 8), P.SUN, 0.25)
    lines = [pen.stroke([(-50 + i * 6, 2 + i * 14), (-30 + i * 6, -6 + i * 14)], P.WHITE,
                        width=pen.width * 1.8) for i in range(3)]
    shoe = sneaker(Pen(*pen.p(0, 10), pen.r(84), pen.width), fill, stripe)
    shoe = [svg.Group([s], rotate=-28, pivot=pen.p(0, 10)) for s in shoe]
    return lines + burst + shoe


def burst_points(cx, cy, outer, inner, points):
    out = []
    for i in range(points * 2):
        radius = outer if i % 2 == 0 else inner
        a = math.radians(-90 + i * 180.0 / points)
        out.append((cx + radius * math.cos(a), cy + radius * math.sin(a)))
    return out


def footprint(pen):
    """A left foot's sole; mirror the pen for the right one."""
    sole = pen.smooth([(-6, -20), (10, -22), (20, -8), (18, 18), (10, 40), (-6, 42), (-14, 26),
                       (-16, 0)], P.WHITE)
    toes = []
    for x, y, r in ((-14, -34, 7.5), (-1, -40, 6.5), (10, -38, 5.5), (19, -32, 5), (25, -23, 4.5)):
        toes += pen.circle(x, y, r, P.WHITE)
    return sole + toes


def pedal(pen, mirror=False):
    """The pedal to press: a foot (left, or right when mirrored) on a pedal bar."""
    local = Pen(pen.cx, pen.cy, pen.r(100), pen.width, mirror)
    bar = local.rect(-36, 30, 72, 18, P.RUBBER, r=7)
    reflector = svg.ellipse(*local.p(-22, 39), local.r(6), local.r(3), P.flat(P.ORANGE))
    foot = footprint(Pen(*local.p(2, -6), local.r(92), local.width, mirror))
    return bar + [reflector] + foot


def tire(pen, x, y, size=1.0):
    def ring(s, rx, ry):
        return svg.ellipse(*pen.p(x, y), pen.r(rx * size), pen.r(ry * size), s)
    return (pen.outlined(lambda s: ring(s, 26, 15), P.RUBBER)
            + [ring(P.line(pen.width * 0.8, P.STONE_DEEP), 19, 10.5)]
            + pen.outlined(lambda s: ring(s, 11, 5.5), P.STEEL))


def hop_arrow(pen, x0, x1, height):
    mid = ((x0 + x1) / 2, -height)
    pts = [(x0, 8), (x0 + (mid[0] - x0) * 0.35, -height * 0.8), mid,
           (x1 - (x1 - mid[0]) * 0.35, -height * 0.8), (x1 - 4, -2)]
    under = pen.stroke(pts, P.INK, width=pen.width * 3.6, smooth=True)
    over = pen.stroke(pts, P.WHITE, width=pen.width * 1.7, smooth=True)
    tip = pen.poly([(x1 - 14, -12), (x1 + 4, -14), (x1 - 2, 6)], P.WHITE, 0.15)
    return [under, over] + tip


def jump_tires(pen, count):
    xs = [-24, 24] if count == 1 else [-34, 0, 34]
    shapes = []
    for x in xs:
        shapes += tire(pen, x, 28, 1.05 if count == 1 else 0.72)
    return shapes + hop_arrow(pen, xs[0], xs[-1], 30 if count == 1 else 36)


def pause(pen):
    return pen.rect(-24, -30, 17, 60, P.WHITE, r=7) + pen.rect(7, -30, 17, 60, P.WHITE, r=7)


def play(pen):
    return pen.poly([(-22, -34), (34, 0), (-22, 34)], P.WHITE, 0.22)


def flame(pen):
    outer = pen.smooth([(0, -46), (18, -22), (30, 4), (22, 30), (0, 40), (-22, 30), (-30, 6),
                        (-20, -12), (-10, 0), (-8, -22)], P.ORANGE)
    inner = pen.smooth([(2, -8), (14, 10), (12, 26), (0, 32), (-12, 26), (-12, 10)], P.SUN)
    return outer + inner


def lock(pen):
    shackle = pen.stroke([(-22, -6), (-22, -30), (-12, -44), (12, -44), (22, -30), (22, -6)],
                         P.INK, width=pen.width * 4.2)
    shackle_fill = pen.stroke([(-22, -6), (-22, -30), (-12, -44), (12, -44), (22, -30), (22, -6)],
                              P.STEEL, width=pen.width * 2.2)
    body = pen.rect(-36, -10, 72, 56, P.SUN, r=12)
    hole = pen.circle(0, 12, 8, P.INK) + pen.rect(-4, 14, 8, 16, P.INK, r=3)
    gloss = svg.ellipse(*pen.p(-18, 0), pen.r(9), pen.r(4), P.flat(P.WHITE, 0.7))
    return [shackle, shackle_fill] + body + [gloss] + hole


def house(pen):
    roof = pen.poly([(-44, -2), (0, -42), (44, -2)], P.RED, 0.18)
    body = pen.rect(-30, -8, 60, 48, P.WHITE, r=6)
    door = pen.rect(-10, 14, 20, 26, P.WOOD, r=5)
    return body + roof + door


def gear(pen, teeth=8):
    points = []
    for i in range(teeth * 4):
        a = math.radians(i * 360 / (teeth * 4) - 11)
        r = 44 if (i // 2) % 2 == 0 else 32
        points.append((r * math.cos(a), r * math.sin(a)))
    return pen.poly(points, P.WHITE, 0.1) + pen.circle(0, 0, 13, P.STONE)


def check(pen):
    return [pen.stroke([(-32, 2), (-10, 26), (34, -26)], P.INK, width=pen.width * 6.5),
            pen.stroke([(-32, 2), (-10, 26), (34, -26)], P.WHITE, width=pen.width * 4)]


def cross(pen):
    shapes = []
    for colour, width in ((P.INK, 6.5), (P.WHITE, 4)):
        shapes += [pen.stroke([(-26, -26), (26, 26)], colour, width=pen.width * width),
                   pen.stroke([(26, -26), (-26, 26)], colour, width=pen.width * width)]
    return shapes


def speaker(pen):
    box = pen.poly([(-38, -14), (-22, -14), (2, -36), (2, 36), (-22, 14), (-38, 14)], P.WHITE,
                   0.12)
    waves = [pen.stroke([(14, -16), (22, 0), (14, 16)], P.WHITE, width=pen.width * 2.2,
                        smooth=True),
             pen.stroke([(26, -30), (40, 0), (26, 30)], P.WHITE, width=pen.width * 2.2,
                        smooth=True)]
    return box + waves


def note(pen):
    stem = pen.rect(6, -40, 10, 62, P.WHITE, r=4)
    flag = pen.poly([(6, -40), (36, -28), (36, -10), (16, -20)], P.WHITE, 0.2)
    head = pen.ellipse(-6, 26, 20, 15, P.WHITE)
    return stem + flag + head


def vibration(pen):
    phone = pen.rect(-18, -38, 36, 76, P.WHITE, r=9) + pen.rect(-10, -28, 20, 46, P.SKY, r=3)
    ticks = []
    for side in (-1, 1):
        for x in (30, 42):
            ticks.append(pen.stroke([(side * x, -14), (side * x, 14)], P.WHITE,
                                    width=pen.width * 1.8))
    return phone + ticks
