#!/usr/bin/env python3
"""Checks the sprites against what the game's rasteriser reads, and the rig data against the
sprites. Prints one line per problem and exits 1 if there is any.

Usage: tools/art/check_svg.py [sprites folder]   (default: assets/Sprites of this repo)
"""

import json
import pathlib
import re
import sys
import xml.etree.ElementTree as ET

NS = "{http://www.w3.org/2000/svg}"
SHAPES = {"path", "circle", "ellipse", "rect", "polygon", "polyline", "line"}
ALLOWED = SHAPES | {"svg", "g", "defs", "linearGradient", "radialGradient", "stop"}
COLOUR_ATTRS = ("fill", "stroke", "stop-color")
FORBIDDEN_ATTRS = ("style", "opacity", "clip-path", "mask", "filter", "class")
GRADIENT_UNITS = ("x1", "y1", "x2", "y2", "cx", "cy", "r", "fx", "fy", "offset")
HEX = re.compile(r"#[0-9A-Fa-f]{6}")
NUMBER = re.compile(r"\d+")


def svg_problems(text):
    """Problems of one SVG document, as short messages."""
    try:
        root = ET.fromstring(text)
    except ET.ParseError as error:
        return [f"not XML: {error}"]
    problems = []
    if root.tag != f"{NS}svg":
        return ["root is not an <svg> in the SVG namespace"]
    width, height = root.get("width", ""), root.get("height", "")
    if not (NUMBER.fullmatch(width) and NUMBER.fullmatch(height)):
        problems.append(f"width/height must be whole pixels, got '{width}' x '{height}'")
    elif root.get("viewBox") != f"0 0 {width} {height}":
        problems.append("viewBox must be '0 0 width height'")
    gradients = {e.get("id") for e in root.iter()
                 if e.tag in (f"{NS}linearGradient", f"{NS}radialGradient")}
    for element in root.iter():
        tag = element.tag.replace(NS, "")
        if tag not in ALLOWED:
            problems.append(f"<{tag}> is not read by the rasteriser")
        for attr in FORBIDDEN_ATTRS:
            if attr in element.attrib:
                problems.append(f"<{tag}> uses '{attr}'")
        for attr in COLOUR_ATTRS:
            value = element.get(attr)
            if value is None or value == "none" or HEX.fullmatch(value):
                continue
            match = re.fullmatch(r"url\(#([^)]+)\)", value)
            if not match:
                problems.append(f"<{tag}> {attr}='{value}' is not #RRGGBB")
            elif match.group(1) not in gradients:
                problems.append(f"<{tag}> {attr} refers to missing gradient '{match.group(1)}'")
        if tag in ("linearGradient", "radialGradient", "stop"):
            for attr in GRADIENT_UNITS:
                value = element.get(attr)
                if value is not None and not value.endswith("%"):
                    problems.append(f"<{tag}> {attr}='{value}' must be in %")
    return problems


def pivot_problems(pivots, sprites):
    problems = []
    for name, value in sorted(pivots.items()):
        if name not in sprites:
            problems.append(f"pivots.json: '{name}' has no SVG")
        if (not isinstance(value, list) or len(value) != 2
                or not all(isinstance(v, (int, float)) and 0 <= v <= 1 for v in value)):
            problems.append(f"pivots.json: '{name}' must be [x, y] within 0..1")
    return problems


def rig_problems(rig, sprites, pivots, where):
    problems = []
    used = [node["sprite"] for node in rig["nodes"]] + list(rig.get("swaps", {}))
    for sprite in used:
        if sprite not in sprites:
            problems.append(f"{where}: sprite '{sprite}' has no SVG")
        elif sprite not in pivots:
            problems.append(f"{where}: sprite '{sprite}' has no pivot, so it cannot line up")
    names = {node["name"] for node in rig["nodes"]}
    for sprite, node in rig.get("swaps", {}).items():
        if node not in names:
            problems.append(f"{where}: swap '{sprite}' replaces unknown node '{node}'")
    return problems


def check(root):
    files = sorted(root.rglob("*.svg"))
    sprites = {str(f.relative_to(root).with_suffix("")) for f in files}
    problems = [f"{f.relative_to(root)}: {p}" for f in files for p in svg_problems(f.read_text())]
    pivots_file = root / "pivots.json"
    pivots = json.loads(pivots_file.read_text()) if pivots_file.exists() else {}
    problems += pivot_problems(pivots, sprites)
    for rig_file in sorted(root.rglob("rig.json")):
        problems += rig_problems(json.loads(rig_file.read_text()), sprites, pivots,
                                 str(rig_file.relative_to(root)))
    return len(files), problems


def main():
    default = pathlib.Path(__file__).resolve().parents[2] / "assets" / "Sprites"
    root = pathlib.Path(sys.argv[1]) if len(sys.argv) > 1 else default
    count, problems = check(root)
    for problem in problems:
        print(problem)
    print(f"check_svg: {count} SVG files, {len(problems)} problems")
    return 1 if problems or count == 0 else 0


if __name__ == "__main__":
    sys.exit(main())
