"""Canvas art, in 1280x720 reference pixels: buttons, bars, stars, panel, marks."""

import math

import features as F
import icons
import palette as P
import svg
from icons import Pen

W = P.LINE_UI
LIP = 9  # depth of the pressed-down lip under every button


class Palette:
    def __init__(self, face, deep):
        self.face, self.deep = face, deep


# Colour buttons carry white pictograms; the two-colour game buttons are tinted green or red
# by the game, so they are white with ink pictograms (a tint multiplies the white away).
ORANGE = Palette(P.ORANGE, "#E07416")
GREEN = Palette(P.GRASS, P.GRASS_DEEP)
BLUE = Palette(P.SKY_DEEP, P.BLUE_DEEP)
RED = Palette(P.RED, P.RED_DEEP)
VIOLET = Palette(P.VIOLET, P.VIOLET_DEEP)
YELLOW = Palette(P.SUN, P.SUN_DEEP)
TEAL = Palette(P.TEAL, P.TEAL_DEEP)
TINTABLE = Palette(P.WHITE, P.STONE)


def round_button(size, colours, icon, icon_scale=0.62):
    """A chunky round button with a lip below and a glossy face."""
    r = size / 2 - W - LIP / 2
    cx, cy = size / 2, size / 2 - LIP / 2
    lip = svg.circle(cx, cy + LIP, r, P.solid(colours.deep, W))
    face = svg.circle(cx, cy, r, P.solid(colours.face, W))
    ring = svg.circle(cx, cy, r * 0.84, P.line(W, P.WHITE, 0.35))
    gloss = svg.Group([svg.ellipse(cx - r * 0.28, cy - r * 0.58, r * 0.42, r * 0.17,
                                   P.flat(P.WHITE, 0.55))], rotate=-20,
                      pivot=(cx - r * 0.28, cy - r * 0.58))
    pictogram = icon(Pen(cx, cy + r * 0.04, 2 * r * icon_scale, W))
    return svg.document(size, size, [lip, face, ring, gloss] + pictogram)


def icon_button(icon_fn, colours, size=200, icon_scale=0.62, **icon_args):
    return round_button(size, colours, lambda pen: icon_fn(pen, **icon_args), icon_scale)


def arrow_button(direction):
    def icon(pen):
        return icons.chevron(Pen(pen.cx, pen.cy, pen.r(100), W, mirror=direction == "left"),
                             P.WHITE)
    return round_button(140, YELLOW, icon, icon_scale=0.62)


def dot(on):
    size = 40
    style = P.solid(P.SUN, W) if on else svg.Style(fill=P.WHITE, fill_opacity=0.7, stroke=P.INK,
                                                   width=W, stroke_opacity=0.55)
    shapes = [svg.circle(size / 2, size / 2, 14 if on else 11, style)]
    if on:
        shapes.append(svg.circle(size / 2 - 4, size / 2 - 5, 4, P.flat(P.WHITE, 0.8)))
    return svg.document(size, size, shapes)


def star_shapes(cx, cy, outer, on, width=W):
    inner = outer * 0.5
    if not on:
        return [svg.rounded_star(cx, cy, outer, inner,
                                 svg.Style(fill=P.STONE, fill_opacity=0.9, stroke=P.STONE_DEEP,
                                           width=width))]
    shade = svg.rounded_star(cx + outer * 0.06, cy + outer * 0.1, outer * 0.72, inner * 0.72,
                             P.flat(P.SUN_DEEP, 0.55))
    return F.outlined(lambda s: svg.rounded_star(cx, cy, outer, inner, s), P.SUN,
                      [shade, svg.Group([svg.ellipse(cx - outer * 0.2, cy - outer * 0.3,
                                                     outer * 0.2, outer * 0.1,
                                                     P.flat(P.WHITE, 0.75))],
                                        rotate=-35, pivot=(cx - outer * 0.2, cy - outer * 0.3))],
                      width=width)


def star(on, size=120):
    return svg.document(size, size, star_shapes(size / 2, size / 2 + 4, size / 2 - 6, on))


def socket(cx, cy, outer):
    return svg.rounded_star(cx, cy, outer, outer * 0.5,
                            svg.Style(fill=P.INK, fill_opacity=0.14, stroke=P.INK, width=W,
                                      stroke_opacity=0.25))


LOCK_SIZE = (216, 245)


def lock_blocker():
    w, h = LOCK_SIZE
    veil = svg.rect(W, W, w - 2 * W, h - 2 * W, svg.Style(fill=P.INK, fill_opacity=0.5,
                                                          stroke=P.INK, width=W), r=28)
    padlock = icons.lock(Pen(w / 2, 96, 120, W))
    plate = svg.rect(w / 2 - 78, 166, 156, 50, P.solid(P.WHITE, W), r=25)
    return svg.document(w, h, [veil] + padlock + [plate])


def bar(width, height):
    """Frame shapes, and the cavity (width, height, corner radius) that the fill's canvas must
    match; the cavity's centre is 2 px above the frame's, over the frame's lip."""
    rim = 12
    radius = min(width, height) / 2
    frame = [svg.rect(W / 2 + 1, W / 2 + 1 + 4, width - W - 2, height - W - 2 - 4,
                      P.flat(P.INK, 0.3), r=radius),
             svg.rect(W / 2 + 1, W / 2 + 1, width - W - 2, height - W - 6, P.solid(P.WHITE, W),
                      r=radius - 2),
             svg.rect(rim, rim, width - 2 * rim, height - 2 * rim - 4,
                      svg.Style(fill=P.INK, fill_opacity=0.28, stroke=P.INK, width=3,
                                stroke_opacity=0.5), r=radius - rim)]
    cavity_w, cavity_h = width - 2 * rim, height - 2 * rim - 4
    return frame, (cavity_w, cavity_h, radius - rim)


def bar_fill(cavity, stops, vertical, gid):
    cw, ch, r = cavity
    defs = svg.linear_gradient(gid, stops, vertical=vertical)
    body = svg.rect(0, 0, cw, ch, svg.Style(fill=f"url(#{gid})"), r=r)
    gloss = (svg.rect(cw * 0.18, 6, cw * 0.22, ch - 12, P.flat(P.WHITE, 0.45), r=cw * 0.11)
             if vertical else
             svg.rect(8, ch * 0.18, cw - 16, ch * 0.22, P.flat(P.WHITE, 0.45), r=ch * 0.11))
    return svg.document(int(cw), int(ch), [body, gloss], defs)


EFFORT_BAR = (100, 440)
REPETITION_BAR = (460, 96)


def effort_bar():
    frame, cavity = bar(*EFFORT_BAR)
    fill = bar_fill(cavity, [(0, P.SUN), (45, P.ORANGE), (100, P.RED)], True, "effortFill")
    return svg.document(*EFFORT_BAR, frame), fill


def repetition_bar():
    frame, cavity = bar(*REPETITION_BAR)
    fill = bar_fill(cavity, [(0, P.TEAL), (100, P.GRASS)], False, "repetitionFill")
    return svg.document(*REPETITION_BAR, frame), fill


PANEL_SIZE = (760, 600)
PANEL_STARS_Y = [392, 372, 362, 372, 392]
PANEL_STAR_X = [380 + (i - 2) * 124 for i in range(5)]
PANEL_COUNTER = (380, 240)
PANEL_BUTTON = (380, 528)


def _card(w, top, bottom):
    return [svg.rect(24, top + 12, w - 48, bottom - top, P.flat(P.INK, 0.3), r=52),
            svg.rect(24, top, w - 48, bottom - top, P.solid(P.CREAM, W), r=52),
            svg.rect(46, top + 22, w - 92, bottom - top - 44, P.line(5, P.SUN_DEEP, 0.6), r=36)]


def end_panel():
    w, h = PANEL_SIZE
    card = _card(w, 80, 540)
    ribbon = _ribbon(w / 2, 84, 560, 96)
    counter = [svg.rect(PANEL_COUNTER[0] - 150, PANEL_COUNTER[1] - 46, 300, 92,
                        P.solid(P.WHITE, W), r=46)]
    counter += icons.flame(Pen(PANEL_COUNTER[0] - 104, PANEL_COUNTER[1] - 2, 70, W))
    sockets = [socket(x, y, 54) for x, y in zip(PANEL_STAR_X, PANEL_STARS_Y)]
    confetti = _confetti()
    return svg.document(w, h, card + confetti + ribbon + counter + sockets)


DIALOG_SIZE = (640, 480)


def dialog_panel():
    """The pop-up card of the pause, settings and quit panels, with an empty ribbon on top."""
    w, h = DIALOG_SIZE
    return svg.document(w, h, _card(w, 70, 456) + _ribbon(w / 2, 74, 420, 88))


def toggle_off():
    """The red bar over a switch whose sound, music or vibration is off."""
    size = 130
    shapes = [svg.PathBuilder().move((28, 28)).line((size - 28, size - 28 - LIP))
              .shape(P.line(W * 6, P.INK)),
              svg.PathBuilder().move((28, 28)).line((size - 28, size - 28 - LIP))
              .shape(P.line(W * 3.5, P.RED))]
    return svg.document(size, size, shapes)


def _ribbon(cx, cy, width, height):
    half = width / 2
    tails = []
    for side in (-1, 1):
        x = cx + side * half
        tails += F.outlined(lambda s, x=x, side=side: svg.polygon(
            [(x - side * 30, cy - height * 0.25), (x + side * 50, cy - height * 0.25),
             (x + side * 26, cy + height * 0.1), (x + side * 50, cy + height * 0.45),
             (x - side * 30, cy + height * 0.45)], s), P.VIOLET_DEEP, width=W)
    band = F.outlined(lambda s: svg.PathBuilder().move((cx - half, cy - height / 2))
                      .quad((cx, cy - height / 2 - 26), (cx + half, cy - height / 2))
                      .line((cx + half, cy + height / 2))
                      .quad((cx, cy + height / 2 - 26), (cx - half, cy + height / 2)).close()
                      .shape(s), P.VIOLET, width=W)
    shine = (svg.PathBuilder().move((cx - half + 24, cy - height / 2 + 16))
             .quad((cx, cy - height / 2 - 8), (cx + half - 24, cy - height / 2 + 16))
             .shape(P.line(8, P.WHITE, 0.35)))
    return tails + band + [shine]


def _confetti():
    pieces = [((96, 150), P.PINK, 20), ((664, 160), P.TEAL, -25), ((110, 470), P.SKY_DEEP, 35),
              ((650, 468), P.SUN, -10), ((200, 120), P.SUN, 40), ((566, 124), P.PINK, -40)]
    return [svg.Group([svg.rect(x - 9, y - 5, 18, 10, P.solid(colour, 3), r=3)], rotate=angle,
                      pivot=(x, y)) for (x, y), colour, angle in pieces]


def dimmer():
    return svg.document(1280, 720, [svg.rect(0, 0, 1280, 720, P.flat("#000000"))])


def score_label():
    w, h = 140, 68
    return svg.document(w, h, [svg.rect(W, W + 6, w - 2 * W, h - 2 * W - 6, P.flat(P.INK, 0.3),
                                        r=(h - 2 * W) / 2),
                               svg.rect(W, W, w - 2 * W, h - 2 * W - 6, P.solid(P.SUN, W),
                                        r=(h - 2 * W - 6) / 2),
                               svg.rect(20, 12, w - 40, 10, P.flat(P.WHITE, 0.5), r=5)])


SWIPE = {"right": 0, "down": 90, "left": 180, "up": -90}


def swipe_arrow(direction):
    """A fat arrow with two motion dots trailing behind it."""
    angle = SWIPE[direction]
    w, h = (230, 130) if angle in (0, 180) else (130, 230)
    pen = Pen(w / 2, h / 2, 100, W)
    trail = []
    for distance, r in ((-90, 6), (-70, 8)):
        trail += pen.circle(*_along(angle, distance), r, P.WHITE)
    arrow = icons.arrow_shape(pen, P.SUN, length=130, shaft=34, head=86, head_length=54,
                              angle=angle, centre=_along(angle, 18))
    return svg.document(w, h, trail + arrow)


def _along(angle, distance):
    a = math.radians(angle)
    return (distance * math.cos(a), distance * math.sin(a))


def attack_icon(kind):
    size = 140

    def icon(pen):
        if kind == "hand":
            return icons.glove(pen, P.WHITE)
        return icons.kick(pen, P.WHITE, P.STONE)
    r = size / 2 - W - 2
    disc = F.outlined(lambda s: svg.circle(size / 2, size / 2, r, s), P.WHITE,
                      [svg.circle(size / 2, size / 2, r - 9, P.line(4, P.STONE))], width=W)
    return svg.document(size, size, disc + icon(Pen(size / 2, size / 2 + 2, 92, W)))


def sprites():
    out = [
        ("UI/button_lift", icon_button(icons.lift, ORANGE)),
        ("UI/button_run", icon_button(icons.run, GREEN)),
        ("UI/button_jump", icon_button(icons.jump_rope, BLUE)),
        ("UI/button_hand", icon_button(icons.glove, RED, fill=P.WHITE)),
        ("UI/button_leg", icon_button(icons.kick, VIOLET)),
        ("UI/button_pedal_left", icon_button(icons.pedal, TINTABLE, mirror=False)),
        ("UI/button_pedal_right", icon_button(icons.pedal, TINTABLE, mirror=True)),
        ("UI/button_jump_one_tire", icon_button(icons.jump_tires, TINTABLE, count=1)),
        ("UI/button_jump_two_tires", icon_button(icons.jump_tires, TINTABLE, count=2)),
        ("UI/button_pause", icon_button(icons.pause, BLUE, size=110, icon_scale=0.7)),
        ("UI/button_return", icon_button(icons.play, GREEN, size=150, icon_scale=0.6)),
        ("UI/arrow_left", arrow_button("left")),
        ("UI/arrow_right", arrow_button("right")),
        ("UI/dot_on", dot(True)),
        ("UI/dot_off", dot(False)),
        ("UI/star_on", star(True)),
        ("UI/star_off", star(False)),
        ("UI/lock_blocker", lock_blocker()),
        ("UI/end_panel", end_panel()),
        ("UI/dialog_panel", dialog_panel()),
        ("UI/button_home", icon_button(icons.house, ORANGE, size=150, icon_scale=0.66)),
        ("UI/button_settings", icon_button(icons.gear, VIOLET, size=150, icon_scale=0.66)),
        ("UI/button_accept", icon_button(icons.check, GREEN, size=150, icon_scale=0.6)),
        ("UI/button_cancel", icon_button(icons.cross, RED, size=150, icon_scale=0.6)),
        ("UI/toggle_sound", icon_button(icons.speaker, BLUE, size=130, icon_scale=0.66)),
        ("UI/toggle_music", icon_button(icons.note, TEAL, size=130, icon_scale=0.66)),
        ("UI/toggle_vibration", icon_button(icons.vibration, YELLOW, size=130, icon_scale=0.66)),
        ("UI/toggle_off", toggle_off()),
        ("UI/dimmer", dimmer()),
        ("UI/score_label", score_label()),
        ("UI/attack_hand", attack_icon("hand")),
        ("UI/attack_leg", attack_icon("leg")),
    ]
    effort_frame, effort_fill = effort_bar()
    repetition_frame, repetition_fill = repetition_bar()
    out += [("UI/effort_bar_frame", effort_frame), ("UI/effort_bar_fill", effort_fill),
            ("UI/repetition_bar_frame", repetition_frame),
            ("UI/repetition_bar_fill", repetition_fill)]
    out += [(f"UI/swipe_{d}", swipe_arrow(d)) for d in ("left", "right", "up", "down")]
    return out
