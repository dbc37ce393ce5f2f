#!/usr/bin/env python3
"""Tests of the layer checker on small fixture trees.

Run: python3 -B -m unittest discover -s tools/layers -p 'test_*.py'
"""

import pathlib
import sys
import tempfile
import unittest

sys.dont_write_bytecode = True

import check_layers  # noqa: E402

# A tree that keeps the order: each file includes only what lies below it.
CLEAN = {
    "engine/log/Log.h": "#pragma once\n",
    "engine/core/Object.h": '#pragma once\n#include <vector>\n#include "engine/log/Log.h"\n',
    "engine/core/Object.cpp": '#include "engine/core/Object.h"\n#include "Object.h"\n',
    "engine/backend/sdl/Window.cpp": '#include <SDL.h>\n#include "engine/core/Object.h"\n',
    "engine/backend/headless/Null.h": '#include "engine/log/Log.h"\n',
    "foundation/Agent.h": '#include "engine/core/Object.h"\n',
    "ui/Button.h": '#include "foundation/Agent.h"\n',
    "scenes/Loader.h": '#include "ui/Button.h"\n',
    "game/shell/Score.h": '#include "scenes/Loader.h"\n',
    "game/map/Slide.h": '#include "game/shell/Score.h"\n',
    "app/main.cpp": '#include "game/map/Slide.h"\n#include "engine/backend/sdl/Window.cpp"\n',
    "tests/ui/ButtonTest.cpp": '#include "ui/Button.h"\n#include "tests/support/H.h"\n',
    "tests/support/H.h": '#include "engine/backend/headless/Null.h"\n',
    "ui/CMakeLists.txt": "flumo_module(tolm_ui\n  DEPS tolm_foundation engine_core)\n",
    "foundation/CMakeLists.txt": "flumo_module(tolm_foundation DEPS engine_core)\n",
    "scenes/CMakeLists.txt": "flumo_module(tolm_scenes DEPS tolm_ui)\n",
    "engine/core/CMakeLists.txt": "flumo_module(engine_core DEPS engine_log)\n",
    "engine/log/CMakeLists.txt": "flumo_module(engine_log)\n",
}


def problems_with(extra):
    """The checker's findings on the clean tree with `extra` files added or replaced."""
    with tempfile.TemporaryDirectory() as folder:
        root = pathlib.Path(folder)
        for rel, text in {**CLEAN, **extra}.items():
            (root / rel).parent.mkdir(parents=True, exist_ok=True)
            (root / rel).write_text(text)
        (root / "build").mkdir()
        (root / "build" / "CMakeCache.txt").write_text("")
        (root / "build" / "Generated.cpp").write_text('#include "app/main.cpp"\n')
        return check_layers.problems(root)


class LayerRules(unittest.TestCase):
    def test_the_clean_tree_passes(self):
        self.assertEqual(problems_with({}), [])

    def test_breaches_are_named_by_file_and_line(self):
        cases = {
            "backward include": (
                {"foundation/Agent.h": '#pragma once\n#include "ui/Button.h"\n'},
                "foundation/Agent.h:2: foundation includes ui/Button.h, but ui is not below "
                "foundation"),
            "engine module upwards": (
                {"engine/log/Log.h": '#include "engine/core/Object.h"\n'},
                "engine/log/Log.h:1: engine/log includes engine/core/Object.h"),
            "between folders on one line": (
                {"game/weightlifting/Lift.h": '#include "game/map/Slide.h"\n'},
                "game/weightlifting/Lift.h:1: game/weightlifting includes game/map/Slide.h, "
                "but game/map is not below"),
            "between two backends": (
                {"engine/backend/sdl/Audio.cpp": '#include "engine/backend/headless/Null.h"\n'},
                "engine/backend/sdl/Audio.cpp:1: engine/backend/sdl includes"),
            "backend from the maker's layer": (
                {"foundation/Screen.cpp": '#include "engine/backend/sdl/Window.cpp"\n'},
                "foundation/Screen.cpp:1: foundation includes engine/backend/sdl/Window.cpp, "
                "but only app, bench, tests may use engine/backend/sdl"),
            "SDL above the backends": (
                {"ui/Draw.cpp": "#include <vector>\n#include <SDL2/SDL.h>\n"},
                "ui/Draw.cpp:2: SDL2/SDL.h: SDL, Dear ImGui or curl headers belong in "
                "engine/backend/ only"),
            "Dear ImGui in the app": (
                {"app/Overlay.cpp": '#include "imgui.h"\n'}, "app/Overlay.cpp:1: imgui.h"),
            "curl in the engine": (
                {"engine/core/Net.cpp": "#include <curl/curl.h>\n"}, "engine/core/Net.cpp:1"),
            "a folder missing from the table": (
                {"game/rowing/Track.h": '#include "game/shell/Score.h"\n'},
                "game/rowing/Track.h:1: its folder has no place in the layer table"),
            "an include of such a folder": (
                {"extras/Text.h": "#pragma once\n",
                 "game/map/Slide.h": '#include "extras/Text.h"\n'},
                ["extras/Text.h:1: its folder has no place in the layer table",
                 "game/map/Slide.h:1: extras/Text.h is in no folder of the layer table"]),
            "a module linked upwards": (
                {"ui/CMakeLists.txt": "flumo_module(tolm_ui\n  DEPS tolm_foundation tolm_scenes)\n"},
                "ui/CMakeLists.txt:2: tolm_ui links tolm_scenes, but scenes is not below ui"),
        }
        for name, (extra, expected) in cases.items():
            with self.subTest(name):
                expected = [expected] if isinstance(expected, str) else expected
                found = problems_with(extra)
                self.assertEqual(len(found), len(expected), found)
                for line, start in zip(found, expected):
                    self.assertTrue(line.startswith(start), line)


if __name__ == "__main__":
    unittest.main()
