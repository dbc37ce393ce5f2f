#!/usr/bin/env python3
"""Writes the text table of every language from tools/lang/texts.json (key -> language -> text):
assets/LanguageText/Text<language in lower case>.json = {"data": [{"key": ..., "text": ...}]}.

Deterministic, so a re-run shows no diff. Fails, writing nothing, when a language lacks a key
or has an empty text.
Usage: tools/lang/write_tables.py [output folder]   (default: assets/LanguageText of this repo)
"""

import json
import pathlib
import sys

HERE = pathlib.Path(__file__).resolve().parent


def tables(texts):
    """The rows of each language, in the keys' order; raises on a gap."""
    languages = sorted({language for by_language in texts.values() for language in by_language})
    out = {}
    for language in languages:
        rows = []
        for key, by_language in texts.items():
            text = by_language.get(language, "")
            if not text.strip():
                raise ValueError(f"texts.json: '{key}' has no {language} text")
            rows.append({"key": key, "text": text})
        out[language] = rows
    return out


def table_text(rows):
    lines = ",\n".join("  " + json.dumps(row, ensure_ascii=False) for row in rows)
    return '{"data": [\n' + lines + "\n]}\n"


def main():
    default = HERE.parents[1] / "assets" / "LanguageText"
    root = pathlib.Path(sys.argv[1]) if len(sys.argv) > 1 else default
    texts = json.loads((HERE / "texts.json").read_text(encoding="utf-8"))
    try:
        written = tables(texts)
    except ValueError as error:
        sys.exit(str(error))
    root.mkdir(parents=True, exist_ok=True)
    for stale in root.glob("Text*.json"):
        stale.unlink()
    for language, rows in written.items():
        (root / f"Text{language.lower()}.json").write_text(table_text(rows), encoding="utf-8")
    print(f"{len(written)} text tables written under {root}")


if __name__ == "__main__":
    main()
