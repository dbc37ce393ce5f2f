#!/usr/bin/env python3
"""Tests of the type-name checker on small fixture trees.

Run: python3 -B -m unittest discover -s tools/names -p 'test_*.py'
"""

import contextlib
import io
import pathlib
import sys
import tempfile
import unittest

sys.dont_write_bytecode = True

import check_type_names  # noqa: E402


def run(tree):
    with tempfile.TemporaryDirectory() as folder:
        root = pathlib.Path(folder)
        for path, text in tree.items():
            (root / path).parent.mkdir(parents=True, exist_ok=True)
            (root / path).write_text(text)
        out = io.StringIO()
        sys.argv = ["check_type_names.py", folder]
        with contextlib.redirect_stdout(out):
            code = check_type_names.main()
        return code, out.getvalue()


class CheckTypeNamesTest(unittest.TestCase):
    def test_the_same_global_name_in_two_game_folders_is_a_breach(self):
        code, out = run({
            "game/running/RunnerAnimations.h": "class RunnerAnimations {\n};\n",
            "game/hurdles/RunnerAnimations.h": "#pragma once\n\nclass RunnerAnimations {\n};\n",
        })
        self.assertEqual(code, 1)
        self.assertIn("game/running/RunnerAnimations.h:1: RunnerAnimations is defined again "
                      "(first at game/hurdles/RunnerAnimations.h:3)", out)

    def test_what_is_not_a_second_definition_passes(self):
        cases = {
            "other namespaces": {
                "engine/a/Reader.h": "namespace Engine {\nclass Reader {\n};\n}  // namespace Engine\n",
                "foundation/Reader.h": "namespace TOLM {\nclass Reader : public X {\n};\n}  // namespace TOLM\n",
            },
            "nested and specialised": {
                "scenes/Loader.h": "class Loader {\n};\n",
                "scenes/Wait.h": "class Loader::Wait : public Base {\n};\n",
                "scenes/Hash.h": "struct std::hash<Loader> {\n};\n",
            },
            "forward declarations": {
                "game/a/A.h": "class Shared;\n",
                "game/b/B.h": "class Shared {\n};\n",
            },
        }
        for name, tree in cases.items():
            with self.subTest(name):
                self.assertEqual(run(tree), (0, ""))


if __name__ == "__main__":
    unittest.main()
