"""The one palette and line weight of the game's art (documented in assets/ART_GUIDE.md)."""

from svg import Style

# Outline: a deep plum instead of black reads softer for small children but keeps contrast.
INK = "#2E2A4F"
WHITE = "#FFFFFF"
CREAM = "#FFF5DC"

SKY = "#8ED8FF"
SKY_LIGHT = "#D4F1FF"
SKY_DEEP = "#4FB3F0"
GRASS = "#7BD65A"
GRASS_DEEP = "#46AE4B"
SUN = "#FFD23F"
SUN_DEEP = "#F5A623"
ORANGE = "#FF9A3C"
RED = "#FF5D5D"
RED_DEEP = "#D93D4A"
PINK = "#FF8FB8"
BLUSH = "#FF7AA8"
VIOLET = "#9C7CFF"
VIOLET_DEEP = "#6F55D9"
TEAL = "#2EC4B6"
TEAL_DEEP = "#1E978C"
BLUE = "#4D8DF7"
BLUE_DEEP = "#2F63C9"
WOOD = "#E3A869"
WOOD_DEEP = "#B9773F"
STONE = "#C9CEE0"
STONE_DEEP = "#9097B3"
STEEL = "#DDE3F0"
STEEL_DEEP = "#8E98B5"
RUBBER = "#4A4760"

# Flumo the hippo.
FLUMO = "#8FA4FF"
FLUMO_SHADE = "#6E84EC"
FLUMO_LIGHT = "#C9D3FF"
FLUMO_BELLY = "#EEF1FF"

# The cousin: same family, warm pink.
COUSIN = "#FFA3C8"
COUSIN_SHADE = "#F07BAA"
COUSIN_LIGHT = "#FFD3E5"
COUSIN_BELLY = "#FFF0F6"

# The trainer: a lion coach in a red tracksuit.
LION = "#FFC65C"
LION_MANE = "#F2862E"
LION_MANE_DEEP = "#D9661E"
LION_MUZZLE = "#FFF0CC"
TRACKSUIT = "#F0474F"
TRACKSUIT_DEEP = "#C8323D"
PANTS = "#3F4C8F"
PANTS_DEEP = "#2E3870"

# The cat: a ginger tabby.
CAT = "#FFAE5C"
CAT_STRIPE = "#E58236"
CAT_LIGHT = "#FFE3C2"

# Line weights in pixels of their own canvas: world art is 100 px per world unit (6 px is
# 0.06 units, about 4.3 reference pixels on screen); UI art is in reference pixels.
LINE_WORLD = 6.0
LINE_UI = 4.0
LINE_FAR = 4.0


def solid(fill, width=LINE_WORLD, stroke=INK):
    return Style(fill=fill, stroke=stroke, width=width)


def flat(fill, opacity=1.0):
    return Style(fill=fill, fill_opacity=opacity)


def line(width=LINE_WORLD, colour=INK, opacity=1.0):
    return Style(stroke=colour, width=width, stroke_opacity=opacity)
