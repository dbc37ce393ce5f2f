"""The cast and the assembled previews drawn for the contact sheet."""

import cat
import hippo
import lion
from rig import Pose


def all_characters():
    return [hippo.flumo(), lion.trainer(), hippo.cousin(), cat.cat()]


def previews(character):
    """Preview sprite name -> the pose it shows."""
    out = {"preview": Pose()}
    if character.name == "Flumo":
        out["preview_seated"] = Pose(shown=("legs_seated",), hidden=("leg_left", "leg_right"))
        out["preview_fit"] = Pose(swaps={"belly": "belly_slim2", "head": "head_fit"})
    if character.name in ("Trainer", "Relative"):
        out["preview_talk"] = Pose(shown=("mouth_talk",), hidden=("mouth_idle",))
    return out
