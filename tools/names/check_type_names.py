#!/usr/bin/env python3
"""Fails when two headers define a type of the same name in the same namespace. Static libraries
link such a pair without a word, and one of the two silently replaces the other at run time.

Usage: tools/names/check_type_names.py [source root]   (default: this repo)
"""

import pathlib
import re
import sys

NAMESPACE = re.compile(r"^namespace ([\w:]+) \{")
NAMESPACE_END = re.compile(r"^\}  // namespace")
# A definition, not a nested one (A::B) nor a specialisation (std::hash<A>).
TYPE = re.compile(r"^(?:class|struct) (\w+)(?: final)?(?:\s*:(?!:)[^;]*)?\s*\{")
SKIPPED = {"build", ".git", "fuzz", "tests", "bench"}


def definitions(root):
    for path in sorted(root.rglob("*.h")):
        relative = path.relative_to(root)
        if relative.parts[0] in SKIPPED or relative.parts[0].startswith("build"):
            continue
        namespace = []
        for number, line in enumerate(path.read_text(errors="replace").splitlines(), 1):
            if m := NAMESPACE.match(line):
                namespace.append(m.group(1))
            elif NAMESPACE_END.match(line) and namespace:
                namespace.pop()
            elif m := TYPE.match(line):
                yield "::".join(namespace + [m.group(1)]), f"{relative}:{number}"


def main():
    root = pathlib.Path(sys.argv[1] if len(sys.argv) > 1 else pathlib.Path(__file__).parents[2])
    seen = {}
    breaches = 0
    for name, place in definitions(root):
        if name in seen:
            print(f"{place}: {name} is defined again (first at {seen[name]})")
            breaches += 1
        else:
            seen[name] = place
    return 1 if breaches else 0


if __name__ == "__main__":
    sys.exit(main())
