#!/usr/bin/env python3
"""Screen mock-ups at 1280x720 that put the sprites together at their real sizes.

Only a review aid (the layouts are illustrative, scenes own the real ones): it shows that
world art at 100 px per unit and canvas art in reference pixels meet at the intended scale.
Usage: tools/art/mockups.py OUT_DIR   (writes one SVG per screen; render with rsvg-convert)
"""

import sys

sys.dont_write_bytecode = True

import pathlib  # noqa: E402
import re  # noqa: E402

import characters  # noqa: E402
import map_art  # noqa: E402
import rig  # noqa: E402
import svg  # noqa: E402
import ui  # noqa: E402
from rig import Pose  # noqa: E402

SCREEN_W, SCREEN_H = 1280, 720
REF_PER_UNIT = 72.0
SPRITES = pathlib.Path(__file__).resolve().parents[2] / "assets" / "Sprites"


class Screen:
    def __init__(self, camera=(0.0, 0.0)):
        self.camera, self.items = camera, []

    def to_screen(self, wx, wy):
        return (SCREEN_W / 2 + (wx - self.camera[0]) * REF_PER_UNIT,
                SCREEN_H / 2 - (wy - self.camera[1]) * REF_PER_UNIT)

    def _nest(self, path, x, y, scale, opacity=1.0):
        text = (SPRITES / f"{path}.svg").read_text()
        w, h = (float(v) for v in re.search(r'width="([\d.]+)" height="([\d.]+)"', text).groups())
        tag = (f'<svg x="{x - w * scale / 2:.1f}" y="{y - h * scale / 2:.1f}" '
               f'width="{w * scale:.1f}" height="{h * scale:.1f}" opacity="{opacity}"')
        self.items.append(re.sub(r'<svg[^>]*?width="[\d.]+" height="[\d.]+"', tag, text, count=1))

    def world(self, path, wx, wy, opacity=1.0):
        """A world sprite centred at a world point (100 px per unit)."""
        self._nest(path, *self.to_screen(wx, wy), REF_PER_UNIT / rig.PPU, opacity)

    def ui(self, path, sx, sy, opacity=1.0):
        """A canvas sprite centred at a reference-pixel point."""
        self._nest(path, sx, sy, 1.0, opacity)

    def character(self, character, wx, wy, pose=None):
        sx, sy = self.to_screen(wx, wy)
        k = REF_PER_UNIT / rig.PPU
        shapes = character.assembled(pose or Pose())
        self.items.append(svg.Group(shapes, translate=(sx, sy), scale=(k, k)).text(""))

    def text(self):
        body = "\n".join(self.items)
        return (f'<svg xmlns="http://www.w3.org/2000/svg" width="{SCREEN_W}" height="{SCREEN_H}" '
                f'viewBox="0 0 {SCREEN_W} {SCREEN_H}">\n{body}\n</svg>\n')


def cast():
    return {c.name: c for c in characters.all_characters()}


def main_menu(people):
    s = Screen()
    s.world("MainMenu/background", 0, 0)
    s.world("MainMenu/title", 0, 3.0)
    s.character(people["Flumo"], -3.6, -3.0)
    s.world("MainMenu/button_age_2", 2.4, -0.9)
    s.world("MainMenu/button_age_5", 5.4, -0.9)
    return s


def weight_lifting(people, with_panel):
    s = Screen()
    s.world("WeightLifting/background", 0, 0)
    s.world("WeightLifting/floor", 0, -3.9)
    for side, x in (("left", -5.0), ("right", 5.0)):
        s.world(f"WeightLifting/bound_{side}", x, -1.72)
    s.character(people["Trainer"], -6.8, -2.9)
    lift = Pose(rotations={"arm_left": 128, "arm_right": -128})
    s.world("WeightLifting/barbell", 0.4, -0.62)  # behind Flumo: his hands grip it
    s.character(people["Flumo"], 0.4, -3.0, lift)
    s.ui("UI/button_pause", 70, 64)
    s.ui("UI/score_label", 640, 60)
    s.ui("UI/effort_bar_frame", 1200, 330)
    s.ui("UI/effort_bar_fill", 1200, 328)
    s.ui("UI/button_lift", 1090, 610)
    s.ui("UI/swipe_right", 860, 170)
    if with_panel:
        s.ui("UI/dimmer", 640, 360, opacity=0.3)
        s.ui("UI/end_panel", 640, 360)
        for i, (x, y) in enumerate(zip(ui.PANEL_STAR_X, ui.PANEL_STARS_Y)):
            if i < 3:
                s.ui("UI/star_on", 640 - 380 + x, 360 - 300 + y)
        s.ui("UI/button_return", 640 - 380 + ui.PANEL_BUTTON[0], 360 - 300 + ui.PANEL_BUTTON[1])
    return s


def map_screen():
    s = Screen(camera=(4.7, 0))
    for x in (0.0, 20.0):
        s.world("Map/background", x, 0)
    for i, x in enumerate((0.0, 4.7, 9.4)):
        s.world("Map/item_frame", x, 0.3)
        icon_dy = (map_art.FRAME[1] / 2 - map_art.FRAME_ICON_CENTRE[1]) / 100
        s.world(f"Map/icon_0{i + 3}_" + ("exercise_bike", "weight_lifting", "kick_boxing")[i],
                x, 0.3 + icon_dy)
        for k, sx in enumerate(map_art.FRAME_STAR_X):
            if i < 2 and k < 3 - i:
                s.world("Map/star_on", x - 1.5 + sx / 100, 0.3 + 1.7 - map_art.FRAME_STAR_Y / 100)
    s.ui("UI/lock_blocker", *s.to_screen(9.4, 0.3))
    s.ui("UI/arrow_left", 80, 360)
    s.ui("UI/arrow_right", 1200, 360)
    for i in range(11):
        s.ui("UI/dot_on" if i == 4 else "UI/dot_off", 640 + (i - 5) * 34, 680)
    return s


def main():
    if len(sys.argv) != 2:
        sys.exit("usage: tools/art/mockups.py OUT_DIR")
    out = pathlib.Path(sys.argv[1])
    out.mkdir(parents=True, exist_ok=True)
    people = cast()
    screens = {"main_menu": main_menu(people), "weight_lifting": weight_lifting(people, False),
               "end_panel": weight_lifting(people, True), "map": map_screen()}
    for name, screen in screens.items():
        (out / f"{name}.svg").write_text(screen.text())
    print(f"{len(screens)} mock-ups written under {out}")


if __name__ == "__main__":
    main()
