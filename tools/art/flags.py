"""The flag of every language for the language button and panel (UI art, 150x100 pixels).

A flag is a rounded card; since the rasteriser reads no clip paths, every stripe, cross and band
that reaches the edge is clipped here against the card's rounded outline (a convex polygon), and
emblems are kept inside it. For a language of many countries the usual flag is shown.
"""

import math

import palette as P
import svg

W, H = 150, 100
MARGIN = 4
RADIUS = 12
X0, Y0, X1, Y1 = MARGIN, MARGIN, W - MARGIN, H - MARGIN
FW, FH = X1 - X0, Y1 - Y0  # the flag's own area
CX, CY = X0 + FW / 2, Y0 + FH / 2

WHITE = P.WHITE
# Flags in print are pure black; the game's art never is, so black is this near-black.
BLACK = "#2A2A2A"


def _card(steps=6):
    """The rounded outline, clockwise on screen (y down), as a convex polygon."""
    corners = [(X1 - RADIUS, Y0 + RADIUS, -90), (X1 - RADIUS, Y1 - RADIUS, 0),
               (X0 + RADIUS, Y1 - RADIUS, 90), (X0 + RADIUS, Y0 + RADIUS, 180)]
    points = []
    for cx, cy, start in corners:
        for i in range(steps + 1):
            a = math.radians(start + 90.0 * i / steps)
            points.append((cx + RADIUS * math.cos(a), cy + RADIUS * math.sin(a)))
    return points


CARD = _card()


def _clip(subject, clipper=CARD):
    """Sutherland-Hodgman: the part of `subject` inside the convex, clockwise `clipper`."""
    def inside(p, a, b):
        return (b[0] - a[0]) * (p[1] - a[1]) - (b[1] - a[1]) * (p[0] - a[0]) >= 0

    def crossing(p, q, a, b):
        dx, dy = q[0] - p[0], q[1] - p[1]
        ex, ey = b[0] - a[0], b[1] - a[1]
        t = ((a[0] - p[0]) * ey - (a[1] - p[1]) * ex) / (dx * ey - dy * ex)
        return (p[0] + t * dx, p[1] + t * dy)

    out = list(subject)
    for i, a in enumerate(clipper):
        b = clipper[(i + 1) % len(clipper)]
        points, out = out, []
        for j, p in enumerate(points):
            q = points[(j + 1) % len(points)]
            if inside(q, a, b):
                if not inside(p, a, b):
                    out.append(crossing(p, q, a, b))
                out.append(q)
            elif inside(p, a, b):
                out.append(crossing(p, q, a, b))
        if not out:
            break
    return out


def fill(colour):
    return svg.Style(fill=colour)


def area(points, colour):
    """A polygon of the flag, cut to the card."""
    clipped = _clip(points)
    return svg.polygon(clipped, fill(colour)) if len(clipped) >= 3 else None


def box(x, y, w, h, colour):
    return area([(x, y), (x + w, y), (x + w, y + h), (x, y + h)], colour)


def field(colour):
    return box(X0, Y0, FW, FH, colour)


def stripes(colours, weights=None, vertical=False):
    weights = weights or [1] * len(colours)
    total, at, shapes = sum(weights), 0.0, []
    for colour, weight in zip(colours, weights):
        if vertical:
            shapes.append(box(X0 + FW * at / total, Y0, FW * weight / total, FH, colour))
        else:
            shapes.append(box(X0, Y0 + FH * at / total, FW, FH * weight / total, colour))
        at += weight
    return shapes


def band(p, q, width, colour):
    """A straight band through p and q, long enough to leave the card at both ends."""
    dx, dy = q[0] - p[0], q[1] - p[1]
    length = math.hypot(dx, dy)
    ux, uy = dx / length, dy / length
    nx, ny = -uy * width / 2, ux * width / 2
    far = W + H
    a = (p[0] - ux * far, p[1] - uy * far)
    b = (q[0] + ux * far, q[1] + uy * far)
    return area([(a[0] + nx, a[1] + ny), (b[0] + nx, b[1] + ny), (b[0] - nx, b[1] - ny),
                 (a[0] - nx, a[1] - ny)], colour)


def cross(x, y, width, colour):
    """An upright cross with its centre at (x, y)."""
    return [band((x, Y0), (x, Y1), width, colour), band((X0, y), (X1, y), width, colour)]


def nordic(background, colours_and_widths):
    """Nordic cross, its upright a third of the way in; widths from the outside in."""
    x = X0 + FW * 0.36
    shapes = [field(background)]
    for colour, width in colours_and_widths:
        shapes += cross(x, CY, width, colour)
    return shapes


def star(cx, cy, outer, colour, rotation=-90.0):
    return svg.rounded_star(cx, cy, outer, outer * 0.4, fill(colour), rotation=rotation,
                            roundness=0.08)


def disc(cx, cy, r, colour):
    return svg.circle(cx, cy, r, fill(colour))


def ring(cx, cy, r, width, colour):
    return svg.circle(cx, cy, r, svg.Style(stroke=colour, width=width))


# The flags ------------------------------------------------------------------------------------


def saudi():
    """Green with a simple white emblem: a flowing line over a sword."""
    green = "#006C35"
    swirl = [(CX - 36, CY - 6), (CX - 22, CY - 20), (CX - 8, CY - 8), (CX + 6, CY - 22),
             (CX + 20, CY - 8), (CX + 36, CY - 18)]
    line = svg.smooth_path(swirl, closed=False).shape(
        svg.Style(stroke=WHITE, width=6))
    blade = svg.rect(CX - 38, CY + 12, 64, 5, fill(WHITE), r=2.5)
    guard = svg.rect(CX + 26, CY + 6, 4, 17, fill(WHITE), r=2)
    grip = svg.rect(CX + 30, CY + 12, 12, 5, fill(WHITE), r=2.5)
    return [field(green), line, blade, guard, grip]


def belarus():
    red, green = "#C8313E", "#4AA657"
    shapes = stripes([red, green], [2, 1])
    hoist = FW * 0.11
    shapes.append(box(X0, Y0, hoist, FH, WHITE))
    mid = X0 + hoist / 2
    for k in range(5):
        y = Y0 + FH * (k + 0.5) / 5
        shapes.append(svg.polygon([(mid, y - 8), (mid + 5, y), (mid, y + 8), (mid - 5, y)],
                                  fill(red)))
    return shapes


def catalonia():
    return stripes(["#FCDD09", "#DA121A"] * 4 + ["#FCDD09"])


def china():
    red, yellow = "#EE1C25", "#FFFF00"
    u = FH / 20
    shapes = [field(red), star(X0 + 5 * u, Y0 + 5 * u, 3 * u, yellow)]
    for sx, sy in ((10, 2), (12, 4), (12, 7), (10, 9)):
        angle = math.degrees(math.atan2(5 - sy, 5 - sx))
        shapes.append(star(X0 + sx * u, Y0 + sy * u, 1.1 * u, yellow, rotation=angle))
    return shapes


def czechia():
    shapes = stripes([WHITE, "#D7141A"])
    shapes.append(area([(X0 - 1, Y0 - 1), (X0 + FW * 0.5, CY), (X0 - 1, Y1 + 1)], "#11457E"))
    return shapes


def union_jack():
    blue, red = "#012169", "#C8102E"
    corners = [((X0, Y0), (X1, Y1)), ((X1, Y0), (X0, Y1))]
    shapes = [field(blue)]
    shapes += [band(p, q, FH * 0.2, WHITE) for p, q in corners]
    shapes += [band(p, q, FH * 0.07, red) for p, q in corners]
    shapes += cross(CX, CY, FH * 0.33, WHITE)
    shapes += cross(CX, CY, FH * 0.2, red)
    return shapes


def greece():
    blue = "#0D5EAF"
    side = FH * 5 / 9
    return stripes([blue, WHITE] * 4 + [blue]) + [
        box(X0, Y0, side, side, blue),
        box(X0, Y0 + side * 2 / 5, side, side / 5, WHITE),
        box(X0 + side * 2 / 5, Y0, side / 5, side, WHITE)]


def israel():
    blue = "#0038B8"
    shapes = [field(WHITE), box(X0, Y0 + FH * 0.1, FW, FH * 0.15, blue),
              box(X0, Y0 + FH * 0.75, FW, FH * 0.15, blue)]
    r = FH * 0.2
    for rotation in (-90, 90):
        points = [(CX + r * math.cos(math.radians(rotation + 120 * k)),
                   CY + r * math.sin(math.radians(rotation + 120 * k))) for k in range(3)]
        shapes.append(svg.polygon(points, svg.Style(stroke=blue, width=4)))
    return shapes


def japan():
    return [field(WHITE), disc(CX, CY, FH * 0.3, "#BC002D")]


def _trigram(cx, cy, angle, pattern, colour):
    """Three bars (True whole, False broken) across the line from the centre at `angle`."""
    bar_w, bar_h, gap = 24, 4.5, 3.5
    shapes = []
    for k, whole in enumerate(pattern):
        y = cy + (k - 1) * (bar_h + gap) - bar_h / 2
        if whole:
            shapes.append(svg.rect(cx - bar_w / 2, y, bar_w, bar_h, fill(colour)))
        else:
            half = (bar_w - gap) / 2
            shapes.append(svg.rect(cx - bar_w / 2, y, half, bar_h, fill(colour)))
            shapes.append(svg.rect(cx + gap / 2, y, half, bar_h, fill(colour)))
    return svg.Group(shapes, rotate=angle + 90, pivot=(cx, cy))


def korea():
    red, blue = "#CD2E3A", "#0047A0"
    r = FH * 0.25
    left, right = (CX - r, CY), (CX + r, CY)
    top = (svg.PathBuilder().move(left).arc(r, right, sweep=1, centre=(CX, CY))
           .arc(r / 2, (CX, CY), sweep=0, centre=(CX + r / 2, CY))
           .arc(r / 2, left, sweep=1, centre=(CX - r / 2, CY)).close().shape(fill(red)))
    shapes = [field(WHITE), disc(CX, CY, r, blue), top]
    d = r + 22
    for angle, pattern in ((-146, (True, True, True)), (-34, (False, True, False)),
                           (146, (True, False, True)), (34, (False, False, False))):
        a = math.radians(angle)
        shapes.append(_trigram(CX + d * math.cos(a), CY + d * math.sin(a), angle, pattern,
                               BLACK))
    return shapes


def portugal():
    green, red, yellow = "#046A38", "#DA291C", "#FFE900"
    shapes = stripes([green, red], [2, 3], vertical=True)
    x = X0 + FW * 0.4
    shapes.append(ring(x, CY, FH * 0.24, 5, yellow))
    shield = svg.PathBuilder().move((x - 11, CY - 13)).line((x + 11, CY - 13)).line(
        (x + 11, CY + 3)).quad((x + 11, CY + 14), (x, CY + 16)).quad(
        (x - 11, CY + 14), (x - 11, CY + 3)).close()
    shapes.append(shield.shape(svg.Style(fill=WHITE, stroke=red, width=4)))
    for dx, dy in ((0, -5), (-5, 1), (5, 1), (0, 7), (0, 1)):
        shapes.append(disc(x + dx, CY + dy, 1.8, "#002D72"))
    return shapes


def turkey():
    red = "#E30A17"
    r = FH * 0.25
    cx = X0 + FW * 0.36
    return [field(red), disc(cx, CY, r, WHITE), disc(cx + r * 0.25, CY, r * 0.8, red),
            star(cx + r * 1.05, CY, r * 0.5, WHITE, rotation=180)]


def vietnam():
    return [field("#DA251D"), star(CX, CY, FH * 0.3, "#FFFF00")]


def india():
    navy = "#06038D"
    shapes = stripes(["#FF9933", WHITE, "#138808"])
    r = FH / 6 - 2
    shapes.append(ring(CX, CY, r, 2.5, navy))
    for k in range(24):
        a = math.radians(k * 15)
        shapes.append(svg.PathBuilder().move((CX, CY)).line(
            (CX + r * math.cos(a), CY + r * math.sin(a))).shape(svg.Style(stroke=navy, width=1)))
    shapes.append(disc(CX, CY, 2.5, navy))
    return shapes


def spain():
    return stripes(["#AA151B", "#F1BF00", "#AA151B"], [1, 2, 1])


FLAGS = {
    "Arabic": saudi,
    "Belarusian": belarus,
    "Catalan": catalonia,
    "Chinese": china,
    "Czech": czechia,
    "Danish": lambda: nordic("#C8102E", [(WHITE, FH * 0.14)]),
    "Dutch": lambda: stripes(["#AE1C28", WHITE, "#21468B"]),
    "English": union_jack,
    "Finnish": lambda: nordic(WHITE, [("#002F6C", FH * 0.2)]),
    "French": lambda: stripes(["#0055A4", WHITE, "#EF4135"], vertical=True),
    "German": lambda: stripes([BLACK, "#DD0000", "#FFCE00"]),
    "Greek": greece,
    "Hebrew": israel,
    "Hindi": india,
    "Indonesian": lambda: stripes(["#CE1126", WHITE]),
    "Italian": lambda: stripes(["#008C45", WHITE, "#CD212A"], vertical=True),
    "Japanese": japan,
    "Korean": korea,
    "Norwegian": lambda: nordic("#BA0C2F", [(WHITE, FH * 0.26), ("#00205B", FH * 0.13)]),
    "Polish": lambda: stripes([WHITE, "#DC143C"]),
    "Portuguese": portugal,
    "Romanian": lambda: stripes(["#002B7F", "#FCD116", "#CE1126"], vertical=True),
    "Russian": lambda: stripes([WHITE, "#0039A6", "#D52B1E"]),
    "Spanish": spain,
    "Swedish": lambda: nordic("#006AA7", [("#FECC00", FH * 0.18)]),
    "Thai": lambda: stripes(["#A51931", WHITE, "#2D2A4A", WHITE, "#A51931"], [1, 1, 2, 1, 1]),
    "Turkish": turkey,
    "Ukrainian": lambda: stripes(["#0057B7", "#FFD700"]),
    "Vietnamese": vietnam,
}


def flag(make):
    outline = svg.rect(X0, Y0, FW, FH, P.line(P.LINE_UI), r=RADIUS)
    gloss = svg.ellipse(X0 + 24, Y0 + 14, 14, 6, svg.Style(fill=WHITE, fill_opacity=0.35))
    return svg.document(W, H, [s for s in make() if s is not None] + [gloss, outline])


def sprites():
    return [(f"Flags/{language}", flag(make)) for language, make in FLAGS.items()]
