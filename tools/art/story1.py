"""The first story: the road and its bus, the bus inside, the photo album, the cottage with its
bus stop, the front door and the room inside (world art, 100 px per unit)."""

import features as F
import landscape as L
import palette as P
import svg

WIDE = (2400, 1000)
ROAD_TILE = (2000, 1000)
BUS = (760, 340)
# On the bus's canvas: the window openings, the door, the windscreen and the wheel centres.
WINDOWS = [(40, 170), (185, 315), (330, 460)]
WINDOW_TOP, WINDOW_BOTTOM = 45, 160
DOOR = (480, 560)
WINDSCREEN = (580, 735)
WHEELS = (170, 590)
WHEEL_Y = 290
WHEEL = (110, 110)
BOOK = (90, 64)
ALBUM = (1160, 780)
PAGE = (540, 720)
PHOTO = (360, 270)
BUS_STOP = (120, 320)
DOOR_LEAF = (240, 440)
BED = (420, 200)

BUS_YELLOW = P.SUN
BUS_DEEP = P.SUN_DEEP
WALL_PEACH = "#FFE1C4"
WALL_PEACH_DEEP = "#F4C49A"
ROOF = P.RED_DEEP
ROAD = "#6B6883"
ROAD_DEEP = "#57546E"
PAVEMENT = "#D9D4E6"
GLASS = "#BFE8FF"
INDOORS = "#FFE9C9"
WALLPAPER = "#FFEFF5"
WALLPAPER_STRIPE = "#FFDCEA"
FLOORBOARD = "#D69A5E"

PIVOTS = {
    "FirstCutScene/album_page": [0.0, 0.5],
    "FirstCutScene/door": [0.0, 0.5],
}


def scenery(w, h, gid, hills_y=560):
    defs, shapes = L.sky(w, h, gid)
    for cx, cy, scale in ((260, 150, 0.9), (900, 100, 1.1), (1500, 180, 0.8)):
        if cx < w:
            shapes += L.cloud(cx, cy, scale)
    shapes += L.hill_band(w, hills_y, [(2, 40, 0.0), (5, 16, 0.8)], "#A9E59A", "#6FB77E", 4, h)
    shapes += L.hill_band(w, hills_y + 90, [(3, 28, 1.2), (6, 10, 0.3)], P.GRASS,
                          L.HILL_LINE, 6, h)
    return defs, shapes


def road_band(w, top, bottom):
    shapes = [svg.rect(0, top, w, bottom - top, P.flat(ROAD)),
              svg.rect(0, top, w, 12, P.flat(ROAD_DEEP)),
              svg.rect(-10, top - 6, w + 20, 8, P.solid(PAVEMENT, 4))]
    mid = (top + bottom) / 2
    shapes += [svg.rect(x, mid - 7, 120, 14, P.flat(P.WHITE, 0.85), r=7) for x in range(40, w, 250)]
    return shapes


def road_tile():
    w, h = ROAD_TILE
    defs, shapes = scenery(w, h, "roadSky")
    shapes += L.tree(420, 720, 0.9) + L.tree(1380, 710, 1.1) + L.tree(1760, 730, 0.7)
    shapes += L.bush(160, 760, 0.8) + L.bush(900, 756, 1.0) + L.bush(1580, 762, 0.7)
    for x, colour in ((640, P.PINK), (1120, P.SUN), (1960, P.WHITE), (60, P.VIOLET)):
        shapes += L.flower(x, 770, colour)
    shapes += road_band(w, 790, h)
    return svg.document(w, h, shapes, defs)


def bus():
    """The body around open windows: Flumo shows through them from behind."""
    w, h = BUS
    x0, x1, top, bottom = 10, 750, 20, 300
    shapes = [svg.rect(x0, top, x1 - x0, WINDOW_TOP - top + 8, P.flat(BUS_YELLOW), r=30),
              svg.rect(x0, WINDOW_BOTTOM, x1 - x0, bottom - WINDOW_BOTTOM, P.flat(BUS_YELLOW),
                       r=24)]
    edges = [x0] + [x for pair in WINDOWS + [DOOR, WINDSCREEN] for x in pair] + [x1]
    for a, b in zip(edges[0::2], edges[1::2]):
        shapes.append(svg.rect(a, top + 10, b - a, bottom - top - 40, P.flat(BUS_YELLOW)))
    shapes += [svg.rect(x0, 210, x1 - x0, 34, P.flat(P.RED)),
               svg.rect(x0, 250, x1 - x0, 14, P.flat(BUS_DEEP, 0.7))]
    # The door reaches down to the step; its glass is open like the windows.
    shapes += [svg.rect(DOOR[0], WINDOW_BOTTOM, DOOR[1] - DOOR[0], 130, P.flat(BUS_DEEP, 0.5)),
               svg.rect(DOOR[0] + 36, WINDOW_BOTTOM + 6, 8, 120, P.flat(P.INK, 0.5))]
    for x in WHEELS:
        shapes += [svg.circle(x, WHEEL_Y, 64, P.flat(P.INK, 0.85))]
    for a, b in WINDOWS + [DOOR]:
        shapes.append(svg.rect(a, WINDOW_TOP, b - a, WINDOW_BOTTOM - WINDOW_TOP,
                               P.solid("none", 6), r=14))
    a, b = WINDSCREEN
    shapes.append(svg.rect(a, WINDOW_TOP, b - a, WINDOW_BOTTOM - WINDOW_TOP + 30,
                           P.solid("none", 6), r=18))
    shapes.append(svg.rect(x0, top, x1 - x0, bottom - top, P.line(), r=30))
    shapes += [svg.circle(735, 232, 16, P.solid(P.CREAM, 5)),
               svg.rect(700, 268, 60, 22, P.solid(P.STEEL_DEEP, 4), r=8),
               svg.rect(0, 270, 26, 20, P.solid(P.STEEL_DEEP, 4), r=6),
               F.shine(90, 34, 60, 8)]
    return svg.document(w, h, shapes)


def bus_back():
    """What the windows show: the cream wall opposite, seat backs and a sheen on the glass."""
    w, h = BUS
    shapes = [svg.rect(20, WINDOW_TOP - 5, w - 40, WINDOW_BOTTOM - WINDOW_TOP + 40,
                       P.flat(INDOORS))]
    for a, b in WINDOWS:
        shapes.append(svg.rect(a + 20, WINDOW_BOTTOM - 30, b - a - 40, 60, P.solid(P.TEAL, 5),
                               r=14))
    a, b = WINDSCREEN
    shapes += [svg.rect(a, WINDOW_TOP, b - a, WINDOW_BOTTOM - WINDOW_TOP + 30, P.flat(GLASS, 0.8)),
               svg.circle(650, 175, 34, P.solid(P.RUBBER, 6))]
    shapes += [svg.capsule((a + 20, WINDOW_TOP + 70), (a + 60, WINDOW_TOP + 20), 12,
                           P.flat(P.WHITE, 0.7))]
    return svg.document(w, h, shapes)


def bus_wheel():
    w, h = WHEEL
    c = w / 2
    shapes = F.outlined(lambda s: svg.circle(c, c, 50, s), P.RUBBER)
    shapes += F.outlined(lambda s: svg.circle(c, c, 26, s), P.STEEL, width=5)
    shapes += [svg.circle(c + dx, c + dy, 5, P.flat(P.STEEL_DEEP))
               for dx, dy in ((0, -15), (14, 5), (-14, 5))]
    shapes += [svg.rect(c - 4, 6, 8, 14, P.flat(P.STEEL_DEEP, 0.8), r=3)]
    return svg.document(w, h, shapes)


def bus_inside():
    w, h = WIDE
    defs = svg.linear_gradient("busView", [(0, P.SKY), (70, P.SKY_LIGHT), (71, P.GRASS),
                                           (100, P.GRASS_DEEP)])
    shapes = [svg.rect(0, 0, w, h, P.flat(INDOORS)),
              svg.rect(0, 0, w, 110, P.flat(P.STEEL)),
              svg.rect(0, 104, w, 12, P.flat(P.STEEL_DEEP))]
    for x in range(60, w, 560):
        shapes += F.outlined(lambda s, x=x: svg.rect(x, 170, 460, 300, s, r=40), P.WHITE)
        shapes += [svg.rect(x + 18, 188, 424, 264, svg.Style(fill="url(#busView)"), r=28),
                   svg.capsule((x + 60, 420), (x + 180, 220), 22, P.flat(P.WHITE, 0.45)),
                   svg.capsule((x + 120, 430), (x + 200, 300), 12, P.flat(P.WHITE, 0.35))]
        for hx in (x + 120, x + 340):
            shapes += [svg.capsule((hx, 116), (hx, 180), 8, P.flat(P.STEEL_DEEP)),
                       svg.circle(hx, 196, 18, P.solid("none", 7))]
    shapes += [svg.rect(0, 140, w, 14, P.solid(P.STEEL, 4), r=7)]
    # Seats in a row; Flumo's is the one at x 950.
    for x in range(150, w, 400):
        shapes += F.outlined(lambda s, x=x: svg.rect(x - 150, 440, 300, 330, s, r=50), P.TEAL)
        shapes += [svg.rect(x - 120, 470, 240, 150, P.flat(P.TEAL_DEEP, 0.35), r=36),
                   F.shine(x - 90, 470, 40, 12)]
        shapes += F.outlined(lambda s, x=x: svg.rect(x - 170, 660, 340, 90, s, r=30), P.TEAL)
    shapes += [svg.rect(0, 780, w, 220, P.flat(P.RUBBER)),
               svg.rect(0, 780, w, 14, P.flat(P.INK, 0.3))]
    shapes += [svg.rect(x, 840, 160, 10, P.flat(P.STEEL_DEEP, 0.5), r=5) for x in range(40, w, 240)]
    return svg.document(w, h, shapes, defs)


def book():
    w, h = BOOK
    shapes = F.outlined(lambda s: svg.rect(4, 8, w - 8, h - 14, s, r=8), P.RED)
    shapes += [svg.rect(10, 4, 34, h - 18, P.solid(P.CREAM, 4), r=5),
               svg.rect(46, 4, 34, h - 18, P.solid(P.CREAM, 4), r=5)]
    shapes += [svg.rect(16, y, 22, 4, P.flat(P.STEEL_DEEP), r=2) for y in (14, 24, 34)]
    shapes += [svg.rect(52, 14, 22, 16, P.flat(P.SKY), r=3)]
    return svg.document(w, h, shapes)


def album_table():
    w, h = WIDE
    shapes = [svg.rect(0, 0, w, h, P.flat(P.WOOD))]
    shapes += [svg.rect(0, y, w, 6, P.flat(P.WOOD_DEEP, 0.35)) for y in range(80, h, 160)]
    shapes += [svg.ellipse(x, y, 70, 10, P.flat(P.WOOD_DEEP, 0.25))
               for x, y in ((300, 150), (1900, 310), (700, 630), (2100, 790), (400, 900))]
    # A mug of cocoa and a pencil beside the album.
    shapes += F.outlined(lambda s: svg.rect(2020, 140, 150, 170, s, r=30), P.SKY_DEEP)
    shapes += [svg.ellipse(2095, 150, 64, 16, P.solid(P.WOOD_DEEP, 5)),
               svg.capsule((2180, 190), (2180, 260), 30, P.line(10)),
               svg.capsule((160, 760), (420, 840), 26, P.solid(P.ORANGE))]
    return svg.document(w, h, shapes)


def album():
    w, h = ALBUM
    shapes = [svg.ellipse(w / 2, h - 20, w / 2 - 30, 16, P.flat(P.INK, 0.25))]
    shapes += F.outlined(lambda s: svg.rect(10, 10, w - 20, h - 40, s, r=36), P.VIOLET)
    shapes += [svg.rect(w / 2 - 26, 14, 52, h - 48, P.flat(P.VIOLET_DEEP)),
               F.shine(80, 40, 60, 10)]
    return svg.document(w, h, shapes)


def album_page():
    w, h = PAGE
    shapes = F.outlined(lambda s: svg.rect(6, 14, w - 14, h - 28, s, r=14), P.CREAM)
    shapes += [svg.rect(6, 14, 22, h - 28, P.flat(P.WOOD, 0.25))]
    for x, y in ((60, 300), (420, 300)):
        shapes += [svg.polygon([(x, y), (x + 60, y), (x, y + 40)], P.flat(P.PINK, 0.7))]
    shapes += [svg.rounded_star(w / 2, 600, 44, 20, P.solid(P.SUN, 5)),
               svg.rect(120, 520, w - 240, 8, P.flat(P.STEEL_DEEP, 0.4), r=4)]
    return svg.document(w, h, shapes)


def photo(scene):
    w, h = PHOTO
    shapes = [svg.rect(6, 6, w - 12, h - 12, P.solid(P.WHITE), r=8)]
    shapes += scene(24, 24, w - 48, h - 64)
    shapes += [svg.rect(24, 24, w - 48, h - 64, P.line(4), r=4)]
    return svg.document(w, h, shapes)


def beach(x, y, w, h):
    return [svg.rect(x, y, w, h * 0.55, P.flat(P.SKY)),
            svg.rect(x, y + h * 0.55, w, h * 0.2, P.flat(P.SKY_DEEP)),
            svg.rect(x, y + h * 0.75, w, h * 0.25, P.flat(P.SUN)),
            svg.circle(x + w * 0.8, y + h * 0.22, 26, P.solid(P.SUN, 4)),
            svg.PathBuilder().move((x + 70, y + h * 0.8)).line((x + 70, y + 40)).shape(P.line(6)),
            svg.PathBuilder().move((x + 10, y + 70)).quad((x + 70, y + 10), (x + 130, y + 70))
            .close().shape(P.solid(P.RED, 5)),
            svg.ellipse(x + w * 0.55, y + h * 0.85, 40, 14, P.solid(P.PINK, 4))]


def bus_photo(x, y, w, h):
    return [svg.rect(x, y, w, h * 0.7, P.flat(P.SKY_LIGHT)),
            svg.rect(x, y + h * 0.7, w, h * 0.3, P.flat(P.GRASS)),
            svg.rect(x + 50, y + 60, 200, 80, P.solid(P.SUN, 5), r=16),
            svg.rect(x + 70, y + 74, 40, 30, P.solid(GLASS, 4), r=6),
            svg.rect(x + 124, y + 74, 40, 30, P.solid(GLASS, 4), r=6),
            svg.rect(x + 178, y + 74, 50, 30, P.solid(GLASS, 4), r=6),
            svg.circle(x + 95, y + 142, 16, P.solid(P.RUBBER, 4)),
            svg.circle(x + 205, y + 142, 16, P.solid(P.RUBBER, 4))]


def cake(x, y, w, h):
    cx = x + w / 2
    return [svg.rect(x, y, w, h, P.flat("#FFE6F0")),
            svg.rect(cx - 80, y + 90, 160, 70, P.solid(P.PINK, 5), r=14),
            svg.rect(cx - 60, y + 60, 120, 40, P.solid(P.CREAM, 5), r=10),
            svg.rect(cx - 4, y + 30, 8, 30, P.solid(P.SKY, 3)),
            svg.ellipse(cx, y + 22, 8, 12, P.solid(P.SUN, 3)),
            svg.circle(cx - 40, y + 125, 8, P.flat(P.RED)),
            svg.circle(cx + 40, y + 125, 8, P.flat(P.RED))]


def cottage_photo(x, y, w, h):
    """Symmetric: the page it is on has been turned over, so it is seen mirrored."""
    cx = x + w / 2
    return [svg.rect(x, y, w, h * 0.75, P.flat(P.SKY)),
            svg.rect(x, y + h * 0.75, w, h * 0.25, P.flat(P.GRASS)),
            svg.rect(cx - 70, y + 80, 140, 90, P.solid(WALL_PEACH, 5)),
            svg.polygon([(cx - 90, y + 84), (cx, y + 24), (cx + 90, y + 84)], P.solid(ROOF, 5)),
            svg.rect(cx - 18, y + 114, 36, 56, P.solid(P.GRASS_DEEP, 4), r=6),
            svg.rect(cx - 58, y + 100, 28, 26, P.solid(GLASS, 4), r=4),
            svg.rect(cx + 30, y + 100, 28, 26, P.solid(GLASS, 4), r=4)]


def cottage_house(x, ground):
    """The cottage, its left edge at x, standing on `ground`."""
    shapes = F.outlined(lambda s: svg.rect(x, ground - 300, 520, 300, s), WALL_PEACH,
                        [svg.rect(x, ground - 60, 520, 60, P.flat(WALL_PEACH_DEEP))])
    shapes += F.outlined(lambda s: svg.rounded_polygon(
        [(x - 50, ground - 290), (x + 260, ground - 500), (x + 570, ground - 290)], s, 0.08), ROOF)
    shapes += F.outlined(lambda s: svg.rect(x + 380, ground - 520, 60, 120, s, r=6), P.STONE)
    shapes += F.outlined(lambda s: svg.rect(x + 210, ground - 200, 100, 200, s, r=12), P.GRASS_DEEP)
    shapes += [svg.circle(x + 290, ground - 100, 8, P.solid(P.SUN, 4))]
    for wx in (x + 50, x + 370):
        shapes += F.outlined(lambda s, wx=wx: svg.rect(wx, ground - 230, 100, 90, s, r=10), GLASS)
        shapes += [svg.rect(wx + 46, ground - 230, 8, 90, P.flat(P.INK)),
                   svg.rect(wx - 10, ground - 140, 120, 16, P.solid(P.WOOD, 4), r=6)]
        shapes += L.flower(wx + 25, ground - 150, P.PINK, 8) + L.flower(wx + 75, ground - 150,
                                                                        P.SUN, 8)
    return shapes


def fence(x0, x1, ground):
    shapes = [svg.rect(x0, ground - 70, x1 - x0, 14, P.solid(P.WHITE, 4), r=6)]
    for x in range(x0, x1, 50):
        shapes.append(svg.rounded_polygon([(x, ground), (x, ground - 100), (x + 15, ground - 116),
                                           (x + 30, ground - 100), (x + 30, ground)],
                                          P.solid(P.WHITE, 4), 0.1))
    return shapes


def cottage():
    w, h = WIDE
    defs, shapes = scenery(w, h, "cottageSky", hills_y=380)
    shapes += L.sun(2150, 130, 70)
    shapes += L.tree(150, 600, 1.2) + L.tree(1550, 590, 1.0) + L.tree(2250, 600, 1.3)
    shapes += cottage_house(300, 600)
    shapes += fence(0, 290, 620) + fence(830, 1300, 620)
    shapes += L.bush(1000, 610, 0.9) + L.bush(1900, 612, 0.8)
    shapes += road_band(w, 640, 760)
    shapes += [svg.rect(0, 760, w, 80, P.flat(PAVEMENT)),
               svg.rect(0, 760, w, 8, P.flat(P.STONE_DEEP))]
    shapes += [svg.rect(x, 768, 6, 72, P.flat(P.STONE_DEEP, 0.6)) for x in range(100, w, 200)]
    shapes += [svg.rect(0, 840, w, 160, P.flat(P.GRASS)),
               svg.rect(0, 840, w, 8, P.flat(P.GRASS_DEEP))]
    for x, colour in ((120, P.PINK), (520, P.SUN), (980, P.WHITE), (1440, P.VIOLET),
                      (1880, P.PINK), (2280, P.SUN)):
        shapes += L.flower(x, 930, colour)
    for x in (300, 760, 1220, 1680, 2120):
        shapes += L.grass_tuft(x, 980)
    return svg.document(w, h, shapes, defs)


def bus_stop():
    w, h = BUS_STOP
    c = w / 2
    shapes = F.outlined(lambda s: svg.rect(c - 8, 90, 16, h - 100, s, r=6), P.STEEL_DEEP)
    shapes += [svg.rect(c - 30, h - 18, 60, 14, P.solid(P.STONE_DEEP, 4), r=6)]
    shapes += F.outlined(lambda s: svg.circle(c, 60, 52, s), P.BLUE)
    shapes += [svg.circle(c, 60, 40, P.flat(P.WHITE)),
               svg.rect(c - 26, 44, 52, 26, P.solid(P.SUN, 4), r=6),
               svg.rect(c - 20, 48, 14, 10, P.flat(GLASS)), svg.rect(c - 2, 48, 14, 10, P.flat(GLASS)),
               svg.circle(c - 14, 74, 6, P.flat(P.INK)), svg.circle(c + 14, 74, 6, P.flat(P.INK)),
               F.shine(c - 24, 30, 14, 6)]
    return svg.document(w, h, shapes)


def door_wall():
    """The cottage's front up close: the door opening (lit inside) in its frame."""
    w, h = WIDE
    cx, top, bottom = 1200, 330, 770
    shapes = [svg.rect(0, 0, w, h, P.flat(WALL_PEACH))]
    shapes += [svg.rect(0, y, w, 6, P.flat(WALL_PEACH_DEEP, 0.6)) for y in range(60, 780, 120)]
    shapes += [svg.rect(0, 770, w, 230, P.flat(P.STONE)),
               svg.rect(0, 770, w, 12, P.flat(P.STONE_DEEP))]
    shapes += [svg.rect(x, 790, 190, 90, P.line(4, P.STONE_DEEP), r=10) for x in range(20, w, 220)]
    shapes += F.outlined(lambda s: svg.rect(cx - 160, top - 70, 320, bottom - top + 70, s, r=20),
                         P.WOOD)
    shapes += [svg.rect(cx - 120, top, 240, bottom - top, P.flat(INDOORS)),
               svg.rect(cx - 120, bottom - 60, 240, 60, P.flat(P.WOOD_DEEP, 0.5)),
               svg.rect(cx - 120, top, 240, 80, P.flat(P.WOOD_DEEP, 0.2))]
    shapes += F.outlined(lambda s: svg.rect(cx - 200, bottom - 10, 400, 40, s, r=10), P.STONE)
    shapes += F.outlined(lambda s: svg.rect(cx - 110, bottom + 50, 220, 50, s, r=14), P.RED)
    for wx in (420, 1700):
        shapes += F.outlined(lambda s, wx=wx: svg.rect(wx, 230, 280, 260, s, r=20), GLASS)
        shapes += [svg.rect(wx + 136, 230, 8, 260, P.flat(P.INK)),
                   svg.rect(wx, 356, 280, 8, P.flat(P.INK)),
                   svg.rect(wx - 30, 490, 340, 30, P.solid(P.WOOD, 5), r=10),
                   svg.capsule((wx + 40, 420), (wx + 110, 280), 18, P.flat(P.WHITE, 0.5))]
        for fx, colour in ((wx + 40, P.PINK), (wx + 140, P.SUN), (wx + 240, P.VIOLET)):
            shapes += L.flower(fx, 470, colour, 14)
    shapes += F.outlined(lambda s: svg.rect(cx + 200, 340, 60, 90, s, r=16), P.SUN)
    shapes += [svg.rect(cx + 226, 300, 8, 40, P.flat(P.INK))]
    for px in (cx - 300, cx + 300):
        shapes += F.outlined(lambda s, px=px: svg.rect(px - 60, 680, 120, 90, s, r=16), P.ORANGE)
        shapes += L.bush(px, 680, 0.7)
    return svg.document(w, h, shapes)


def door_leaf():
    w, h = DOOR_LEAF
    shapes = F.outlined(lambda s: svg.rect(4, 4, w - 8, h - 8, s, r=14), P.GRASS_DEEP)
    shapes += [svg.rect(30, 40, w - 60, 150, P.line(5, "#2F7F36"), r=12),
               svg.rect(30, 230, w - 60, 170, P.line(5, "#2F7F36"), r=12),
               svg.circle(w / 2, 110, 40, P.solid(GLASS, 5)),
               svg.circle(w - 36, 230, 14, P.solid(P.SUN, 5)),
               F.shine(40, 30, 26, 8)]
    return svg.document(w, h, shapes)


def room():
    w, h = WIDE
    shapes = [svg.rect(0, 0, w, h, P.flat(WALLPAPER))]
    shapes += [svg.rect(x, 0, 50, 740, P.flat(WALLPAPER_STRIPE)) for x in range(20, w, 120)]
    shapes += [svg.rect(0, 700, w, 40, P.solid(P.WHITE, 5))]
    shapes += [svg.rect(0, 740, w, 260, P.flat(FLOORBOARD))]
    shapes += [svg.rect(0, y, w, 5, P.flat(P.WOOD_DEEP, 0.6)) for y in (800, 870, 940)]
    shapes += [svg.ellipse(1320, 880, 520, 80, P.solid(P.SKY, 5)),
               svg.ellipse(1320, 880, 420, 56, P.line(5, P.WHITE))]
    # The window with its curtains.
    shapes += F.outlined(lambda s: svg.rect(1100, 150, 420, 340, s, r=20), P.SKY)
    shapes += [svg.rect(1306, 150, 8, 340, P.flat(P.INK)), svg.rect(1100, 316, 420, 8, P.flat(P.INK)),
               svg.circle(1200, 230, 30, P.flat(P.SUN)),
               svg.rect(1040, 120, 540, 20, P.solid(P.WOOD_DEEP, 5), r=10)]
    for x, d in ((1050, 1), (1570, -1)):
        shapes += F.outlined(lambda s, x=x, d=d: svg.PathBuilder().move((x - 40 * d, 130))
                             .line((x + 60 * d, 130)).quad((x + 10 * d, 320), (x + 70 * d, 520))
                             .line((x - 40 * d, 520)).close().shape(s), P.PINK)
    # Pictures on the wall: a star and a dumbbell, what the family likes.
    shapes += F.outlined(lambda s: svg.rect(300, 180, 200, 160, s, r=10), P.WOOD)
    shapes += [svg.rect(320, 200, 160, 120, P.flat(P.SKY_LIGHT)),
               svg.rounded_star(400, 262, 46, 22, P.solid(P.SUN, 5))]
    shapes += F.outlined(lambda s: svg.rect(1800, 200, 240, 170, s, r=10), P.WOOD)
    shapes += [svg.rect(1820, 220, 200, 130, P.flat("#E6FFE0")),
               svg.capsule((1860, 285), (1980, 285), 14, P.flat(P.INK)),
               svg.rect(1850, 255, 26, 60, P.solid(P.RED, 4), r=6),
               svg.rect(1964, 255, 26, 60, P.solid(P.RED, 4), r=6)]
    # A lamp and a plant.
    shapes += F.outlined(lambda s: svg.rect(2150, 520, 120, 220, s, r=20), P.TEAL)
    shapes += L.bush(2210, 520, 0.9)
    return svg.document(w, h, shapes)


def bed():
    w, h = BED
    shapes = F.outlined(lambda s: svg.rect(10, 20, 50, h - 20, s, r=14), P.WOOD_DEEP)
    shapes += F.outlined(lambda s: svg.rect(w - 60, 70, 50, h - 70, s, r=14), P.WOOD_DEEP)
    shapes += F.outlined(lambda s: svg.rect(30, 90, w - 60, 70, s, r=20), P.WOOD)
    shapes += F.outlined(lambda s: svg.rect(40, 70, w - 80, 50, s, r=22), P.WHITE)
    shapes += F.outlined(lambda s: svg.rect(60, 40, 110, 50, s, r=22), P.CREAM)
    shapes += F.outlined(lambda s: svg.rect(180, 74, w - 230, 56, s, r=18), P.VIOLET)
    shapes += [svg.rect(190, 84, w - 250, 10, P.flat(P.WHITE, 0.4), r=5)]
    return svg.document(w, h, shapes)


def sprites():
    folder = "FirstCutScene"
    return [(f"{folder}/road_tile", road_tile()), (f"{folder}/bus", bus()),
            (f"{folder}/bus_back", bus_back()), (f"{folder}/bus_wheel", bus_wheel()),
            (f"{folder}/bus_inside", bus_inside()), (f"{folder}/book", book()),
            (f"{folder}/album_table", album_table()), (f"{folder}/album", album()),
            (f"{folder}/album_page", album_page()),
            (f"{folder}/photo_beach", photo(beach)), (f"{folder}/photo_bus", photo(bus_photo)),
            (f"{folder}/photo_cake", photo(cake)), (f"{folder}/photo_cottage", photo(cottage_photo)),
            (f"{folder}/cottage", cottage()), (f"{folder}/bus_stop", bus_stop()),
            (f"{folder}/door_wall", door_wall()), (f"{folder}/door", door_leaf()),
            (f"{folder}/room", room()), (f"{folder}/bed", bed())]
