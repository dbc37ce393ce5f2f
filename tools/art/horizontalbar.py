"""Horizontal bar in the gym: the bar on its two posts and the pull-up button."""

import icons
import palette as P
import svg
import ui

BAR = (400, 400)
BAR_TOP = 33  # pixels from the top to the middle of the crossbar (3.67 units over the floor)
FOOT = 8


def bar():
    w, h = BAR
    ground = h - FOOT
    shapes = []
    for x in (28, w - 28):
        shapes += [svg.rect(x - 11, BAR_TOP, 22, ground - BAR_TOP, P.solid(P.STEEL_DEEP), r=8),
                   svg.rect(x - 5, BAR_TOP + 20, 6, ground - BAR_TOP - 60, P.flat(P.WHITE, 0.4),
                            r=3),
                   svg.rect(x - 30, ground - 18, 60, 18, P.solid(P.RED), r=8)]
    shapes.append(svg.capsule((18, BAR_TOP), (w - 18, BAR_TOP), 18, P.solid(P.STEEL)))
    shapes += [svg.rect(60, BAR_TOP - 4, w - 120, 4, P.flat(P.WHITE, 0.7), r=2)]
    for x in (w / 2 - 60, w / 2 + 60):
        shapes += [svg.rect(x - 18, BAR_TOP - 13, 36, 26, P.solid(P.SUN_DEEP, 4), r=8)]
    return svg.document(w, h, shapes)


def pull_up(pen):
    """The bar on top, an arrow going up to it."""
    return (pen.capsule((-46, -40), (46, -40), 12, P.WHITE)
            + icons.arrow_shape(pen, P.WHITE, length=58, shaft=18, head=42, head_length=24,
                                angle=-90, centre=(0, 12)))


def sprites():
    return [("HorizontalBar/bar", bar()),
            ("UI/button_pull_up", ui.icon_button(pull_up, ui.GREEN))]


PIVOTS = {"HorizontalBar/bar": [0.5, round(FOOT / BAR[1], 4)]}
