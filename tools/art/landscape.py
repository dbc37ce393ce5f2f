"""Outdoor scenery shared by the menu and the map: sky, sun, clouds, hills, trees, flowers.

Backgrounds are in world pixels (100 per unit); far things get a lighter, thinner outline so
the characters and buttons in front stay the strongest shapes on screen.
"""

import math

import features as F
import palette as P
import svg

FAR_LINE = "#5C7FB0"
HILL_LINE = "#3E7A4A"


def sky(width, height, gid="sky"):
    defs = svg.linear_gradient(gid, [(0, P.SKY_DEEP), (60, P.SKY), (100, P.SKY_LIGHT)])
    return defs, [svg.rect(0, 0, width, height, svg.Style(fill=f"url(#{gid})"))]


def sun(cx, cy, r):
    rays = []
    for i in range(12):
        a = math.radians(i * 30)
        inner, outer = r + 18, r + 46
        rays.append(svg.PathBuilder().move((cx + math.cos(a) * inner, cy + math.sin(a) * inner))
                    .line((cx + math.cos(a) * outer, cy + math.sin(a) * outer))
                    .shape(P.line(12, P.SUN, 0.8)))
    glow = svg.circle(cx, cy, r + 12, P.flat(P.WHITE, 0.35))
    disc = F.outlined(lambda s: svg.circle(cx, cy, r, s), P.SUN,
                      [svg.circle(cx + r * 0.15, cy + r * 0.15, r * 0.8, P.flat(P.SUN_DEEP, 0.3)),
                       F.shine(cx - r * 0.35, cy - r * 0.4, r * 0.3, r * 0.16, 0.7)],
                      width=P.LINE_FAR)
    return rays + [glow] + disc


def cloud(cx, cy, scale=1.0):
    puffs = [(-60, 10, 38), (-22, -14, 48), (26, -22, 54), (66, 4, 40), (20, 18, 40),
             (-26, 20, 36)]
    def shapes_for(style):
        return [svg.circle(cx + dx * scale, cy + dy * scale, r * scale, style)
                for dx, dy, r in puffs]
    outline = shapes_for(svg.Style(fill=P.WHITE, stroke=FAR_LINE, width=P.LINE_FAR * 2,
                                   stroke_opacity=0.45))
    fill = shapes_for(P.flat(P.WHITE))
    base = svg.ellipse(cx + 4 * scale, cy + 28 * scale, 78 * scale, 16 * scale,
                       P.flat(P.SKY_LIGHT))
    return outline + fill + [base]


def ridge_points(width, base_y, waves, steps=48):
    """Top edge of a hill band, one step past each side; whole waves only, so the band
    repeats exactly when tiles are laid side by side."""
    return [(width * i / steps,
             base_y + sum(amp * math.sin(2 * math.pi * k * i / steps + phase)
                          for k, amp, phase in waves))
            for i in range(-1, steps + 2)]


def hill_band(width, base_y, waves, fill, line_colour, line_width, bottom):
    points = ridge_points(width, base_y, waves)
    area = svg.PathBuilder().move((points[0][0], bottom)).line(points[0])
    svg.smooth_through(area, points)
    area.line((points[-1][0], bottom)).close()
    edge = svg.smooth_path(points, closed=False)
    return [area.shape(P.flat(fill)), edge.shape(P.line(line_width, line_colour))]


def tree(x, ground_y, scale=1.0, crown=P.GRASS_DEEP):
    trunk = F.outlined(lambda s: svg.rect(x - 12 * scale, ground_y - 80 * scale, 24 * scale,
                                          82 * scale, s, r=8 * scale), P.WOOD_DEEP,
                       width=P.LINE_WORLD)
    puffs = [(0, -150, 58), (-44, -116, 44), (44, -112, 46), (0, -100, 50)]

    def crowns(style):
        return [svg.circle(x + dx * scale, ground_y + dy * scale, r * scale, style)
                for dx, dy, r in puffs]
    outline = crowns(svg.Style(fill=crown, stroke=P.INK, width=P.LINE_WORLD * 2))
    fill = crowns(P.flat(crown))
    light = [svg.circle(x + (dx - 14) * scale, ground_y + (dy - 14) * scale, r * 0.45 * scale,
                        P.flat(P.GRASS, 0.8)) for dx, dy, r in puffs[:3]]
    apples = [svg.circle(x + dx * scale, ground_y + dy * scale, 8 * scale, P.solid(P.RED, 4))
              for dx, dy in ((-30, -130), (22, -160), (36, -104))]
    return trunk + outline + fill + light + apples


def bush(x, ground_y, scale=1.0):
    puffs = [(-34, -24, 30), (0, -38, 38), (36, -24, 30)]

    def puff_shapes(style):
        return [svg.circle(x + dx * scale, ground_y + dy * scale, r * scale, style)
                for dx, dy, r in puffs]
    base = svg.rect(x - 64 * scale, ground_y - 30 * scale, 128 * scale, 30 * scale,
                    P.flat(P.GRASS_DEEP))
    return (puff_shapes(svg.Style(fill=P.GRASS_DEEP, stroke=P.INK, width=P.LINE_WORLD * 2))
            + puff_shapes(P.flat(P.GRASS_DEEP)) + [base]
            + [svg.circle(x + dx * scale - 8, ground_y + dy * scale - 8, r * 0.4 * scale,
                          P.flat(P.GRASS, 0.8)) for dx, dy, r in puffs])


def flower(x, y, colour, r=9):
    petals = [svg.circle(x + math.cos(math.radians(a)) * r, y + math.sin(math.radians(a)) * r,
                         r * 0.75, P.solid(colour, 3)) for a in range(0, 360, 72)]
    return petals + [svg.circle(x, y, r * 0.6, P.solid(P.SUN, 3))]


def grass_tuft(x, y, colour=P.GRASS_DEEP):
    return [svg.PathBuilder().move((x - 10, y)).quad((x - 12, y - 14), (x - 16, y - 22))
            .move((x, y)).quad((x, y - 16), (x + 2, y - 28))
            .move((x + 10, y)).quad((x + 12, y - 14), (x + 18, y - 20)).shape(P.line(5, colour))]
