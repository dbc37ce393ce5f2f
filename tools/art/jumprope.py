"""Jump-rope park: the sky and hills, the lawn Flumo skips on, the rope and his shadow."""

import landscape as L
import palette as P
import svg

BACKGROUND = (2400, 1000)
GROUND = (2400, 300)
ROPE = (260, 250)
ROPE_HANDS_Y = 236  # pixels from the top: the line through both handles
SHADOW = (180, 40)
PATH = "#F3D9A4"
PATH_DEEP = "#DDB878"


def background():
    w, h = BACKGROUND
    defs, shapes = L.sky(w, h, "parkSky")
    shapes += L.sun(1960, 170, 80)
    shapes += L.cloud(420, 150, 1.1) + L.cloud(1180, 110, 0.9) + L.cloud(1600, 240, 0.7)
    shapes += L.hill_band(w, 600, [(1, 40, 0.3), (3, 18, 1.2)], "#A8E08A", L.HILL_LINE, 4, h)
    shapes += L.hill_band(w, 700, [(2, 30, 2.0), (4, 12, 0.5)], P.GRASS, L.HILL_LINE, 5, h)
    for x, scale in ((240, 1.3), (760, 1.0), (1500, 1.2), (2200, 1.1)):
        shapes += L.tree(x, 760, scale)
    for x in (520, 1080, 1820):
        shapes += L.bush(x, 770, 1.0)
    shapes += bench(1240, 770)
    return svg.document(w, h, shapes, defs)


def bench(x, ground_y):
    legs = [svg.rect(x + dx, ground_y - 60, 16, 60, P.solid(P.WOOD_DEEP, 4), r=4)
            for dx in (10, 194)]
    seat = svg.rect(x, ground_y - 72, 220, 20, P.solid(P.WOOD, 5), r=8)
    back = [svg.rect(x, ground_y - 130 + i * 26, 220, 18, P.solid(P.WOOD, 5), r=8)
            for i in range(2)]
    return legs + back + [seat]


def ground():
    w, h = GROUND
    shapes = [svg.rect(0, 0, w, h, P.flat(P.GRASS))]
    shapes += [svg.rect(0, 0, w, 12, P.flat(P.GRASS_DEEP))]
    path = svg.PathBuilder().move((0, 90)).quad((w / 2, 40), (w, 90)).line((w, 210)) \
        .quad((w / 2, 260), (0, 210)).close()
    shapes += [path.shape(P.solid(PATH, 5, PATH_DEEP))]
    shapes += [svg.ellipse(x, 150 + (x % 3) * 14, 22, 9, P.flat(PATH_DEEP, 0.6))
               for x in range(140, w, 330)]
    for i, x in enumerate(range(60, w, 170)):
        shapes += L.grass_tuft(x, 48 if i % 2 else 290)
    colours = (P.RED, P.SUN, P.PINK, P.VIOLET)
    for i, x in enumerate(range(110, w, 260)):
        shapes += L.flower(x, 276, colours[i % len(colours)])
    return svg.document(w, h, shapes)


def rope():
    """The arc over Flumo's head, its two handles at the bottom; flipped it lies under him."""
    w, h = ROPE
    y = ROPE_HANDS_Y
    arc = svg.PathBuilder().move((22, y - 16)).cubic((18, 40), (w - 18, 40), (w - 22, y - 16))
    shapes = [arc.shape(svg.Style(stroke=P.INK, width=14, fill="none")),
              arc.shape(svg.Style(stroke=P.SUN_DEEP, width=7, fill="none"))]
    for x in (22, w - 22):
        shapes += [svg.capsule((x, y - 24), (x, y + 6), 22, P.solid(P.RED, 5)),
                   svg.ellipse(x - 3, y - 14, 3, 6, P.flat(P.WHITE, 0.6))]
    return svg.document(w, h, shapes)


def shadow():
    w, h = SHADOW
    return svg.document(w, h, [svg.ellipse(w / 2, h / 2, w / 2 - 4, h / 2 - 4,
                                           P.flat(P.INK, 0.18))])


def sprites():
    return [("JumpRope/background", background()), ("JumpRope/ground", ground()),
            ("JumpRope/rope", rope()), ("JumpRope/shadow", shadow())]


PIVOTS = {"JumpRope/rope": [0.5, round((ROPE[1] - ROPE_HANDS_Y) / ROPE[1], 4)]}
