"""The closing story: the park Flumo runs through, the ledge he jumps onto, the photo frame he
freezes into, and the album on the table with its pages and photos.

World art, 100 px per unit. The scene builder (game/scenes/SecondCutScene.cpp) places these by
the sizes and marks below; keep the two in step.
"""

import features as F
import icons
import landscape as L
import map_icons
import palette as P
import svg
from icons import Pen

PARK = (2000, 1000)
# The running track's top edge in the park tile; Flumo's feet are 20 px lower.
TRACK_TOP = 780
LEDGE = (420, 170)
LEDGE_TOP = 22
FRAME = (340, 440)
# Flumo's feet in the frame, from its top: the frame's photo shows the ledge under them.
FRAME_FEET = 330
DESK = (2400, 1000)
COVER = (980, 700)
PAGE = (440, 600)
PHOTO = (200, 240)

TRACK = "#F2845C"
TRACK_LIGHT = "#F59A74"
STONE_TOP = "#E9ECF5"
WALLPAPER = "#FFE9C9"
WALLPAPER_STRIPE = "#FFDDB0"
PAGE_PAPER = "#FFF8E8"
PAGE_EDGE = "#EADFC6"


def track(width, top, height):
    lanes = [svg.rect(0, top + d, width, 5, P.flat(P.WHITE, 0.85)) for d in (60, 120)]
    return ([svg.rect(0, top, width, height, P.flat(TRACK)),
             svg.rect(0, top + 8, width, 30, P.flat(TRACK_LIGHT, 0.6)),
             svg.rect(-10, top - 6, width + 20, 12, P.solid(P.GRASS_DEEP, 5))] + lanes)


def park():
    """A tile that repeats along x: whole hill waves, and nothing crosses the tile's edges."""
    w, h = PARK
    defs, shapes = L.sky(w, h, "parkSky")
    for cx, cy, scale in ((260, 150, 0.8), (900, 230, 1.0), (1560, 120, 0.9)):
        shapes += L.cloud(cx, cy, scale)
    shapes += L.hill_band(w, 560, [(2, 38, 0.3), (5, 14, 1.1)], "#A9E59A", "#6FB77E", 4, h)
    shapes += L.hill_band(w, 680, [(3, 24, 1.7), (7, 9, 0.4)], P.GRASS, L.HILL_LINE, 6, h)
    shapes += L.tree(330, 700, 1.2) + L.tree(1240, 690, 0.9) + L.tree(1780, 706, 1.1)
    shapes += L.bush(760, 716, 1.0) + L.bush(1500, 712, 0.8)
    for x, y, colour in ((560, 740, P.PINK), (620, 756, P.SUN), (1050, 744, P.WHITE),
                         (1380, 750, P.VIOLET), (1660, 742, P.PINK), (140, 748, P.SUN)):
        shapes += L.flower(x, y, colour)
    shapes += track(w, TRACK_TOP, h - TRACK_TOP)
    return svg.document(w, h, shapes, defs)


def ledge_shapes(x, y, w, h, stars=True):
    """A stone step with a grassy top; (x, y) is its top-left corner."""
    block = F.outlined(lambda s: svg.rect(x + 10, y + LEDGE_TOP, w - 20, h - LEDGE_TOP - 6, s,
                                          r=18), P.STONE,
                       [svg.rect(x + 16, y + h - 60, w - 32, 48, P.flat(P.STONE_DEEP, 0.5),
                                 r=14)])
    cracks = [svg.PathBuilder().move((x + 120, y + 60)).line((x + 140, y + 100))
              .line((x + 128, y + 130)).shape(P.line(4, P.STONE_DEEP)),
              svg.PathBuilder().move((x + w - 110, y + 70)).line((x + w - 130, y + 110))
              .shape(P.line(4, P.STONE_DEEP))]
    top = F.outlined(lambda s: svg.rect(x, y, w, LEDGE_TOP + 18, s, r=20), P.GRASS,
                     [svg.rect(x + 12, y + 6, w - 24, 10, P.flat(P.WHITE, 0.4), r=5)])
    badge = [svg.rounded_star(x + w / 2 + dx, y + 96, 18, 8, P.solid(P.SUN, 4))
             for dx in (-50, 0, 50)] if stars else []
    return block + cracks + top + badge


def ledge():
    w, h = LEDGE
    return svg.document(w, h, ledge_shapes(0, 0, w, h))


def frame():
    """A snapshot's white border around the park and the ledge; Flumo stands in front of it."""
    w, h = FRAME
    border = 22
    defs, sky = L.sky(w, h, "frameSky")
    inner = (border, border, w - 2 * border, h - border - 56)
    x0, y0, iw, ih = inner
    picture = [svg.rect(*inner, svg.Style(fill="url(#frameSky)"))]
    picture += [svg.ellipse(x0 + iw * 0.32, y0 + ih - 60, iw * 0.32, 60, P.flat("#A9E59A")),
                svg.ellipse(x0 + iw * 0.72, y0 + ih - 50, iw * 0.28, 50, P.flat(P.GRASS))]
    picture += L.sun(x0 + iw - 84, y0 + 84, 22)
    picture += ledge_shapes(x0 + 10, FRAME_FEET, iw - 20, y0 + ih - FRAME_FEET + 30, False)
    shadow = svg.rect(8, 12, w - 8, h - 8, P.flat(P.INK, 0.25), r=12)
    card = svg.rect(0, 0, w - 8, h - 8, P.solid(P.WHITE), r=12)
    rim = svg.rect(x0, y0, iw, ih, P.line(5))
    # The border's bottom edge hides the ledge's foot.
    bottom = svg.rect(4, y0 + ih + 3, w - 16, h - y0 - ih - 16, P.flat(P.WHITE))
    tape = [svg.Group([svg.rect(w / 2 - 50, -14, 100, 34, P.flat(P.SUN, 0.75))], rotate=-6,
                      pivot=(w / 2, 0))]
    return svg.document(w, h, [shadow, card] + picture + [bottom, rim] + tape, defs)


def desk():
    """The room the album lies in: striped wallpaper and a wooden table top."""
    w, h = DESK
    shapes = [svg.rect(0, 0, w, h, P.flat(WALLPAPER))]
    shapes += [svg.rect(x, 0, 70, 420, P.flat(WALLPAPER_STRIPE)) for x in range(20, w, 140)]
    shapes += [svg.rect(0, 400, w, 30, P.solid(P.WOOD_DEEP))]
    shapes += [svg.rect(0, 430, w, h - 430, P.flat(P.WOOD)),
               svg.rect(0, 430, w, 40, P.flat(P.WHITE, 0.25))]
    shapes += [svg.PathBuilder().move((0, y)).quad((w / 2, y + 16), (w, y))
               .shape(P.line(4, P.WOOD_DEEP, 0.6)) for y in (560, 700, 850)]
    for x, colour in ((180, P.SUN), (2220, P.PINK)):
        shapes += [svg.rounded_star(x, 200, 60, 28, P.solid(colour, 5)),
                   F.shine(x - 16, 180, 14, 8)]
    return svg.document(w, h, shapes)


def cover():
    """The open album's cover under the pages: violet, a little larger than two pages."""
    w, h = COVER
    shadow = svg.rect(14, 24, w - 20, h - 24, P.flat(P.INK, 0.25), r=30)
    board = F.outlined(lambda s: svg.rect(4, 4, w - 20, h - 24, s, r=30), P.VIOLET,
                       [svg.rect(20, h - 90, w - 52, 52, P.flat(P.VIOLET_DEEP, 0.5), r=20)])
    spine = [svg.rect(w / 2 - 24, 4, 32, h - 24, P.solid(P.VIOLET_DEEP))]
    corners = [svg.circle(x, y, 16, P.solid(P.SUN, 4))
               for x in (30, w - 46) for y in (30, h - 50)]
    return svg.document(w, h, [shadow] + board + spine + corners)


def page():
    """One page, hinged on its left edge (the pivot): the same paper on both sides."""
    w, h = PAGE
    sheet = svg.rect(0, 3, w - 4, h - 6, P.solid(PAGE_PAPER, 5), r=10)
    edge = svg.rect(w - 26, 10, 16, h - 20, P.flat(PAGE_EDGE), r=6)
    hinge = svg.rect(0, 3, 22, h - 6, P.flat(PAGE_EDGE, 0.8))
    dots = [svg.circle(x, y, 7, P.flat(colour, 0.7)) for x, y, colour in
            ((70, 60, P.PINK), (380, 70, P.SKY), (60, 540, P.SUN), (390, 530, P.GRASS))]
    hearts = [svg.rounded_star(220, 530, 22, 10, P.solid(P.SUN, 4))]
    return svg.document(w, h, [sheet, edge, hinge] + dots + hearts)


def photo(draw, backdrop):
    """A small snapshot: a white card with a picture and a strip of tape."""
    w, h = PHOTO
    card = svg.rect(4, 4, w - 8, h - 8, P.solid(P.WHITE, 5), r=8)
    picture = [svg.rect(18, 18, w - 36, h - 70, P.flat(backdrop)),
               svg.rect(18, h - 90, w - 36, 38, P.flat(P.GRASS)),
               svg.rect(18, 18, w - 36, h - 70, P.line(4))]
    tape = svg.rect(w / 2 - 34, -2, 68, 24, P.flat(P.SUN, 0.7))
    return svg.document(w, h, [card] + picture + draw(Pen(w / 2, 100, 130, 5)) + [tape])


def trophy(pen):
    cup = pen.smooth([(-30, -40), (30, -40), (26, -6), (0, 12), (-26, -6)], P.SUN)
    handles = [pen.stroke([(-30, -34), (-44, -30), (-40, -14), (-24, -10)], P.SUN_DEEP,
                          pen.width * 1.6, smooth=True),
               pen.stroke([(30, -34), (44, -30), (40, -14), (24, -10)], P.SUN_DEEP,
                          pen.width * 1.6, smooth=True)]
    stem = pen.rect(-6, 10, 12, 16, P.SUN_DEEP) + pen.rect(-22, 26, 44, 12, P.WOOD_DEEP, r=4)
    star = [svg.rounded_star(*pen.p(0, -20), pen.r(12), pen.r(6), P.solid(P.WHITE, pen.width))]
    sparkles = [svg.rounded_star(*pen.p(x, y), pen.r(8), pen.r(3), P.solid(P.WHITE, 3), points=4)
                for x, y in ((-40, -50), (42, -48))]
    return handles + cup + stem + star + sparkles


def sneaker(pen):
    return icons.sneaker(Pen(pen.cx, pen.cy + pen.r(6), pen.r(90), pen.width))


PHOTOS = [
    ("photo_bus", map_icons.bus, P.SKY_LIGHT),
    ("photo_sneaker", sneaker, "#FFE0EC"),
    ("photo_barbell", map_icons.weights, "#E2DAFF"),
    ("photo_boxing", map_icons.boxing, "#FFE1CC"),
    ("photo_trophy", trophy, "#FFF3C4"),
]

# Pages hinge on their left edge.
PIVOTS = {"SecondCutScene/page": [0.0, 0.5]}


def sprites():
    out = [("SecondCutScene/park", park()), ("SecondCutScene/ledge", ledge()),
           ("SecondCutScene/frame", frame()), ("SecondCutScene/desk", desk()),
           ("SecondCutScene/album_cover", cover()), ("SecondCutScene/page", page())]
    return out + [(f"SecondCutScene/{name}", photo(draw, backdrop))
                  for name, draw, backdrop in PHOTOS]
