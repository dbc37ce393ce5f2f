#!/usr/bin/env python3
"""Checks that every include and every module link points down the layer order. Prints one line
per breach (file:line: what) and exits 1 if there is any.

Usage: tools/layers/check_layers.py [source root]   (default: this repo)
"""

import pathlib
import re
import sys

# Top first. A folder may use its own files and those of folders on lower lines; folders on one
# line stay out of each other. "X/*" stands for each subfolder of X, each a folder of its own. A
# folder with listed subfolders owns only the files directly in it.
LAYERS = [
    ["tests", "bench", "fuzz"],
    ["app"],
    # The game: its set-up, then the scene builders and the autoplayer over the mini-games and
    # the map, then what several of them share.
    ["game"],
    ["game/scenes", "game/autoplay"],
    ["game/weightlifting", "game/kickboxing", "game/running", "game/tirerunning",
     "game/obstaclerunning", "game/jumprope", "game/horizontalbar", "game/exercisebike",
     "game/bonusgame", "game/cutscene2", "game/cutscene1", "game/map", "game/menu"],
    ["game/indicators"],
    ["game/shell"],
    ["game/common", "game/progress", "game/ads"],
    # The maker's application layer: the testers' tools see all of it.
    ["debug"],
    ["localization"],
    # The rate-me dialogue speaks its question.
    ["scenes/rateme"],
    ["audio"],
    ["scenes"],
    # What the platform services show through the UI kit.
    ["services/ui"],
    ["ui"],
    # The ads manager picks one of these per platform; both sit on the facade and the settings.
    ["ads/mediation", "ads/android"],
    ["ads"],
    ["services"],
    ["foundation"],
    # The engine: the backends, the contract they fill, then the modules.
    ["engine/backend/*"],
    ["engine/backend"],
    ["engine/runtime", "engine/overlay", "engine/tween_targets"],
    ["engine/anim", "engine/ui"],
    ["engine/audio", "engine/render"],
    # Scripted input is read from files like any other file from outside.
    ["engine/input"],
    ["engine/content", "engine/scene", "engine/routine", "engine/tween",
     "engine/physics"],
    ["engine/core", "engine/platform", "engine/net", "engine/format"],
    ["engine/log", "engine/time"],
    ["engine/compat"],
]

# Folders that only these may use, whatever their place: a backend is picked by the executable.
SEEN_ONLY_BY = {"engine/backend/*": {"app", "tests", "bench"}}

# Outside headers, and the folders (with everything under them) that may include them.
OUTSIDE_HEADERS = [
    ("SDL, Dear ImGui or curl", re.compile(r"(SDL2?/|SDL[._]|imgui|curl/)"),
     ("engine/backend/", "tests/engine/backend/", "bench/sdl/")),
]

SOURCE_SUFFIXES = {".h", ".hpp", ".cpp", ".cc"}
INCLUDE = re.compile(r'^\s*#\s*include\s*([<"])([^>"]+)[>"]')
CMAKE_CALL = re.compile(
    r"\b(flumo_module|flumo_test|add_library|add_executable|target_link_libraries)\s*\(([^)]*)\)")
CMAKE_WORDS = {"DEPS", "PUBLIC_DEPS", "PUBLIC", "PRIVATE", "INTERFACE", "STATIC", "SHARED"}
TOKEN = re.compile(r"[^\s]+")

RANK = {key: i for i, line in enumerate(LAYERS) for key in line}


def folder_of(rel_dir):
    """(folder, table key) of the files in `rel_dir` (a posix path), or None when none owns it."""
    for key in RANK:
        if key.endswith("/*"):
            base = key[:-2]
            if rel_dir.startswith(base + "/"):
                sub = rel_dir[len(base) + 1:].split("/")[0]
                return base + "/" + sub, key
    for key in RANK:
        if key.endswith("/*"):
            continue
        if rel_dir == key:
            return key, key
        owns_subtree = not any(k.startswith(key + "/") for k in RANK)
        if owns_subtree and rel_dir.startswith(key + "/"):
            return key, key
    return None


def use_problem(user, used):
    """Why `user` may not use `used` (both as folder_of gives them), or None when it may."""
    if user[0] == used[0]:
        return None
    allowed = SEEN_ONLY_BY.get(used[1])
    if allowed is not None and user[1] not in allowed:
        return f"only {', '.join(sorted(allowed))} may use {used[0]}"
    if RANK[used[1]] <= RANK[user[1]]:
        return f"{used[0]} is not below {user[0]}"
    return None


def source_files(root):
    """Every C++ file and CMake list of the tree, as posix paths from `root`; build trees skipped."""
    for top in sorted(root.iterdir()):
        if not top.is_dir() or top.name.startswith(".") or (top / "CMakeCache.txt").exists():
            continue
        for path in sorted(top.rglob("*")):
            if path.suffix in SOURCE_SUFFIXES or path.name == "CMakeLists.txt":
                yield path.relative_to(root).as_posix()


def include_problems(root, rel, folder):
    problems = []
    text = (root / rel).read_text(encoding="utf-8", errors="replace")
    here = pathlib.PurePosixPath(rel).parent
    for number, line in enumerate(text.splitlines(), 1):
        match = INCLUDE.match(line)
        if not match:
            continue
        quote, name = match.groups()
        where = f"{rel}:{number}"
        if (root / name).is_file():
            used = folder_of(pathlib.PurePosixPath(name).parent.as_posix())
            if used is None:
                problems.append(f"{where}: {name} is in no folder of the layer table")
            elif (why := use_problem(folder, used)):
                problems.append(f"{where}: {folder[0]} includes {name}, but {why}")
            continue
        if quote == '"' and (root / here / name).is_file():
            continue
        for what, pattern, places in OUTSIDE_HEADERS:
            if pattern.match(name) and not any(rel.startswith(p) for p in places):
                problems.append(f"{where}: {name}: {what} headers belong in {places[0]} only")
    return problems


def cmake_targets(root, lists):
    """Target name -> (folder, key), for the targets the tree's CMake lists define."""
    targets = {}
    for rel in lists:
        folder = folder_of(pathlib.PurePosixPath(rel).parent.as_posix())
        text = (root / rel).read_text(encoding="utf-8", errors="replace")
        for match in CMAKE_CALL.finditer(text):
            words = match.group(2).split()
            if match.group(1) != "target_link_libraries" and words and folder is not None:
                targets[words[0]] = folder
    return targets


def link_problems(root, lists):
    problems = []
    targets = cmake_targets(root, lists)
    for rel in lists:
        text = (root / rel).read_text(encoding="utf-8", errors="replace")
        for match in CMAKE_CALL.finditer(text):
            tokens = list(TOKEN.finditer(match.group(2)))
            if not tokens or tokens[0].group() not in targets:
                continue
            user_name = tokens[0].group()
            user = targets[user_name]
            for token in tokens[1:]:
                used = targets.get(token.group())
                if used is None or token.group() in CMAKE_WORDS:
                    continue
                if (why := use_problem(user, used)):
                    line = text.count("\n", 0, match.start(2) + token.start()) + 1
                    problems.append(f"{rel}:{line}: {user_name} links {token.group()}, but {why}")
    return problems


def problems(root):
    """Every breach of the layer order in the tree at `root`, one message each."""
    root = pathlib.Path(root)
    found, lists = [], []
    for rel in source_files(root):
        if rel.endswith("CMakeLists.txt"):
            lists.append(rel)
            continue
        folder = folder_of(pathlib.PurePosixPath(rel).parent.as_posix())
        if folder is None:
            found.append(f"{rel}:1: its folder has no place in the layer table "
                         "(tools/layers/check_layers.py)")
            continue
        found += include_problems(root, rel, folder)
    return found + link_problems(root, lists)


def main(argv):
    root = pathlib.Path(argv[1]) if len(argv) > 1 else pathlib.Path(__file__).resolve().parents[2]
    found = problems(root)
    for line in found:
        print(line)
    return 1 if found else 0


if __name__ == "__main__":
    sys.exit(main(sys.argv))
