"""Tiny SVG writer that tracks the bounds of what it draws.

Every shape knows its bounding box (conservatively: curves are bounded by their
control points, strokes by half their width), so a character part drawn in the
character's own space can be cropped to its own canvas without hand-kept sizes.
Only the SVG subset the game's rasteriser reads is produced.
"""

import math


def num(value):
    """Short, stable number text: one decimal at most, no trailing zeros."""
    text = f"{value:.1f}"
    if text.endswith(".0"):
        text = text[:-2]
    return "0" if text == "-0" else text


class Box:
    def __init__(self, x0=math.inf, y0=math.inf, x1=-math.inf, y1=-math.inf):
        self.x0, self.y0, self.x1, self.y1 = x0, y0, x1, y1

    @staticmethod
    def of_points(points, pad=0.0):
        box = Box()
        for x, y in points:
            box.add_point(x, y)
        return box.grown(pad)

    def add_point(self, x, y):
        self.x0, self.y0 = min(self.x0, x), min(self.y0, y)
        self.x1, self.y1 = max(self.x1, x), max(self.y1, y)

    def union(self, other):
        return Box(min(self.x0, other.x0), min(self.y0, other.y0),
                   max(self.x1, other.x1), max(self.y1, other.y1))

    def grown(self, pad):
        return Box(self.x0 - pad, self.y0 - pad, self.x1 + pad, self.y1 + pad)

    def corners(self):
        return [(self.x0, self.y0), (self.x1, self.y0), (self.x1, self.y1), (self.x0, self.y1)]

    @property
    def empty(self):
        return self.x0 > self.x1


class Style:
    """Fill and outline of a shape; colours are always #RRGGBB."""

    def __init__(self, fill="none", stroke=None, width=0.0, fill_opacity=1.0,
                 stroke_opacity=1.0):
        self.fill, self.stroke, self.width = fill, stroke, width
        self.fill_opacity, self.stroke_opacity = fill_opacity, stroke_opacity

    def attrs(self):
        out = {"fill": self.fill}
        if self.fill != "none" and self.fill_opacity < 1.0:
            out["fill-opacity"] = f"{self.fill_opacity:.2f}"
        if self.stroke and self.width > 0:
            out.update({"stroke": self.stroke, "stroke-width": num(self.width),
                        "stroke-linejoin": "round", "stroke-linecap": "round"})
            if self.stroke_opacity < 1.0:
                out["stroke-opacity"] = f"{self.stroke_opacity:.2f}"
        return out

    @property
    def half_width(self):
        return self.width / 2 if self.stroke else 0.0


def _attr_text(attrs):
    return "".join(f' {key}="{value}"' for key, value in attrs.items())


class Shape:
    def __init__(self, tag, attrs, style, box):
        self.tag, self.attrs, self.style = tag, attrs, style
        self.box = box.grown(style.half_width)

    def text(self, indent):
        return f'{indent}<{self.tag}{_attr_text(self.attrs)}{_attr_text(self.style.attrs())}/>'


class Group:
    """Children under one transform, applied in SVG order: translate, rotate, scale."""

    def __init__(self, children, translate=(0.0, 0.0), rotate=0.0, scale=(1.0, 1.0),
                 pivot=(0.0, 0.0)):
        self.children = [c for c in children if c is not None]
        self.translate, self.rotate, self.scale, self.pivot = translate, rotate, scale, pivot

    def _transform_text(self):
        parts = []
        if self.translate != (0.0, 0.0):
            parts.append(f"translate({num(self.translate[0])} {num(self.translate[1])})")
        if self.rotate:
            parts.append(f"rotate({num(self.rotate)} {num(self.pivot[0])} {num(self.pivot[1])})")
        if self.scale != (1.0, 1.0):
            parts.append(f"scale({self.scale[0]:g} {self.scale[1]:g})")
        return " ".join(parts)

    def _map(self, x, y):
        x, y = x * self.scale[0], y * self.scale[1]
        if self.rotate:
            a = math.radians(self.rotate)
            px, py = self.pivot
            dx, dy = x - px, y - py
            x = px + dx * math.cos(a) - dy * math.sin(a)
            y = py + dx * math.sin(a) + dy * math.cos(a)
        return x + self.translate[0], y + self.translate[1]

    @property
    def box(self):
        box = Box()
        for child in self.children:
            if not child.box.empty:
                box = box.union(Box.of_points([self._map(x, y) for x, y in child.box.corners()]))
        return box

    def text(self, indent):
        transform = self._transform_text()
        inner = "\n".join(c.text(indent + "  ") for c in self.children)
        if not transform:
            return f"{indent}<g>\n{inner}\n{indent}</g>"
        return f'{indent}<g transform="{transform}">\n{inner}\n{indent}</g>'


def circle(cx, cy, r, style):
    attrs = {"cx": num(cx), "cy": num(cy), "r": num(r)}
    return Shape("circle", attrs, style, Box(cx - r, cy - r, cx + r, cy + r))


def ellipse(cx, cy, rx, ry, style):
    attrs = {"cx": num(cx), "cy": num(cy), "rx": num(rx), "ry": num(ry)}
    return Shape("ellipse", attrs, style, Box(cx - rx, cy - ry, cx + rx, cy + ry))


def rect(x, y, w, h, style, r=0.0):
    attrs = {"x": num(x), "y": num(y), "width": num(w), "height": num(h)}
    if r:
        attrs.update({"rx": num(r), "ry": num(r)})
    return Shape("rect", attrs, style, Box(x, y, x + w, y + h))


def polygon(points, style):
    attrs = {"points": " ".join(f"{num(x)},{num(y)}" for x, y in points)}
    return Shape("polygon", attrs, style, Box.of_points(points))


class PathBuilder:
    """Absolute path commands; every point given (control points too) bounds the shape."""

    def __init__(self):
        self.commands, self.points = [], []

    def _add(self, letter, *points):
        self.points.extend(points)
        coords = " ".join(f"{num(x)} {num(y)}" for x, y in points)
        self.commands.append(f"{letter}{coords}")
        return self

    def move(self, p):
        return self._add("M", p)

    def line(self, p):
        return self._add("L", p)

    def quad(self, c, p):
        return self._add("Q", c, p)

    def cubic(self, c1, c2, p):
        return self._add("C", c1, c2, p)

    def arc(self, r, p, large=0, sweep=1, centre=None, ry=None):
        """Arc to p (elliptical when ry is given); a known centre bounds the whole ellipse."""
        ry = r if ry is None else ry
        if centre:
            cx, cy = centre
            self.points.extend([(cx - r, cy - ry), (cx + r, cy + ry)])
        self.points.append(p)
        self.commands.append(f"A{num(r)} {num(ry)} 0 {large} {sweep} {num(p[0])} {num(p[1])}")
        return self

    def close(self):
        self.commands.append("Z")
        return self

    def shape(self, style):
        return Shape("path", {"d": " ".join(self.commands)}, style, Box.of_points(self.points))


def smooth_path(points, closed, tension=1.0):
    """Catmull-Rom spline through points as cubic Bezier segments."""
    builder = PathBuilder().move(points[0])
    smooth_through(builder, points, closed, tension)
    return builder.close() if closed else builder


def smooth_through(builder, points, closed=False, tension=1.0):
    """Appends a spline from points[0] (where the builder already is) through the rest."""
    n = len(points)
    last = n if closed else n - 1
    k = tension / 6.0
    for i in range(last):
        p0 = points[(i - 1) % n] if closed or i > 0 else points[i]
        p1, p2 = points[i], points[(i + 1) % n]
        p3 = points[(i + 2) % n] if closed or i + 2 < n else p2
        c1 = (p1[0] + (p2[0] - p0[0]) * k, p1[1] + (p2[1] - p0[1]) * k)
        c2 = (p2[0] - (p3[0] - p1[0]) * k, p2[1] - (p3[1] - p1[1]) * k)
        builder.cubic(c1, c2, p2)
    return builder


def capsule(p0, p1, width, style):
    """A limb: a straight tube with round ends from p0 to p1."""
    (x0, y0), (x1, y1) = p0, p1
    length = math.hypot(x1 - x0, y1 - y0) or 1.0
    nx, ny = -(y1 - y0) / length * width / 2, (x1 - x0) / length * width / 2
    r = width / 2
    builder = (PathBuilder().move((x0 + nx, y0 + ny)).line((x1 + nx, y1 + ny))
               .arc(r, (x1 - nx, y1 - ny), sweep=0, centre=(x1, y1))
               .line((x0 - nx, y0 - ny))
               .arc(r, (x0 + nx, y0 + ny), sweep=0, centre=(x0, y0)).close())
    return builder.shape(style)


def rounded_star(cx, cy, outer, inner, style, points=5, rotation=-90.0, roundness=0.22):
    """Star whose tips and dips are softened with quadratic curves."""
    vertices = []
    for i in range(points * 2):
        radius = outer if i % 2 == 0 else inner
        a = math.radians(rotation + i * 180.0 / points)
        vertices.append((cx + radius * math.cos(a), cy + radius * math.sin(a)))
    return rounded_polygon(vertices, style, roundness)


def rounded_polygon(vertices, style, roundness=0.2):
    def toward(a, b, t):
        return (a[0] + (b[0] - a[0]) * t, a[1] + (b[1] - a[1]) * t)

    n = len(vertices)
    builder = PathBuilder().move(toward(vertices[0], vertices[1], roundness))
    for i in range(1, n + 1):
        v, prev, nxt = vertices[i % n], vertices[i - 1], vertices[(i + 1) % n]
        builder.line(toward(v, prev, roundness)).quad(v, toward(v, nxt, roundness))
    return builder.close().shape(style)


def scallop(cx, cy, radius, bumps, depth, style, rotation=0.0):
    """Flower or mane outline: a circle of outward bumps."""
    def at(angle, r):
        a = math.radians(angle)
        return (cx + r * math.cos(a), cy + r * math.sin(a))

    step = 360.0 / bumps
    builder = PathBuilder().move(at(rotation, radius))
    for i in range(bumps):
        a0 = rotation + i * step
        builder.quad(at(a0 + step / 2, radius + depth * 2), at(a0 + step, radius))
    return builder.close().shape(style)


def document(width, height, children, defs=""):
    body = "\n".join(c.text("  ") for c in children)
    defs_text = f"  <defs>\n{defs}  </defs>\n" if defs else ""
    return (f'<svg xmlns="http://www.w3.org/2000/svg" width="{width}" height="{height}" '
            f'viewBox="0 0 {width} {height}">\n{defs_text}{body}\n</svg>\n')


def linear_gradient(gid, stops, vertical=True):
    """stops: (percent, colour[, opacity]); percent units only, as the rasteriser wants."""
    x2, y2 = ("0%", "100%") if vertical else ("100%", "0%")
    lines = [f'    <linearGradient id="{gid}" x1="0%" y1="0%" x2="{x2}" y2="{y2}">']
    for stop in stops:
        offset, colour = stop[0], stop[1]
        opacity = f' stop-opacity="{stop[2]:.2f}"' if len(stop) > 2 else ""
        lines.append(f'      <stop offset="{offset}%" stop-color="{colour}"{opacity}/>')
    lines.append("    </linearGradient>")
    return "\n".join(lines) + "\n"
