"""The trainer: a friendly lion coach in a red tracksuit, with a whistle on a cord."""

import features as F
import palette as P
import svg
from rig import Character

HIP = (28, -112)
SHOULDER = (52, -226)
NECK = (0, -236)
EYE_X, EYE_Y = 22, -318
EYE_RX, EYE_RY = 16, 17
PUPIL_R = 8
MOUTH = (0, -256)
WHISTLE_RING = (-8, -204)


def leg(side):
    hx, hy = side * HIP[0], HIP[1]
    shoe = (side * 34, -18)

    def sneaker(s):
        x, y = shoe
        return (svg.PathBuilder().move((x - 34, y + 14)).quad((x - 36, y - 16), (x - 8, y - 20))
                .quad((x + 30, y - 22), (x + 36, y + 4)).quad((x + 38, y + 16), (x + 24, y + 16))
                .line((x - 26, y + 16)).quad((x - 34, y + 17), (x - 34, y + 14)).close()
                .shape(s))
    sole = svg.rect(shoe[0] - 34, shoe[1] + 8, 70, 8, P.flat(P.STONE), r=4)
    stripe = (svg.PathBuilder().move((shoe[0] - 16, shoe[1] - 16))
              .quad((shoe[0] - 4, shoe[1] - 2), (shoe[0] + 16, shoe[1] - 12))
              .shape(P.line(6, P.TRACKSUIT)))
    return (F.limb((hx, hy - 6), (side * 30, -40), 44, P.PANTS, P.PANTS_DEEP)
            + F.outlined(sneaker, P.WHITE, [sole, stripe]))


def arm(side):
    sx, sy = side * SHOULDER[0], SHOULDER[1]
    wrist, hand = (side * 74, -146), (side * 78, -130)
    stripe = svg.capsule((sx + side * 4, sy + 10), (wrist[0] - side * 1, wrist[1] - 8), 7,
                         P.flat(P.WHITE))
    cuff = F.outlined(lambda s: svg.ellipse(wrist[0], wrist[1], 19, 10, s), P.WHITE, width=5)
    paw = F.outlined(lambda s: svg.circle(hand[0], hand[1], 19, s), P.LION,
                     [F.shine(hand[0] - 6, hand[1] - 6, 6, 4, 0.45)])
    return F.limb((sx, sy), wrist, 36, P.TRACKSUIT, P.TRACKSUIT_DEEP) + [stripe] + paw + cuff


def jacket():
    def body(s):
        return (svg.PathBuilder().move((-40, -244)).line((40, -244))
                .quad((64, -242), (64, -218)).quad((58, -160), (50, -124))
                .quad((48, -108), (30, -108)).line((-30, -108)).quad((-48, -108), (-50, -124))
                .quad((-58, -160), (-64, -218)).quad((-64, -242), (-40, -244)).close().shape(s))
    shade = (svg.PathBuilder().move((30, -230)).quad((54, -230), (52, -200))
             .quad((48, -150), (40, -122)).quad((28, -118), (22, -124))
             .quad((34, -170), (30, -230)).close().shape(P.flat(P.TRACKSUIT_DEEP, 0.6)))
    hem = svg.rect(-47, -128, 94, 14, P.flat(P.WHITE), r=6)
    zipper = svg.PathBuilder().move((0, -222)).line((0, -116)).shape(P.line(4))
    stripes = []
    cord = (svg.PathBuilder().move((-22, -238)).line(WHISTLE_RING).shape(P.line(4, P.BLUE_DEEP)))
    cord_right = (svg.PathBuilder().move((22, -238)).quad((8, -214), WHISTLE_RING)
                  .shape(P.line(4, P.BLUE_DEEP)))
    collar = [F.outlined(lambda s, side=side: svg.polygon(
        [(side * 4, -236), (side * 30, -244), (side * 20, -218)], s), P.WHITE, width=5)
        for side in (-1, 1)]
    return (F.outlined(body, P.TRACKSUIT, [shade, hem, F.shine(-34, -224, 14, 7)])
            + [zipper, cord, cord_right] + [s for pair in collar for s in pair])


def whistle():
    x, y = WHISTLE_RING

    def shell(s):
        return (svg.PathBuilder().move((x + 2, y + 4)).line((x + 30, y + 4))
                .line((x + 30, y + 12)).line((x + 22, y + 12))
                .arc(12, (x + 2, y + 16), large=1, sweep=1, centre=(x + 10, y + 20)).close()
                .shape(s))
    ring = svg.circle(x, y, 5, P.line(4))
    return [ring] + F.outlined(shell, P.SUN, [svg.circle(x + 10, y + 20, 4, P.flat(P.INK)),
                                              F.shine(x + 8, y + 12, 5, 2.5, 0.7)], width=5)


def head():
    centre = (0, -300)
    mane = F.outlined(lambda s: svg.scallop(centre[0], centre[1] - 4, 64, 14, 8, s, rotation=-90),
                      P.LION_MANE, [svg.circle(10, -290, 52, P.flat(P.LION_MANE_DEEP, 0.35))])
    ears = []
    for side in (-1, 1):
        cx, cy = side * 44, -350
        ears += F.outlined(lambda s, cx=cx, cy=cy: svg.circle(cx, cy, 15, s), P.LION,
                           [svg.circle(cx, cy + 2, 7, P.flat(P.LION_MANE, 0.8))])
    face = F.outlined(lambda s: svg.ellipse(0, -298, 52, 48, s), P.LION,
                      [svg.ellipse(18, -290, 28, 32, P.flat(P.SUN_DEEP, 0.25)),
                       F.shine(-24, -326, 12, 7)])
    muzzle = []
    for side in (-1, 1):
        muzzle += F.outlined(lambda s, side=side: svg.ellipse(side * 15, -277, 19, 13, s),
                             P.LION_MUZZLE, width=5)
    spots = [svg.circle(side * 15 + dx, -277 + dy, 2.2, P.flat(P.LION_MANE_DEEP))
             for side in (-1, 1) for dx, dy in ((-5, -2), (3, -4), (2, 4))]
    nose = F.outlined(lambda s: svg.rounded_polygon([(-12, -292), (12, -292), (0, -278)], s, 0.3),
                      "#7A3A2E", width=5)
    brows = [svg.PathBuilder().move((side * 10, -341)).quad((side * 22, -349), (side * 34, -342))
             .shape(P.line(7, P.LION_MANE_DEEP)) for side in (-1, 1)]
    cheeks = [svg.ellipse(side * 38, -284, 10, 6, P.flat(P.BLUSH, 0.45)) for side in (-1, 1)]
    return mane + ears + face + muzzle + spots + nose + brows + cheeks


def trainer():
    c = Character("Trainer")
    for side, name in ((-1, "left"), (1, "right")):
        c.add(f"arm_{name}", arm(side), (side * SHOULDER[0], SHOULDER[1]), 1)
        c.add(f"leg_{name}", leg(side), (side * HIP[0], HIP[1]), 2)
    c.add("body", jacket(), (0, -175), 5)
    c.add("whistle", whistle(), WHISTLE_RING, 7)
    c.add("head", head(), NECK, 10)
    centres = [(-EYE_X, EYE_Y), (EYE_X, EYE_Y)]
    for side, name in ((-1, "left"), (1, "right")):
        centre = (side * EYE_X, EYE_Y)
        c.add(f"eye_{name}", F.eye(*centre, EYE_RX, EYE_RY), centre, 20, sprite="eye")
        c.add(f"pupil_{name}", F.pupil(*centre, PUPIL_R), centre, 21, sprite="pupil")
    c.add("eyelids_half", F.eyelids_half(centres, EYE_RX, EYE_RY, P.LION), (0, EYE_Y), 22,
          visible=False)
    c.add("eyelids_closed", F.eyelids_closed(centres, EYE_RX, EYE_RY, P.LION), (0, EYE_Y), 23,
          visible=False)
    c.add("mouth_idle", F.smile(MOUTH[0], MOUTH[1] - 2, 12, 6, width=5), MOUTH, 24)
    c.add("mouth_talk", F.open_mouth(MOUTH[0], MOUTH[1] - 5, 14, 18), MOUTH, 25, visible=False)
    return c
