#!/usr/bin/env python3
"""Reads every #include of the tree and fails on an arrow the layers do not allow.

The program's arrows point one way: app -> pages -> skin -> platform,
pages -> engine, cli -> draws -> engine, app -> draws; the engine includes only the standard
library; inside platform/ each level includes only the levels below it, and
only the GTK host and the browser's GTK part include GTK, GDK and WebKit.
Tests, benchmarks and build tools may include anything.

    check_includes.py SOURCE_DIR
"""
import pathlib
import re
import sys

# Where a file belongs, first match wins (paths from the repository root).
PARTS = [
    ("platform/win/", "platform/win"),
    ("platform/res/", "platform/res"),
    ("platform/draw/", "platform/draw"),
    ("platform/host/host.h", "platform/host"),
    ("platform/host/accessible.h", "platform/host"),
    ("platform/host/headless/", "platform/host/headless"),
    ("platform/host/gtk/", "platform/host/gtk"),
    ("platform/wnd/appmain/", "platform/wnd/appmain"),
    ("platform/wnd/", "platform/wnd"),
    ("platform/shell/", "platform/shell"),
    ("platform/kits/", "platform/kits"),
    ("platform/web/gtk/", "platform/web/gtk"),
    ("platform/web/html_view", "platform/web"),
    ("platform/web/doc_host_ui_info", "platform/web"),
    ("platform/web/", "platform/web/browser"),
    ("platform/afx.h", "platform/afx"),
    ("platform/tools/", "platform/tools"),
    ("engine/", "engine"),
    ("draws/", "draws"),
    ("cli/", "cli"),
    ("res/", "res"),
    ("skin/", "skin"),
    ("pages/", "pages"),
    ("app/", "app"),
    ("tools/", "tools"),
    ("tests/", "tests"),
    ("bench/", "bench"),
]

# The arrows each part may follow directly; the check follows them onwards.
ARROWS = {
    "platform/win": [],
    "platform/res": ["platform/win"],
    "platform/draw": ["platform/win", "platform/res"],
    "platform/host": ["platform/win"],
    "platform/host/headless": ["platform/host", "platform/draw"],
    "platform/host/gtk": ["platform/host", "platform/draw"],
    "platform/wnd": ["platform/win", "platform/res", "platform/draw", "platform/host"],
    "platform/wnd/appmain": ["platform/wnd"],
    "platform/shell": ["platform/win"],
    "platform/kits": ["platform/wnd", "platform/shell"],
    "platform/web/browser": ["platform/win", "platform/shell"],
    "platform/web/gtk": ["platform/web/browser"],
    "platform/web": ["platform/wnd", "platform/web/browser"],
    "platform/afx": ["platform/wnd", "platform/kits", "platform/web"],
    "platform/tools": [],
    "engine": [],
    "draws": ["engine"],
    "cli": ["engine", "draws"],
    "res": ["platform/res"],
    "skin": ["platform/afx", "res"],
    "pages": ["skin", "engine", "res"],
    "app": ["pages", "res", "draws"],
}
ANYTHING = {"tests", "bench", "tools"}

# System headers by family, and the parts that may include each.
SYSTEM = [
    (re.compile(r"^(gtk|gdk|atk|webkit2|webkit|JavaScriptCore|jsc)/"),
     {"platform/host/gtk", "platform/web/gtk"}),
    (re.compile(r"^(cairo|pango|gdk-pixbuf|glib|gio|glib-object)[/.-]"),
     {"platform/draw", "platform/shell", "platform/host/gtk", "platform/web/gtk",
      "platform/tools"}),
    (re.compile(r"^nlohmann/"), {"draws"}),
]

INCLUDE = re.compile(r'^\s*#\s*include\s*([<"])([^>"]+)[>"]', re.M)


def part_of(path):
    for prefix, part in PARTS:
        if path.startswith(prefix):
            return part
    return None


def reachable(part):
    seen, todo = {part}, [part]
    while todo:
        for nxt in ARROWS.get(todo.pop(), []):
            if nxt not in seen:
                seen.add(nxt)
                todo.append(nxt)
    return seen


def main():
    root = pathlib.Path(sys.argv[1]).resolve()
    faults = []
    checked = 0
    for file in sorted(root.rglob("*")):
        if file.suffix not in (".h", ".cpp") or not file.is_file():
            continue
        rel = file.relative_to(root).as_posix()
        if rel.startswith("build"):
            continue
        part = part_of(rel)
        if part is None or part in ANYTHING:
            continue
        allowed = reachable(part)
        text = file.read_text(encoding="utf-8", errors="replace")
        for match in INCLUDE.finditer(text):
            kind, name = match.groups()
            checked += 1
            line = text.count("\n", 0, match.start()) + 1
            if kind == '"':
                target = part_of(name)
                if target is None:
                    if "/" in name:
                        faults.append(f"{rel}:{line}: includes {name}, which is no part of the tree")
                    continue  # a header next to the file
                if target not in allowed:
                    faults.append(f"{rel}:{line}: {part} may not include {name} ({target})")
                continue
            if part == "engine" and ("/" in name or "." in name):
                faults.append(f"{rel}:{line}: the engine includes only the standard library, not <{name}>")
                continue
            for family, parts in SYSTEM:
                if family.match(name) and part not in parts:
                    faults.append(f"{rel}:{line}: {part} may not include <{name}>")
    for fault in faults:
        print(fault)
    if faults:
        print(f"{len(faults)} include(s) against the layers")
        return 1
    print(f"{checked} includes follow the layers")
    return 0


if __name__ == "__main__":
    sys.exit(main())
