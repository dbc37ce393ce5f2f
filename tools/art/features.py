"""Drawing pieces every character shares: outlined fills, eyes, lids, mouths, limbs."""

import palette as P
import svg


def outlined(make, fill, inner=(), width=P.LINE_WORLD):
    """Fill, then inner shading, then the outline on top, so shading never needs clipping."""
    return [make(P.flat(fill)), *inner, make(P.line(width))]


def shine(cx, cy, rx, ry, opacity=0.55):
    return svg.ellipse(cx, cy, rx, ry, P.flat(P.WHITE, opacity))


def eye(cx, cy, rx, ry):
    return outlined(lambda s: svg.ellipse(cx, cy, rx, ry, s), P.WHITE, width=5)


def pupil(cx, cy, r):
    return [svg.circle(cx, cy, r, P.flat(P.INK)),
            svg.circle(cx - r * 0.35, cy - r * 0.38, r * 0.36, P.flat(P.WHITE))]


def _half_lid(cx, cy, rx, ry, colour):
    def make(style):
        return (svg.PathBuilder().move((cx - rx, cy))
                .arc(rx, (cx + rx, cy), sweep=1, centre=(cx, cy), ry=ry).close().shape(style))
    return [make(P.flat(colour)), make(P.line(5))]


def eyelids_half(centres, rx, ry, colour):
    shapes = []
    for cx, cy in centres:
        shapes += _half_lid(cx, cy - 1, rx + 1.5, ry + 1.5, colour)
    return shapes


def eyelids_closed(centres, rx, ry, colour, lashes=False):
    shapes = []
    for side, (cx, cy) in zip((-1, 1), centres):
        shapes += outlined(lambda s, cx=cx, cy=cy: svg.ellipse(cx, cy, rx + 1.5, ry + 1.5, s),
                           colour, width=5)
        shapes.append(svg.PathBuilder().move((cx - rx * 0.7, cy + 1))
                      .quad((cx, cy + ry * 0.6), (cx + rx * 0.7, cy + 1)).shape(P.line(5)))
        if lashes:
            outer = cx + side * rx * 0.7
            shapes.append(svg.PathBuilder().move((outer, cy + 1))
                          .line((outer + side * 7, cy - 4)).shape(P.line(4)))
    return shapes


def lashes(cx, cy, rx, ry, side):
    """Three short lashes on the outer upper edge of an eye (side -1: left on screen)."""
    shapes = []
    for angle_x, angle_y, dx, dy in ((0.55, -0.83, 6, -7), (0.85, -0.5, 8, -4), (0.98, -0.1, 9, 0)):
        x, y = cx + side * rx * angle_x, cy + ry * angle_y
        shapes.append(svg.PathBuilder().move((x, y)).line((x + side * dx, y + dy))
                      .shape(P.line(4)))
    return shapes


def smile(cx, cy, half_width, depth, width=5.5):
    return [svg.PathBuilder().move((cx - half_width, cy))
            .quad((cx, cy + depth * 2), (cx + half_width, cy)).shape(P.line(width))]


def open_mouth(cx, cy, half_width, depth, tongue=P.BLUSH):
    """Talking mouth: a rounded D with a tongue."""
    def make(style):
        return (svg.PathBuilder().move((cx - half_width, cy))
                .quad((cx, cy - depth * 0.25), (cx + half_width, cy))
                .cubic((cx + half_width, cy + depth * 0.9), (cx - half_width, cy + depth * 0.9),
                       (cx - half_width, cy)).close().shape(style))
    tongue_shape = svg.ellipse(cx, cy + depth * 0.52, half_width * 0.45, depth * 0.2,
                               P.flat(tongue))
    return outlined(make, "#5B2547", inner=[tongue_shape], width=5)


def limb(p0, p1, width, colour, shade=None):
    """Tube limb with a shading strip along its right side."""
    inner = []
    if shade:
        dx, dy = p1[0] - p0[0], p1[1] - p0[1]
        length = max((dx * dx + dy * dy) ** 0.5, 1.0)
        ox, oy = -dy / length * width * 0.22, dx / length * width * 0.22
        inner.append(svg.capsule((p0[0] - ox, p0[1] - oy), (p1[0] - ox, p1[1] - oy),
                                 width * 0.45, P.flat(shade, 0.7)))
    return outlined(lambda s: svg.capsule(p0, p1, width, s), colour, inner)

