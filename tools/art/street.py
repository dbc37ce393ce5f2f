"""Obstacle running: two street tiles that take turns, the obstacles and Flumo's dizzy stars.

A tile is 24x10 units. The game lays the next tile over the last two and a half units of the
one before, at a place that varies by a frame's step, so the 3.2 units at each end hold only
bands that run the whole width (sky, pavement, track, kerb, road): any cut there is invisible.
"""

import features as F
import landscape as L
import palette as P
import svg
from icons import Pen

TILE = (2400, 1000)
EDGE = 320  # pixels at each end with nothing but full-width bands
BACK_WALK = 690  # the houses stand here
TRACK_TOP, TRACK_BOTTOM = 740, 880  # Flumo runs at 800 (world y -3)
KERB = 900
TRACK = "#F0785A"
TRACK_DEEP = "#D95F45"
WALL_COLOURS = ["#FFE7C4", "#D4F1FF", "#FFD6E6", "#E4F7D2", "#FFF1B8"]
ROOF_COLOURS = [P.RED_DEEP, P.BLUE_DEEP, P.VIOLET_DEEP, P.TEAL_DEEP, P.WOOD_DEEP]


def bands(w):
    defs, sky = L.sky(w, 600, "streetSky")
    shapes = sky + [svg.rect(0, 560, w, BACK_WALK - 560, P.flat(P.GRASS)),
                    svg.rect(0, BACK_WALK - 8, w, 8, P.flat(P.GRASS_DEEP)),
                    svg.rect(0, BACK_WALK, w, TRACK_TOP - BACK_WALK, P.flat(P.STONE)),
                    svg.rect(0, TRACK_TOP - 10, w, 10, P.flat(P.STONE_DEEP)),
                    svg.rect(0, TRACK_TOP, w, TRACK_BOTTOM - TRACK_TOP, P.flat(TRACK)),
                    svg.rect(0, TRACK_BOTTOM - 14, w, 14, P.flat(TRACK_DEEP))]
    shapes += [svg.rect(0, y, w, 6, P.flat(P.WHITE, 0.85)) for y in (756, 850)]
    shapes += [svg.rect(0, TRACK_BOTTOM, w, KERB - TRACK_BOTTOM, P.flat(P.WHITE)),
               svg.rect(0, KERB, w, TILE[1] - KERB, P.flat(P.RUBBER)),
               svg.rect(0, KERB, w, 8, P.flat(P.INK, 0.35))]
    return defs, shapes


def road_dashes(w):
    return [svg.rect(x, 950, 120, 12, P.flat(P.SUN), r=6) for x in range(EDGE + 40, w - EDGE - 120,
                                                                         260)]


def house(x, width, height, colour, roof):
    top = BACK_WALK - height
    wall = F.outlined(lambda s: svg.rect(x, top, width, height, s, r=6), colour)
    roof_shape = svg.rounded_polygon([(x - 24, top + 6), (x + width / 2, top - 110),
                                      (x + width + 24, top + 6)], P.solid(roof), 0.12)
    chimney = svg.rect(x + width * 0.7, top - 96, 34, 70, P.solid(P.RED), r=4)
    windows = []
    for row in range(max(1, int((height - 120) // 110))):
        for col in range(2):
            wx = x + width * (0.22 + col * 0.42) - 34
            wy = top + 40 + row * 110
            windows += [svg.rect(wx, wy, 68, 64, P.solid(P.SKY_LIGHT, 5), r=8),
                        svg.rect(wx + 31, wy + 2, 6, 60, P.flat(P.WHITE)),
                        F.shine(wx + 18, wy + 16, 10, 6, 0.8)]
    door = [svg.rect(x + width / 2 - 36, BACK_WALK - 110, 72, 110, P.solid(P.WOOD), r=30),
            svg.circle(x + width / 2 + 18, BACK_WALK - 56, 6, P.flat(P.SUN))]
    return [chimney, roof_shape] + wall + windows + door


def lamp(x):
    pole = svg.rect(x - 7, BACK_WALK - 300, 14, 300, P.solid(P.STEEL_DEEP, 5), r=6)
    head = F.outlined(lambda s: svg.ellipse(x, BACK_WALK - 306, 30, 20, s), P.SUN)
    return [pole] + head


def bench(x):
    pen = Pen(x, BACK_WALK - 40, 100, 5)
    return (pen.rect(-70, 10, 12, 34, P.STEEL_DEEP) + pen.rect(58, 10, 12, 34, P.STEEL_DEEP)
            + pen.rect(-84, -2, 168, 16, P.WOOD, r=6) + pen.rect(-84, -40, 168, 16, P.WOOD, r=6))


def tile(scenery):
    w, h = TILE
    defs, shapes = bands(w)
    shapes += L.cloud(700, 140, 0.9) + L.cloud(1500, 90, 0.7) + L.cloud(1950, 200, 0.6)
    shapes += scenery + road_dashes(w)
    return svg.document(w, h, shapes, defs)


def street_1():
    shapes = L.sun(560, 150, 60)
    shapes += house(420, 300, 330, WALL_COLOURS[0], ROOF_COLOURS[0])
    shapes += L.tree(840, BACK_WALK, 1.3)
    shapes += house(980, 260, 420, WALL_COLOURS[1], ROOF_COLOURS[1])
    shapes += lamp(1330)
    shapes += house(1420, 320, 300, WALL_COLOURS[2], ROOF_COLOURS[2])
    shapes += L.bush(1850, BACK_WALK, 1.1) + L.tree(1980, BACK_WALK, 1.0)
    return tile(shapes)


def street_2():
    shapes = L.tree(440, BACK_WALK, 1.2) + L.bush(620, BACK_WALK)
    shapes += house(720, 280, 360, WALL_COLOURS[3], ROOF_COLOURS[3])
    shapes += bench(1150) + lamp(1300)
    shapes += L.tree(1420, BACK_WALK, 1.4)
    shapes += house(1560, 300, 320, WALL_COLOURS[4], ROOF_COLOURS[4])
    shapes += L.bush(1980, BACK_WALK, 0.9)
    for fx, colour in ((600, P.PINK), (1100, P.SUN), (1240, P.RED), (1900, P.VIOLET)):
        shapes += L.flower(fx, BACK_WALK - 16, colour)
    return tile(shapes)


def hurdle():
    w, h = 140, 110
    pen = Pen(0, 0, 100, P.LINE_WORLD)
    shapes = []
    for x in (14, w - 14):
        shapes += pen.rect(x - 8, 30, 16, 74, P.WHITE, r=6)
        shapes += [svg.rect(x - 5, 52, 10, 14, P.flat(P.RED)),
                   svg.rect(x - 5, 80, 10, 14, P.flat(P.RED))]
        shapes += pen.rect(x - 20, h - 12, 40, 10, P.STEEL_DEEP, r=4)
    shapes += pen.rect(4, 8, w - 8, 28, P.WHITE, r=8)
    shapes += [svg.rect(16 + i * 28, 11, 14, 22, P.flat(P.RED)) for i in range(4)]
    shapes += [F.shine(26, 16, 12, 4, 0.7)]
    return svg.document(w, h, shapes)


def cone():
    w, h = 100, 110
    body = [(38, 6), (62, 6), (86, 96), (14, 96)]
    shapes = [svg.rect(4, 92, 92, 16, P.solid(P.ORANGE), r=6)]
    shapes += [svg.rounded_polygon(body, P.flat(P.ORANGE), 0.1),
               svg.polygon([(33, 32), (67, 32), (73, 52), (27, 52)], P.flat(P.WHITE)),
               svg.polygon([(24, 66), (76, 66), (81, 84), (19, 84)], P.flat(P.WHITE)),
               F.shine(42, 22, 5, 9, 0.6),
               svg.rounded_polygon(body, P.line(P.LINE_WORLD), 0.1)]
    return svg.document(w, h, shapes)


def crate():
    w, h = 110, 90
    pen = Pen(0, 0, 100, P.LINE_WORLD)
    shapes = pen.rect(5, 5, w - 10, h - 10, P.WOOD, r=8)
    shapes += [svg.rect(8, y, w - 16, 5, P.flat(P.WOOD_DEEP, 0.7)) for y in (32, 55)]
    shapes += [svg.PathBuilder().move((14, 14)).line((w - 14, h - 14)).shape(P.line(8, P.WOOD_DEEP)),
               svg.rect(5, 5, w - 10, h - 10, P.line(P.LINE_WORLD), r=8),
               F.shine(26, 18, 12, 5, 0.6)]
    return svg.document(w, h, shapes)


def shadow():
    w, h = 140, 30
    return svg.document(w, h, [svg.ellipse(w / 2, h / 2, 64, 11, P.flat(P.INK, 0.25))])


def dizzy_stars():
    w, h = 180, 80
    ring = svg.ellipse(w / 2, h / 2, 76, 22, P.line(4, P.WHITE, 0.7))
    stars = [svg.rounded_star(x, y, 20, 9, P.solid(P.SUN, 4))
             for x, y in ((w / 2 - 62, h / 2 + 4), (w / 2 + 8, h / 2 - 18), (w / 2 + 64, h / 2 + 8))]
    return svg.document(w, h, [ring] + stars)


def sprites():
    return [("ObstacleRunning/street_1", street_1()), ("ObstacleRunning/street_2", street_2()),
            ("ObstacleRunning/hurdle", hurdle()), ("ObstacleRunning/cone", cone()),
            ("ObstacleRunning/crate", crate()), ("ObstacleRunning/shadow", shadow()),
            ("ObstacleRunning/dizzy_stars", dizzy_stars())]
