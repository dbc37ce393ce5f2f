"""Tire running: the sports field, its grass with the sandy lane, the tires lying flat on it
(a back half behind Flumo's feet and a front rim before them), the puddles of the gaps and the
finish arch."""

import features as F
import landscape as L
import palette as P
import svg

BACKGROUND = (2400, 1000)
GROUND = (2400, 420)
# The ground's top edge on the background tile (0.15 units under its middle).
HORIZON = 515
# The lane's middle, where the tires lie and Flumo's feet rest: 0.55 units under the ground's
# top edge.
LANE_Y = 55
TIRE = (170, 96)
TIRE_RX, TIRE_RY = 78, 30
HOLE_RX, HOLE_RY = 44, 15
TIRE_SIDE = 14
PUDDLE = (190, 80)
FINISH = (300, 420)
FINISH_GROUND = 10  # pixels between the posts' feet and the canvas bottom
MUD = "#9A6B3F"
MUD_DEEP = "#7A4F2B"
PUDDLE_WATER = "#B98A5A"
SAND = "#F3D7A2"
SAND_DEEP = "#D9B47A"
FENCE = "#FFFFFF"


def bleachers(x, base_y):
    """Seats for the crowd behind the fence, bright benches in steps."""
    shapes = []
    for row, colour in enumerate((P.BLUE, P.RED, P.SUN)):
        y = base_y - 40 - row * 46
        shapes += F.outlined(lambda s: svg.rect(x + row * 30, y, 520 - row * 60, 30, s, r=10),
                             colour, width=P.LINE_FAR)
    return shapes


def fence(width, top, bottom):
    posts = [svg.rect(x, top, 16, bottom - top, P.solid(FENCE, P.LINE_FAR), r=6)
             for x in range(40, width, 160)]
    rails = [svg.rect(-10, y, width + 20, 14, P.solid(FENCE, P.LINE_FAR), r=6)
             for y in (top + 20, top + 62)]
    return rails + posts


def background():
    w, h = BACKGROUND
    defs, shapes = L.sky(w, h, "fieldSky")
    shapes += L.sun(2050, 170, 70)
    for cx, cy, scale in ((360, 170, 1.0), (1050, 110, 0.8), (1650, 210, 1.1)):
        shapes += L.cloud(cx, cy, scale)
    g = HORIZON
    shapes += L.hill_band(w, g - 170, [(2, 36, 0.0), (4, 14, 0.9)], "#A9E59A", "#6FB77E", 4, h)
    shapes += bleachers(260, g - 50) + bleachers(1460, g - 50)
    shapes += L.hill_band(w, g - 70, [(3, 18, 1.1), (6, 8, 0.2)], P.GRASS, L.HILL_LINE, 6, h)
    shapes += L.tree(120, g - 40, 0.9) + L.tree(1100, g - 50, 1.0) + L.tree(2300, g - 40, 0.85)
    shapes += fence(w, g - 90, g)
    shapes += L.bush(900, g, 0.8) + L.bush(1900, g, 0.9)
    return svg.document(w, h, shapes, defs)


def ground():
    w, h = GROUND
    shapes = [svg.rect(0, 0, w, h, P.flat(P.GRASS))]
    shapes += [svg.rect(x, 0, 100, h, P.flat(P.GRASS_DEEP, 0.25)) for x in range(0, w, 200)]
    lane_top, lane_bottom = LANE_Y - 48, LANE_Y + 62
    shapes += [svg.rect(-10, lane_top, w + 20, lane_bottom - lane_top, P.flat(SAND)),
               svg.rect(-10, lane_top, w + 20, 8, P.flat(SAND_DEEP)),
               svg.rect(-10, lane_bottom - 4, w + 20, 10, P.flat(P.WHITE, 0.9))]
    shapes += [svg.ellipse(x, LANE_Y + (22 if (x // 150) % 2 else -12), 10, 5, P.flat(SAND_DEEP))
               for x in range(75, w, 150)]
    shapes += [svg.rect(-10, 0, w + 20, 8, P.flat(P.GRASS_DEEP))]
    for x in range(100, w, 400):
        shapes += L.grass_tuft(x, 200) + L.grass_tuft(x + 200, 330)
    for x, colour in zip(range(40, w, 300), (P.PINK, P.SUN, P.WHITE, P.VIOLET) * 2):
        shapes += L.flower(x, 260, colour)
        shapes += L.flower(x + 150, 380, colour)
    return svg.document(w, h, shapes)


def _front_band(cx, top_y, bottom_y, rx, ry_top, ry_bottom, inner_rx=None):
    """The front half between two stacked ellipses (or inside the ring's hole when inner_rx is
    given): from the left end round the front to the right end and back."""
    back_rx = inner_rx if inner_rx is not None else rx
    return (svg.PathBuilder().move((cx - rx, top_y))
            .arc(rx, (cx + rx, top_y), sweep=0, centre=(cx, top_y), ry=ry_top)
            .line((cx + back_rx, bottom_y))
            .arc(back_rx, (cx - back_rx, bottom_y), sweep=1, centre=(cx, bottom_y), ry=ry_bottom)
            .close())


def tire_back():
    """The whole tire seen from above and a little in front; its hole is where the feet go."""
    w, h = TIRE
    cx, cy = w / 2, h / 2
    side = svg.ellipse(cx, cy + TIRE_SIDE, TIRE_RX, TIRE_RY, P.solid(P.INK))
    face = F.outlined(lambda s: svg.ellipse(cx, cy, TIRE_RX, TIRE_RY, s), P.RUBBER,
                      [svg.ellipse(cx, cy - 8, TIRE_RX - 14, TIRE_RY - 10,
                               P.line(5, P.STONE_DEEP, 0.7)),
                       F.shine(cx - 40, cy - 16, 18, 5, 0.35)])
    hole = svg.ellipse(cx, cy + 4, HOLE_RX, HOLE_RY, P.solid(SAND_DEEP, 5))
    return svg.document(w, h, [side] + face + [hole])


def tire_front():
    """The front of the rim and its side wall, drawn over Flumo's feet."""
    w, h = TIRE
    cx, cy = w / 2, h / 2
    wall = _front_band(cx, cy, cy + TIRE_SIDE, TIRE_RX, TIRE_RY, TIRE_RY)
    rim = _front_band(cx, cy, cy + 4, TIRE_RX, TIRE_RY, HOLE_RY, inner_rx=HOLE_RX)
    treads = [svg.rect(cx + dx - 3, cy + TIRE_RY - 2 + abs(dx) * -0.12, 6, 14,
                       P.flat(P.RUBBER, 0.9), r=2) for dx in (-50, -25, 0, 25, 50)]
    return svg.document(w, h, [wall.shape(P.solid(P.INK)), rim.shape(P.solid(P.RUBBER))] + treads
                        + [F.shine(cx - 30, cy + TIRE_RY - 12, 16, 4, 0.3)])


def puddle():
    w, h = PUDDLE
    cx, cy = w / 2, h / 2
    mud = F.outlined(lambda s: svg.ellipse(cx, cy + 4, 86, 30, s), MUD,
                     [svg.ellipse(cx + 6, cy + 10, 70, 18, P.flat(MUD_DEEP, 0.6))])
    water = [svg.ellipse(cx - 6, cy + 2, 58, 17, P.flat(PUDDLE_WATER)),
             F.shine(cx - 28, cy - 4, 20, 5, 0.6), F.shine(cx + 24, cy + 6, 10, 3, 0.45)]
    blobs = [svg.circle(cx + dx, cy + dy, r, P.solid(MUD, 4)) for dx, dy, r in
             ((-84, -14, 9), (78, -16, 7), (90, 14, 6))]
    return svg.document(w, h, mud + water + blobs)


def finish():
    """Two striped posts under a chequered banner; the pivot is at the posts' feet."""
    w, h = FINISH
    ground = h - FINISH_GROUND
    shapes = []
    for x in (30, w - 54):
        shapes += F.outlined(lambda s: svg.rect(x, 60, 24, ground - 60, s, r=10), P.WHITE)
        shapes += [svg.rect(x + 3, y, 18, 22, P.flat(P.RED)) for y in range(100, int(ground) - 20, 60)]
        shapes += [svg.ellipse(x + 12, ground, 26, 8, P.solid(P.STEEL_DEEP, 4))]
    banner_x, banner_y, cell = 20, 24, 26
    cols, rows = (w - 2 * banner_x) // cell, 3
    shapes += [svg.rect(banner_x, banner_y, cols * cell, rows * cell, P.flat(P.WHITE))]
    shapes += [svg.rect(banner_x + c * cell, banner_y + r * cell, cell, cell, P.flat(P.INK))
               for r in range(rows) for c in range(cols) if (r + c) % 2 == 0]
    shapes += [svg.rect(banner_x, banner_y, cols * cell, rows * cell, P.line(P.LINE_WORLD), r=6)]
    for x in (banner_x + 6, banner_x + cols * cell - 6):
        shapes += [svg.rounded_star(x, banner_y - 4, 22, 10, P.solid(P.SUN, 5))]
    return svg.document(w, h, shapes)


def sprites():
    return [("TireRunning/background", background()), ("TireRunning/ground", ground()),
            ("TireRunning/tire_back", tire_back()), ("TireRunning/tire_front", tire_front()),
            ("TireRunning/puddle", puddle()), ("TireRunning/finish", finish())]


# The arch stands on the lane: its pivot is at the posts' feet.
PIVOTS = {"TireRunning/finish": [0.5, round(FINISH_GROUND / FINISH[1], 4)]}
