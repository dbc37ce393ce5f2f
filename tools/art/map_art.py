"""The map: a seamless background tile, the level item frame and its small stars."""

import features as F
import landscape as L
import map_icons
import palette as P
import svg
import ui

TILE = (2000, 1000)
PATH_TOP = 770
FRAME = (300, 340)
FRAME_STAR_Y = 281
FRAME_STAR_X = [150 + (i - 2) * 46 for i in range(5)]
FRAME_ICON_CENTRE = (150, 140)
SMALL_STAR = 56


def path_band(width):
    top = L.ridge_points(width, PATH_TOP, [(2, 16, 0.0), (4, 6, 1.0)])
    bottom = list(reversed(L.ridge_points(width, PATH_TOP + 120, [(2, 22, 0.6), (3, 8, 2.0)])))
    area = svg.PathBuilder().move(top[0])
    svg.smooth_through(area, top)
    area.line(bottom[0])
    svg.smooth_through(area, bottom)
    area.close()
    edges = [svg.smooth_path(top, closed=False).shape(P.line(6, "#B98A4E")),
             svg.smooth_path(bottom, closed=False).shape(P.line(6, "#B98A4E"))]
    pebbles = [svg.ellipse(x, y, 9, 5, P.flat("#D9B47A")) for x, y in
               ((150, 830), (420, 850), (700, 826), (980, 846), (1260, 832), (1540, 852),
                (1820, 836))]
    return [area.shape(P.flat("#F3D7A2"))] + edges + pebbles


def background():
    w, h = TILE
    defs, shapes = L.sky(w, h, "mapSky")
    for cx, cy, scale in ((300, 160, 0.9), (980, 110, 1.1), (1600, 200, 0.8)):
        shapes += L.cloud(cx, cy, scale)
    shapes += L.hill_band(w, 560, [(2, 40, 0.0), (5, 16, 0.8)], "#A9E59A", "#6FB77E", 4, h)
    shapes += L.hill_band(w, 660, [(3, 30, 1.2), (6, 10, 0.3)], P.GRASS, L.HILL_LINE, 6, h)
    shapes += L.tree(520, 690, 0.9) + L.tree(1480, 680, 1.1)
    shapes += L.bush(180, 716, 0.8) + L.bush(1000, 712, 1.0) + L.bush(1780, 722, 0.8)
    shapes += path_band(w)
    for x, y, colour in ((90, 960, P.PINK), (380, 950, P.SUN), (640, 972, P.WHITE),
                         (1130, 958, P.VIOLET), (1380, 968, P.PINK), (1700, 950, P.SUN),
                         (1900, 972, P.WHITE), (760, 730, P.SUN), (1240, 724, P.PINK)):
        shapes += L.flower(x, y, colour)
    for x, y in ((260, 972), (860, 964), (1560, 976)):
        shapes += L.grass_tuft(x, y)
    return svg.document(w, h, shapes, defs)


def item_frame():
    w, h = FRAME
    shadow = svg.ellipse(w / 2, 322, 118, 13, P.flat(P.INK, 0.25))
    card = F.outlined(lambda s: svg.rect(14, 10, w - 28, 286, s, r=46), P.WHITE)
    inner = svg.rect(30, 26, w - 60, 238, P.flat(P.SKY_LIGHT), r=34)
    ribbon = F.outlined(lambda s: svg.PathBuilder().move((10, 256)).quad((w / 2, 244),
                                                                           (w - 10, 256))
                        .line((w - 10, 306)).quad((w / 2, 294), (10, 306)).close().shape(s),
                        P.VIOLET)
    sockets = [svg.rounded_star(x, FRAME_STAR_Y, 19, 9.5,
                                svg.Style(fill=P.INK, fill_opacity=0.25, stroke=P.WHITE,
                                          width=3, stroke_opacity=0.6))
               for x in FRAME_STAR_X]
    return svg.document(w, h, [shadow] + card + [inner] + ribbon + sockets)


def small_star(on):
    c = SMALL_STAR / 2
    return svg.document(SMALL_STAR, SMALL_STAR, ui.star_shapes(c, c + 2, c - 5, on, width=4.5))


def sprites():
    return ([("Map/background", background()), ("Map/item_frame", item_frame()),
             ("Map/star_on", small_star(True)), ("Map/star_off", small_star(False))]
            + map_icons.sprites())
