"""Main menu: the park background, the title plaque and the two age buttons."""

import features as F
import landscape as L
import palette as P
import svg

BACKGROUND = (2400, 1000)


def bunting(width, y, sag):
    colours = [P.RED, P.SUN, P.SKY_DEEP, P.GRASS, P.VIOLET, P.ORANGE]
    string = (svg.PathBuilder().move((0, y)).quad((width / 2, y + sag * 2), (width, y))
              .shape(P.line(4)))
    flags = []
    count = 24
    for i in range(count):
        t0, t1 = (i + 0.15) / count, (i + 0.85) / count

        def at(t):
            return (width * t, y + sag * 4 * t * (1 - t))
        a, b = at(t0), at(t1)
        tip = ((a[0] + b[0]) / 2, (a[1] + b[1]) / 2 + 56)
        flags.append(svg.rounded_polygon([a, b, tip], P.solid(colours[i % len(colours)], 4),
                                         0.12))
    return [string] + flags


def track(cx, cy, rx, ry):
    def oval(rx_, ry_, style):
        return svg.ellipse(cx, cy, rx_, ry_, style)
    lanes = [oval(rx - d, ry - d * ry / rx, P.line(5, P.WHITE, 0.85)) for d in (70, 140)]
    return ([oval(rx, ry, P.solid("#F2845C")), oval(rx - 35, ry - 8, P.flat("#F59A74", 0.6))]
            + lanes + [oval(rx - 210, ry - 210 * ry / rx, P.solid(P.GRASS))])


def background():
    w, h = BACKGROUND
    defs, shapes = L.sky(w, h, "menuSky")
    shapes += L.sun(520, 190, 72)
    for cx, cy, scale in ((1000, 150, 1.1), (1760, 240, 0.9), (230, 330, 0.7), (2180, 120, 0.8)):
        shapes += L.cloud(cx, cy, scale)
    shapes += L.hill_band(w, 610, [(2, 34, 0.4), (5, 14, 1.3)], "#A9E59A", "#6FB77E", 4, h)
    shapes += L.hill_band(w, 700, [(3, 26, 2.0), (7, 10, 0.2)], P.GRASS, L.HILL_LINE, 6, h)
    shapes += L.tree(250, 720, 1.35) + L.tree(2150, 716, 1.2) + L.tree(1960, 700, 0.8)
    shapes += L.bush(520, 736, 1.1) + L.bush(1760, 730, 0.9)
    shapes += track(1200, 960, 1150, 210)
    for x, y, colour in ((640, 780, P.PINK), (700, 800, P.SUN), (1640, 790, P.WHITE),
                         (1700, 770, P.PINK), (120, 800, P.VIOLET), (2300, 790, P.SUN),
                         (900, 740, P.WHITE), (1500, 742, P.VIOLET)):
        shapes += L.flower(x, y, colour)
    for x, y in ((380, 760), (1080, 744), (1320, 748), (2040, 770)):
        shapes += L.grass_tuft(x, y)
    shapes += bunting(w, 40, 70)
    return svg.document(w, h, shapes, defs)


def sparkle(cx, cy, r, colour=P.WHITE):
    return [svg.rounded_star(cx, cy, r, r * 0.38, P.solid(colour, 4), points=4, rotation=-90,
                             roundness=0.18)]


def title():
    w, h = 1000, 360
    x0, y0, x1, y1 = 80, 50, 920, 290
    tails = []
    for side in (-1, 1):
        x = x0 if side < 0 else x1
        tails += F.outlined(lambda s, x=x, side=side: svg.polygon(
            [(x - side * 40, 200), (x + side * 70, 200), (x + side * 40, 250),
             (x + side * 70, 300), (x - side * 40, 300)], s), P.VIOLET_DEEP)
    shadow = svg.rect(x0, y0 + 14, x1 - x0, y1 - y0, P.flat(P.INK, 0.3), r=70)
    plaque = F.outlined(lambda s: svg.rect(x0, y0, x1 - x0, y1 - y0, s, r=70), P.SUN,
                        [svg.rect(x0 + 10, y0 + 130, x1 - x0 - 20, y1 - y0 - 140,
                                  P.flat(P.SUN_DEEP, 0.35), r=60),
                         svg.rect(x0 + 40, y0 + 18, x1 - x0 - 80, 26, P.flat(P.WHITE, 0.5),
                                  r=13)])
    rim = svg.rect(x0 + 22, y0 + 22, x1 - x0 - 44, y1 - y0 - 44, P.line(6, P.ORANGE, 0.7), r=50)
    emblem = F.outlined(lambda s: svg.circle(w / 2, y0, 40, s), P.RED)
    emblem += [svg.rounded_star(w / 2, y0 + 2, 26, 12, P.solid(P.WHITE, 5))]
    sparkles = (sparkle(48, 60, 26) + sparkle(960, 80, 22, P.SUN) + sparkle(30, 300, 18, P.SUN)
                + sparkle(975, 320, 26))
    return svg.document(w, h, tails + [shadow] + plaque + [rim] + emblem + sparkles)


def age_button(dots, face, deep):
    """Cushion button: the engine writes the age; the dots count it for pre-readers."""
    size = 260
    x0, y0, side, r = 20, 14, 220, 76
    lip = svg.rect(x0, y0 + 14, side, side, P.solid(deep), r=r)
    cushion = F.outlined(lambda s: svg.rect(x0, y0, side, side, s, r=r), face,
                         [svg.rect(x0 + 22, y0 + 18, side - 44, 30, P.flat(P.WHITE, 0.45),
                                   r=15)])
    spacing = 34 if dots > 2 else 46
    start = size / 2 - spacing * (dots - 1) / 2
    counters = [svg.circle(start + i * spacing, y0 + side - 34, 12, P.solid(P.WHITE, 5))
                for i in range(dots)]
    return svg.document(size, size, [lip] + cushion + counters)


def sprites():
    return [("MainMenu/background", background()), ("MainMenu/title", title()),
            ("MainMenu/button_age_2", age_button(2, P.GRASS, P.GRASS_DEEP)),
            ("MainMenu/button_age_5", age_button(5, P.ORANGE, "#E07416"))]
