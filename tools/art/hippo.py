"""Flumo and his cousin: one hippo build, two colour sets and their own accessories."""

import features as F
import palette as P
import svg
from rig import Character


class Coat:
    def __init__(self, main, shade, light, belly):
        self.main, self.shade, self.light, self.belly = main, shade, light, belly


FLUMO_COAT = Coat(P.FLUMO, P.FLUMO_SHADE, P.FLUMO_LIGHT, P.FLUMO_BELLY)
COUSIN_COAT = Coat(P.COUSIN, P.COUSIN_SHADE, P.COUSIN_LIGHT, P.COUSIN_BELLY)

HIP = (32, -90)
SHOULDER = (46, -154)
NECK = (0, -168)
EYE_Y = -240
EYE_X = 27
EYE_RX, EYE_RY = 17, 19
PUPIL_R = 9
MOUTH = (0, -180)
SEAT_Y = HIP[1]


def leg(side, coat):
    hx, hy = side * HIP[0], HIP[1]
    foot = (side * 38, -17)

    def foot_shape(s):
        return svg.ellipse(foot[0], foot[1], 35, 18, s)

    toes = []
    for dx in (-14, 0, 14):
        toes += F.outlined(lambda s, dx=dx: svg.ellipse(foot[0] + dx, foot[1] + 8, 6, 4.5, s),
                           P.WHITE, width=3)
    return (F.limb((hx, hy - 4), (side * 35, -30), 48, coat.main, coat.shade)
            + F.outlined(foot_shape, coat.main,
                         [svg.ellipse(foot[0] + 8, foot[1] + 5, 24, 9, P.flat(coat.shade, 0.6))])
            + toes)


def legs_seated(coat):
    """Both legs bent towards the viewer: short thighs and the soles of the feet."""
    shapes = []
    for side in (-1, 1):
        hx, hy = side * HIP[0], HIP[1]
        shapes += F.limb((hx, hy - 6), (side * 42, hy + 36), 50, coat.main, coat.shade)
    for side in (-1, 1):
        cx, cy = side * 46, HIP[1] + 56
        shapes += F.outlined(lambda s, cx=cx, cy=cy: svg.ellipse(cx, cy, 27, 30, s), coat.main)
        shapes += F.outlined(lambda s, cx=cx, cy=cy: svg.ellipse(cx, cy + 4, 17, 19, s),
                             coat.belly, width=4)
        for dx in (-13, 0, 13):
            shapes += F.outlined(lambda s, cx=cx, cy=cy, dx=dx:
                                 svg.circle(cx + dx, cy - 20 + abs(dx) * 0.4, 5.5, s),
                                 coat.belly, width=3)
    return shapes


def arm(side, coat):
    sx, sy = side * SHOULDER[0], SHOULDER[1]
    hand = (side * 88, -82)
    return (F.limb((sx, sy), (side * 82, -92), 32, coat.main, coat.shade)
            + F.outlined(lambda s: svg.circle(hand[0], hand[1], 19, s), coat.main,
                         [F.shine(hand[0] - 6, hand[1] - 7, 6, 4, 0.45)]))


def torso(coat):
    def body_shape(s):
        return svg.ellipse(0, -122, 62, 60, s)
    return F.outlined(body_shape, coat.main,
                      [svg.ellipse(26, -112, 30, 48, P.flat(coat.shade, 0.55)),
                       F.shine(-30, -156, 16, 9)])


def belly(coat, rx, ry, cy):
    def belly_shape(s):
        return svg.ellipse(0, cy, rx, ry, s)
    button = svg.PathBuilder().move((-5, cy + 4)).quad((0, cy + 10), (5, cy + 4)).shape(P.line(4))
    return F.outlined(belly_shape, coat.belly,
                      [svg.ellipse(rx * 0.25, cy + ry * 0.3, rx * 0.62, ry * 0.55,
                                   P.flat(coat.light, 0.45)),
                       F.shine(-rx * 0.45, cy - ry * 0.5, rx * 0.22, ry * 0.14, 0.8), button])


def ear(side, coat):
    cx, cy = side * 47, -274
    return [svg.Group(F.outlined(lambda s: svg.ellipse(cx, cy, 15, 19, s), coat.main)
                      + [svg.ellipse(cx, cy + 2, 8, 11, P.flat(P.BLUSH, 0.75))],
                      rotate=side * 22, pivot=(cx, cy))]


def tuft(coat):
    shapes = []
    for dx, angle in ((-9, -25), (0, 0), (9, 25)):
        base = (dx, -279)

        def hair(s, base=base):
            x, y = base
            return (svg.PathBuilder().move((x - 6, y)).quad((x - 7, y - 16), (x, y - 22))
                    .quad((x + 7, y - 16), (x + 6, y)).close().shape(s))
        shapes.append(svg.Group(F.outlined(hair, coat.shade, width=4), rotate=angle, pivot=base))
    return shapes


def head(coat, muzzle_rx=70, extras=()):
    def cranium(s):
        return svg.ellipse(0, -232, 60, 50, s)

    def muzzle(s):
        return svg.ellipse(0, -196, muzzle_rx, 40, s)

    nostrils = [svg.ellipse(side * 20, -206, 7, 5, P.flat("#4A4275")) for side in (-1, 1)]
    cheeks = [svg.ellipse(side * (muzzle_rx - 16), -188, 13, 8, P.flat(P.BLUSH, 0.5))
              for side in (-1, 1)]
    return (tuft(coat) + ear(-1, coat) + ear(1, coat)
            + F.outlined(cranium, coat.main, [svg.ellipse(22, -222, 30, 32,
                                                          P.flat(coat.shade, 0.35)),
                                              F.shine(-26, -262, 14, 8)])
            + F.outlined(muzzle, coat.light, [svg.ellipse(10, -186, muzzle_rx * 0.7, 22,
                                                          P.flat(coat.main, 0.25)),
                                              F.shine(-muzzle_rx * 0.5, -214, 12, 6, 0.7)])
            + nostrils + cheeks + list(extras))


def sweatband():
    """Flumo's sporty headband for his fit look."""
    def band(s):
        return (svg.PathBuilder().move((-57, -252)).quad((0, -282), (57, -252))
                .line((59, -266)).quad((0, -298), (-59, -266)).close().shape(s))
    stripe = (svg.PathBuilder().move((-58, -259)).quad((0, -290), (58, -259))
              .shape(P.line(4, P.WHITE)))
    return F.outlined(band, P.RED, [stripe])


def bow():
    centre = (30, -284)

    def loop(side):
        def make(s):
            x, y = centre
            return (svg.PathBuilder().move((x, y)).cubic((x + side * 10, y - 26),
                                                          (x + side * 34, y - 16),
                                                          (x + side * 30, y))
                    .cubic((x + side * 34, y + 16), (x + side * 10, y + 22), (x, y)).close()
                    .shape(s))
        return F.outlined(make, P.VIOLET)
    knot = F.outlined(lambda s: svg.circle(centre[0], centre[1], 8, s), P.VIOLET_DEEP, width=5)
    return [svg.Group(loop(-1) + loop(1) + knot, rotate=18, pivot=centre)]


def dress():
    def skirt(s):
        return (svg.PathBuilder().move((-44, -172)).quad((0, -182), (44, -172))
                .line((58, -118)).quad((76, -74), (70, -58))
                .quad((0, -44), (-70, -58)).quad((-76, -74), (-58, -118)).close().shape(s))
    dots = [svg.circle(x, y, 6, P.flat(P.WHITE))
            for x, y in ((-34, -140), (4, -150), (36, -132), (-48, -90), (-12, -106),
                         (26, -96), (52, -76), (-2, -66), (-36, -64))]
    collar = F.outlined(lambda s: svg.PathBuilder().move((-30, -176)).quad((0, -150), (30, -176))
                        .close().shape(s), P.WHITE, width=4)
    return F.outlined(skirt, P.TEAL,
                      [svg.PathBuilder().move((30, -160)).quad((70, -100), (52, -56))
                       .quad((30, -50), (20, -56)).quad((46, -110), (30, -160)).close()
                       .shape(P.flat(P.TEAL_DEEP, 0.6))] + dots) + collar


def _eye_centres():
    return [(-EYE_X, EYE_Y), (EYE_X, EYE_Y)]


def _add_face(character, coat, with_lashes):
    for side, name in ((-1, "left"), (1, "right")):
        centre = (side * EYE_X, EYE_Y)
        character.add(f"eye_{name}", F.eye(*centre, EYE_RX, EYE_RY)
                      + (F.lashes(*centre, EYE_RX, EYE_RY, side) if with_lashes else []),
                      centre, 20, sprite=f"eye_{name}" if with_lashes else "eye")
        character.add(f"pupil_{name}", F.pupil(*centre, PUPIL_R), centre, 21, sprite="pupil")
    character.add("eyelids_half", F.eyelids_half(_eye_centres(), EYE_RX, EYE_RY, coat.main),
                  (0, EYE_Y), 22, visible=False)
    character.add("eyelids_closed", F.eyelids_closed(_eye_centres(), EYE_RX, EYE_RY, coat.main,
                                                     with_lashes),
                  (0, EYE_Y), 23, visible=False)
    character.add("mouth_idle", F.smile(MOUTH[0], MOUTH[1] - 4, 26, 9), MOUTH, 24)
    character.add("mouth_talk", F.open_mouth(MOUTH[0], MOUTH[1] - 6, 22, 26), MOUTH, 25,
                  visible=False)


def _add_limbs(character, coat, leg_order=2):
    for side, name in ((-1, "left"), (1, "right")):
        character.add(f"arm_{name}", arm(side, coat), (side * SHOULDER[0], SHOULDER[1]), 1)
        character.add(f"leg_{name}", leg(side, coat), (side * HIP[0], HIP[1]), leg_order)


def flumo():
    c = Character("Flumo")
    coat = FLUMO_COAT
    _add_limbs(c, coat)
    c.add("legs_seated", legs_seated(coat), (0, SEAT_Y), 3, visible=False)
    c.add("body", torso(coat), (0, -122), 5)
    c.add("belly", belly(coat, 70, 52, -108), (0, -108), 6)
    c.add("head", head(coat), NECK, 10)
    _add_face(c, coat, with_lashes=False)
    c.add_swap("belly_slim1", "belly", belly(coat, 56, 44, -112), (0, -108))
    c.add_swap("belly_slim2", "belly", belly(coat, 42, 36, -116), (0, -108))
    c.add_swap("head_fit", "head", head(coat, muzzle_rx=64, extras=sweatband()), NECK)
    return c


def cousin():
    c = Character("Relative")
    coat = COUSIN_COAT
    _add_limbs(c, coat)
    c.add("body", torso(coat) + dress(), (0, -122), 5)
    c.add("head", head(coat, extras=bow()), NECK, 10)
    _add_face(c, coat, with_lashes=True)
    return c
