"""Exercise bike in the gym: the bike seen from the side and its pedal crank."""

import palette as P
import svg

BIKE = (320, 260)
BIKE_FOOT = 8
CRANK = (90, 90)


def bike():
    """Saddle under Flumo's hips, handlebar in front, flywheel low at the front."""
    w, h = BIKE
    ground = h - BIKE_FOOT
    cx = w / 2
    seat_y = ground - 170
    shapes = [svg.rect(cx - 130, ground - 22, 260, 22, P.solid(P.STEEL_DEEP), r=10),
              svg.rect(cx - 118, ground - 8, 40, 8, P.flat(P.RUBBER), r=4),
              svg.rect(cx + 78, ground - 8, 40, 8, P.flat(P.RUBBER), r=4)]
    frame = svg.PathBuilder().move((cx - 70, ground - 20)).line((cx, seat_y + 20)) \
        .line((cx + 90, seat_y - 30)).move((cx, seat_y + 20)).line((cx + 60, ground - 20))
    shapes += [frame.shape(svg.Style(stroke=P.INK, width=30, fill="none")),
               frame.shape(svg.Style(stroke=P.RED, width=18, fill="none"))]
    shapes += [svg.circle(cx + 80, ground - 70, 56, P.solid(P.STEEL)),
               svg.circle(cx + 80, ground - 70, 40, P.line(5, P.STEEL_DEEP)),
               svg.circle(cx + 80, ground - 70, 12, P.solid(P.RED_DEEP, 4))]
    shapes += [svg.capsule((cx + 70, seat_y - 40), (cx + 120, seat_y - 44), 20,
                           P.solid(P.RUBBER, 5)),
               svg.rect(cx - 60, seat_y - 6, 120, 28, P.solid(P.RUBBER), r=14),
               svg.ellipse(cx - 30, seat_y + 2, 26, 6, P.flat(P.WHITE, 0.35))]
    return svg.document(w, h, shapes)


def crank():
    w, h = CRANK
    c = w / 2
    arm = svg.capsule((c, c - 30), (c, c + 30), 14, P.solid(P.STEEL_DEEP, 4))
    pedals = [svg.rect(c - 18, c + y - 7, 36, 14, P.solid(P.RUBBER, 4), r=5) for y in (-30, 30)]
    hub = svg.circle(c, c, 14, P.solid(P.RED, 4))
    gloss = svg.circle(c - 4, c - 4, 4, P.flat(P.WHITE, 0.6))
    return svg.document(w, h, [arm] + pedals + [hub, gloss])


def sprites():
    return [("ExerciseBike/bike", bike()), ("ExerciseBike/crank", crank())]


PIVOTS = {"ExerciseBike/bike": [0.5, round(BIKE_FOOT / BIKE[1], 4)]}
