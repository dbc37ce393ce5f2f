#!/usr/bin/env python3
"""Writes every sprite of the game under assets/Sprites, plus pivots.json and the rigs.

Deterministic: the same script always writes the same bytes, so a re-run shows no diff.
Usage: tools/art/generate.py [sprites folder]   (default: assets/Sprites of this repo)
"""

import sys

sys.dont_write_bytecode = True

import json  # noqa: E402
import pathlib  # noqa: E402

import bonus_gym  # noqa: E402
import characters  # noqa: E402
import flags  # noqa: E402
import rig  # noqa: E402
import running  # noqa: E402
import scenes  # noqa: E402
import tire_course  # noqa: E402
import ui  # noqa: E402


class Writer:
    def __init__(self, root):
        self.root = root
        self.pivots = {}
        self.written = []

    def svg(self, path, text):
        target = self.root / f"{path}.svg"
        target.parent.mkdir(parents=True, exist_ok=True)
        target.write_text(text)
        self.written.append(path)

    def json(self, path, data):
        target = self.root / path
        target.parent.mkdir(parents=True, exist_ok=True)
        target.write_text(json.dumps(data, indent=2, sort_keys=True) + "\n")

    def character(self, character):
        folder = f"Characters/{character.name}"
        for sprite, (shapes, anchor) in character.sprites().items():
            canvas = rig.Canvas(shapes, anchor)
            self.svg(f"{folder}/{sprite}", canvas.svg_text())
            self.pivots[f"{folder}/{sprite}"] = canvas.pivot()
        for preview, pose in characters.previews(character).items():
            shapes = character.assembled(pose)
            canvas = rig.Canvas(shapes, (0, 0), pad=8)
            self.svg(f"{folder}/{preview}", canvas.svg_text())
            self.pivots[f"{folder}/{preview}"] = canvas.pivot()  # the root, between the feet
        self.json(f"{folder}/rig.json", rig.rig_json(character, folder))


def main():
    default = pathlib.Path(__file__).resolve().parents[2] / "assets" / "Sprites"
    root = pathlib.Path(sys.argv[1]) if len(sys.argv) > 1 else default
    writer = Writer(root)
    for character in characters.all_characters():
        writer.character(character)
    for path, text in (ui.sprites() + scenes.sprites() + running.sprites()
                       + tire_course.sprites() + bonus_gym.sprites() + flags.sprites()):
        writer.svg(path, text)
    writer.pivots.update(scenes.pivots())
    writer.pivots.update(tire_course.PIVOTS)
    writer.json("pivots.json", writer.pivots)
    print(f"{len(writer.written)} sprites written under {root}")


if __name__ == "__main__":
    main()
