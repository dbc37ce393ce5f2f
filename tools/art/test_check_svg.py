#!/usr/bin/env python3
"""Tests of the sprite checker, and of the generator's output against it.

Run: python3 -B -m unittest discover -s tools/art -p 'test_*.py'
"""

import pathlib
import subprocess
import sys
import tempfile
import unittest

sys.dont_write_bytecode = True

import check_svg  # noqa: E402

HERE = pathlib.Path(__file__).resolve().parent


def doc(body, size='width="10" height="10" viewBox="0 0 10 10"', defs=""):
    return f'<svg xmlns="http://www.w3.org/2000/svg" {size}>{defs}{body}</svg>'


GRADIENT = ('<defs><linearGradient id="g" x1="0%" y1="0%" x2="0%" y2="100%">'
            '<stop offset="0%" stop-color="#FFFFFF"/></linearGradient></defs>')


class SvgRules(unittest.TestCase):
    def test_accepted_documents(self):
        cases = {
            "plain shapes": doc('<g transform="rotate(5 1 1)"><circle cx="1" cy="1" r="1" '
                                'fill="#FF0000" fill-opacity="0.5" stroke="#000000"/></g>'),
            "gradient fill": doc('<rect width="5" height="5" fill="url(#g)"/>', defs=GRADIENT),
            "no fill": doc('<path d="M0 0L5 5" fill="none" stroke="#102030"/>'),
        }
        for name, text in cases.items():
            with self.subTest(name):
                self.assertEqual(check_svg.svg_problems(text), [])

    def test_rejected_documents(self):
        cases = {
            "text element": (doc('<text>hi</text>'), "<text>"),
            "use element": (doc('<use href="#a"/>'), "<use>"),
            "clip path": (doc('<clipPath id="c"/>'), "<clipPath>"),
            "filter attribute": (doc('<rect filter="url(#f)"/>'), "'filter'"),
            "style attribute": (doc('<rect style="fill:red"/>'), "'style'"),
            "rgba colour": (doc('<rect fill="rgba(0,0,0,0.5)"/>'), "not #RRGGBB"),
            "named colour": (doc('<rect stroke="red"/>'), "not #RRGGBB"),
            "short hex": (doc('<rect fill="#FFF"/>'), "not #RRGGBB"),
            "missing gradient": (doc('<rect fill="url(#nope)"/>'), "missing gradient"),
            "gradient in user units": (doc('<rect/>', defs=GRADIENT.replace('x2="0%"', 'x2="4"')),
                                       "x2='4' must be in %"),
            "fractional size": (doc('<rect/>', 'width="10.5" height="10" viewBox="0 0 10 10"'),
                                "whole pixels"),
            "viewBox mismatch": (doc('<rect/>', 'width="10" height="10" viewBox="0 0 20 20"'),
                                 "viewBox"),
            "not XML": ("<svg", "not XML"),
        }
        for name, (text, expected) in cases.items():
            with self.subTest(name):
                problems = check_svg.svg_problems(text)
                self.assertTrue(any(expected in p for p in problems), problems)


class RigRules(unittest.TestCase):
    SPRITES = {"Characters/A/arm", "Characters/A/head", "Characters/A/head_fit"}
    PIVOTS = {"Characters/A/arm": [0.5, 0.9], "Characters/A/head": [0.5, 0.1]}

    def test_pivot_values(self):
        cases = {"outside 0..1": ([0.5, 1.2], "within 0..1"), "one value": ([0.5], "within 0..1"),
                 "text": (["a", 0], "within 0..1")}
        for name, (value, expected) in cases.items():
            with self.subTest(name):
                problems = check_svg.pivot_problems({"Characters/A/arm": value}, self.SPRITES)
                self.assertTrue(any(expected in p for p in problems), problems)
        self.assertIn("'Characters/A/gone' has no SVG",
                      " ".join(check_svg.pivot_problems({"Characters/A/gone": [0, 0]},
                                                        self.SPRITES)))

    def test_rig_links(self):
        rig = {"nodes": [{"name": "arm", "sprite": "Characters/A/arm"},
                         {"name": "head", "sprite": "Characters/A/head"}],
               "swaps": {"Characters/A/head_fit": "head"}}
        self.assertIn("no pivot", " ".join(check_svg.rig_problems(rig, self.SPRITES,
                                                                  self.PIVOTS, "rig")))
        pivots = dict(self.PIVOTS, **{"Characters/A/head_fit": [0.5, 0.1]})
        self.assertEqual(check_svg.rig_problems(rig, self.SPRITES, pivots, "rig"), [])
        rig["swaps"] = {"Characters/A/head_fit": "neck"}
        self.assertIn("unknown node 'neck'",
                      " ".join(check_svg.rig_problems(rig, self.SPRITES, pivots, "rig")))


class GeneratedArt(unittest.TestCase):
    def test_generator_output_passes_and_is_deterministic(self):
        with tempfile.TemporaryDirectory() as first, tempfile.TemporaryDirectory() as second:
            for out in (first, second):
                subprocess.run([sys.executable, "-B", str(HERE / "generate.py"), out], check=True,
                               capture_output=True)
            count, problems = check_svg.check(pathlib.Path(first))
            self.assertGreater(count, 0)
            self.assertEqual(problems, [])
            a = {p.relative_to(first): p.read_bytes() for p in pathlib.Path(first).rglob("*.*")}
            b = {p.relative_to(second): p.read_bytes() for p in pathlib.Path(second).rglob("*.*")}
            self.assertEqual(a, b)

    def test_committed_sprites_match_the_generator(self):
        committed = HERE.parents[1] / "assets" / "Sprites"
        with tempfile.TemporaryDirectory() as out:
            subprocess.run([sys.executable, "-B", str(HERE / "generate.py"), out], check=True,
                           capture_output=True)
            fresh = {p.relative_to(out): p.read_bytes() for p in pathlib.Path(out).rglob("*.*")}
        stale = [str(path) for path, data in fresh.items()
                 if not (committed / path).exists() or (committed / path).read_bytes() != data]
        self.assertEqual(stale, [], "run tools/art/generate.py and commit its output")
        leftovers = [str(p.relative_to(committed)) for p in committed.rglob("*.*")
                     if p.relative_to(committed) not in fresh]
        self.assertEqual(leftovers, [], "files the generator no longer writes")


if __name__ == "__main__":
    unittest.main()
