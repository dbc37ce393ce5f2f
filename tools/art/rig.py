"""A character drawn in parts in its own space, cut into one SVG per part.

Character space: pixels at 100 per world unit, SVG axes (y down), origin on the ground
between the feet. Each part has an anchor (the joint it turns about); the anchor becomes
the sprite's pivot and the node's position in the rig, so a part placed at its rig
position lines up with the others whatever size its own canvas has.
"""

import math

import svg

PPU = 100.0  # pixels per world unit


class Part:
    def __init__(self, name, shapes, anchor, order, visible=True, sprite=None):
        self.name, self.shapes, self.anchor, self.order = name, shapes, anchor, order
        self.visible = visible
        self.sprite = sprite or name  # several nodes may share one drawing (both eyes)


class Character:
    def __init__(self, name):
        self.name = name
        self.parts = []
        self.extra_sprites = {}  # sprite name -> (shapes, anchor): drawn in place of a node
        self.swap_node = {}  # sprite name -> the node it replaces

    def add(self, name, shapes, anchor, order, visible=True, sprite=None):
        self.parts.append(Part(name, shapes, anchor, order, visible, sprite))

    def add_swap(self, sprite, node, shapes, anchor):
        self.extra_sprites[sprite] = (shapes, anchor)
        self.swap_node[sprite] = node

    def sprites(self):
        """Every distinct drawing: sprite name -> (shapes, anchor)."""
        out = {}
        for part in self.parts:
            out.setdefault(part.sprite, (part.shapes, part.anchor))
        out.update(self.extra_sprites)
        return out

    def assembled(self, pose):
        """The parts a pose shows, in draw order, with its sprite swaps applied."""
        shapes = []
        for part in sorted(self.parts, key=lambda p: p.order):
            if part.name in pose.swaps:
                shapes.extend(self.extra_sprites[pose.swaps[part.name]][0])
            elif (part.visible or part.name in pose.shown) and part.name not in pose.hidden:
                turn = pose.rotations.get(part.name, 0.0)
                shapes.append(svg.Group(part.shapes, rotate=turn, pivot=part.anchor))
        return shapes


class Pose:
    def __init__(self, swaps=None, shown=(), hidden=(), rotations=None):
        self.swaps, self.shown, self.hidden = swaps or {}, shown, hidden
        self.rotations = rotations or {}  # node name -> degrees about its anchor


class Canvas:
    """Integer canvas around shapes, with the anchor as a normalised pivot (origin bottom-left)."""

    def __init__(self, shapes, anchor, pad=3.0):
        box = svg.Group(shapes).box.grown(pad)
        self.x0, self.y0 = math.floor(box.x0), math.floor(box.y0)
        self.width = math.ceil(box.x1) - self.x0
        self.height = math.ceil(box.y1) - self.y0
        self.shapes, self.anchor = shapes, anchor

    def svg_text(self):
        return svg.document(self.width, self.height,
                            [svg.Group(self.shapes, translate=(-self.x0, -self.y0))])

    def pivot(self):
        ax, ay = self.anchor
        return [round((ax - self.x0) / self.width, 4), round(1 - (ay - self.y0) / self.height, 4)]


def world(point):
    """Character-space pixels to world units, y up."""
    return [round(point[0] / PPU, 3), round(-point[1] / PPU, 3)]


def rig_json(character, folder):
    nodes = []
    for part in sorted(character.parts, key=lambda p: p.order):
        node = {"name": part.name, "sprite": f"{folder}/{part.sprite}",
                "position": world(part.anchor), "order": part.order}
        if not part.visible:
            node["visible"] = False
        nodes.append(node)
    return {"character": character.name,
            "units": "world units from the root: the ground point between the feet, y up",
            "nodes": nodes,
            "swaps": {f"{folder}/{sprite}": node
                      for sprite, node in sorted(character.swap_node.items())}}
