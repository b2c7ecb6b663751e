#!/usr/bin/env python3
"""Reads every #include of the tree and fails on one the layers do not allow.

The layers are the kv_part lines of the top CMakeLists.txt (cmake/layers.cmake
says what their words mean), the same table the configuration enforces on
links. Every source file must belong to a part. A part may include the headers
of the parts it uses, and of the parts those use, onwards, but not the headers
another part hides; it may include the headers of the system libraries it
uses itself; a part that includes the standard library only includes nothing
else. A project header is checked whether it is included with quotes or angle
brackets. Tests and benchmarks may include anything.

    check_includes.py SOURCE_DIR
"""
import os
import pathlib
import re
import sys

# The headers of each system library, by the name the table uses for it.
SYSTEM_HEADERS = {
    "gtk+-3.0": r"(gtk|gdk|atk)/",  # ATK comes with GTK
    "webkit2gtk-4.1": r"(webkit2|webkit|JavaScriptCore|jsc)/",
    "cairo": r"cairo[/.-]",
    "pangocairo": r"pango[/.-]",
    "gdk-pixbuf-2.0": r"gdk-pixbuf/",
    "glib-2.0": r"glib[/.-]",
    "gobject-2.0": r"glib-object\.h$",
    "gio-2.0": r"gio/",
    "gmodule-2.0": r"gmodule\.h$",
    "nlohmann_json": r"nlohmann/",
    "egl": r"EGL/",
}

INCLUDE = re.compile(r'^\s*#\s*include\s*([<"])([^>"]+)[>"]', re.M)
PART = re.compile(r"^\s*kv_part\(([^)]*)\)", re.M)
KEYWORDS = {"OWNS", "SHOWS", "HIDES", "USES"}
FLAGS = {"STANDARD_ONLY", "ANY"}


class Part:
    def __init__(self, name, words):
        self.name = name
        self.lists = {key: [] for key in KEYWORDS}
        self.flags = set()
        key = None
        for word in words:
            if word in KEYWORDS:
                key = word
            elif word in FLAGS:
                self.flags.add(word)
            elif key is None:
                raise ValueError(f"kv_part({name}): {word} follows no keyword")
            else:
                self.lists[key].append(word)


def read_parts(root):
    """The table, in its order."""
    text = (root / "CMakeLists.txt").read_text(encoding="utf-8")
    text = re.sub(r"#[^\n]*", "", text)
    parts = {}
    for match in PART.finditer(text):
        name, *words = match.group(1).split()
        parts[name] = Part(name, words)
    if not parts:
        raise ValueError("the top CMakeLists.txt lists no kv_part")
    return parts


def holds(path, file):
    """Whether a path of the table (folder, file, or name without extension) holds file."""
    return file == path or file.startswith(path + "/") or file.startswith(path + ".")


def owner(parts, file):
    best, length = None, -1
    for part in parts.values():
        for path in part.lists["OWNS"]:
            if len(path) > length and holds(path, file):
                best, length = part, len(path)
    return best


def hidden(part, file):
    """Whether file, a header of part, is kept from what links part."""
    if part.lists["SHOWS"] and not any(holds(p, file) for p in part.lists["SHOWS"]):
        return True
    return any(holds(p, file) for p in part.lists["HIDES"])


def reachable(parts, part):
    seen, todo = {part.name}, [part.name]
    while todo:
        for used in parts[todo.pop()].lists["USES"]:
            if used in parts and used not in seen:
                seen.add(used)
                todo.append(used)
    return seen


def check_file(parts, root, rel, part):
    faults = []
    allowed = reachable(parts, part)
    systems = [lib for lib in part.lists["USES"] if lib not in parts]
    text = (root / rel).read_text(encoding="utf-8", errors="replace")
    for match in INCLUDE.finditer(text):
        kind, name = match.groups()
        line = text.count("\n", 0, match.start()) + 1
        where = f"{rel}:{line}"
        own = (root / name).is_file()
        if kind == '"' or own:
            if not own:
                if "/" in name:
                    faults.append(f"{where}: includes {name}, which is no file of the tree")
                continue  # a header next to the file
            target = owner(parts, name)
            if target is None:
                continue  # the file itself is reported as belonging to no part
            if target.name not in allowed:
                faults.append(f"{where}: {part.name} may not include {name} ({target.name})")
            elif target is not part and hidden(target, name):
                faults.append(f"{where}: {name} is {target.name}'s own, hidden from {part.name}")
            elif (target is part and rel.endswith(".h") and hidden(part, name)
                  and not hidden(part, rel)):
                faults.append(f"{where}: {rel} is shown but {name} is hidden: "
                              f"show it too in kv_part({part.name}) or include it elsewhere")
            continue
        if "STANDARD_ONLY" in part.flags and ("/" in name or "." in name):
            faults.append(f"{where}: {part.name} includes only the standard library, not <{name}>")
            continue
        for lib, headers in SYSTEM_HEADERS.items():
            if re.match(headers, name) and lib not in systems:
                faults.append(f"{where}: {part.name} does not use {lib}, so not <{name}>")
    return faults


def source_files(root):
    """The tree's source files, build folders and hidden ones left out: tests
    may be writing into a build folder while this reads."""
    found = []
    for folder, subfolders, files in os.walk(root):
        subfolders[:] = sorted(d for d in subfolders
                               if not (folder == str(root) and d.startswith("build"))
                               and not d.startswith("."))
        for name in files:
            if pathlib.Path(name).suffix in (".h", ".hpp", ".c", ".cc", ".cpp"):
                found.append(pathlib.Path(folder, name).relative_to(root).as_posix())
    return sorted(found)


def main():
    root = pathlib.Path(sys.argv[1]).resolve()
    parts = read_parts(root)
    faults = []
    checked = 0
    for rel in source_files(root):
        part = owner(parts, rel)
        if part is None:
            faults.append(f"{rel}: belongs to no part: give it to one in the top CMakeLists.txt")
            continue
        if "ANY" in part.flags:
            continue
        checked += 1
        faults += check_file(parts, root, rel, part)
    for fault in faults:
        print(fault)
    if faults:
        print(f"{len(faults)} fault(s) against the layers")
        return 1
    print(f"the includes of {checked} files follow the layers")
    return 0


if __name__ == "__main__":
    sys.exit(main())
