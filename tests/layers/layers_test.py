#!/usr/bin/env python3
"""The layer table holds: the include check and the configuration refuse what
the table does not allow, on small trees of their own.

    layers_test.py SOURCE_DIR CMAKE
"""
import pathlib
import subprocess
import sys
import tempfile
import unittest

SOURCE_DIR = pathlib.Path(sys.argv[1]).resolve()
CMAKE = sys.argv[2]
CHECK = SOURCE_DIR / "tests/layers/check_includes.py"

TABLE = """
kv_part(kv_low   OWNS low HIDES low/own)  # a comment
kv_part(kv_gui   OWNS gui USES kv_low
                 gtk+-3.0)
kv_part(kv_top   OWNS top USES kv_gui)
kv_part(kv_pure  OWNS pure STANDARD_ONLY)
kv_part(tests    OWNS tests ANY)
"""


def write(root, files):
    for name, text in files.items():
        path = root / name
        path.parent.mkdir(parents=True, exist_ok=True)
        path.write_text(text)


class IncludeCheckTest(unittest.TestCase):
    # (file, its text, what the check reports; None: nothing)
    CASES = [
        ("top/t.cpp", '#include "low/a.h"\n', None),
        ("top/t.cpp", "#include <low/a.h>\n#include <string>\n", None),
        ("top/t.cpp", '#include "local.h"\n', None),
        ("low/b.cpp", '#include "low/own/state.h"\n', None),
        ("low/own/c.h", '#include "low/own/state.h"\n', None),
        ("low/b.h", '#include "low/own/state.h"\n',
         "low/b.h is shown but low/own/state.h is hidden"),
        ("top/t.cpp", '#include "low/own/state.h"\n', "low/own/state.h is kv_low's own"),
        ("top/t.cpp", "#include <low/own/state.h>\n", "low/own/state.h is kv_low's own"),
        ("low/b.cpp", '#include "top/t.h"\n', "kv_low may not include top/t.h"),
        ("low/b.cpp", "#  include <top/t.h>\n", "kv_low may not include top/t.h"),
        ("top/t.cpp", '#include "gone/x.h"\n', "no file of the tree"),
        ("gui/g.cpp", "#include <gtk/gtk.h>\n", None),
        ("top/t.cpp", "#include <gtk/gtk.h>\n", "kv_top does not use gtk+-3.0"),
        ("top/t.cpp", "#include <webkit2/webkit2.h>\n", "does not use webkit2gtk-4.1"),
        ("pure/p.cpp", "#include <vector>\n", None),
        ("pure/p.cpp", "#include <unistd.h>\n", "kv_pure includes only the standard library"),
        ("newtop/x.cpp", "#include <gtk/gtk.h>\n", "newtop/x.cpp: belongs to no part"),
        ("tests/t.cpp", '#include <gtk/gtk.h>\n#include "low/own/state.h"\n', None),
    ]

    def test_reports_exactly_what_the_table_forbids(self):
        for file, text, fault in self.CASES:
            with self.subTest(file=file, text=text), tempfile.TemporaryDirectory() as tmp:
                root = pathlib.Path(tmp)
                write(root, {"CMakeLists.txt": TABLE, "low/a.h": "", "low/own/state.h": "",
                             "top/t.h": "", file: text})
                run = subprocess.run([sys.executable, CHECK, root], capture_output=True,
                                     text=True)
                if fault is None:
                    self.assertEqual(run.returncode, 0, run.stdout)
                else:
                    self.assertEqual(run.returncode, 1, run.stdout)
                    self.assertIn(fault, run.stdout)
                    self.assertEqual(run.stdout.count("\n"), 2, run.stdout)  # the fault, the sum


PROJECT = """cmake_minimum_required(VERSION 3.25)
project(LayersFixture NONE)
include({layers})
{table}
add_library(kv_low INTERFACE)
add_library(kv_top INTERFACE)
add_subdirectory(tests)
{extra}
"""
LOW_TOP = "kv_part(kv_low OWNS low HIDES low/own)\nkv_part(kv_top OWNS top USES kv_low)\n" \
          "kv_part(tests OWNS tests ANY)"


class ConfigureCheckTest(unittest.TestCase):
    # (the table, more CMake, what configuration stops with; None: it goes through)
    CASES = [
        (LOW_TOP, "target_link_libraries(kv_top INTERFACE kv_low)", None),
        (LOW_TOP, "target_link_libraries(kv_low INTERFACE kv_top)",
         "kv_low links kv_top, which the layers do not let it use"),
        (LOW_TOP, "add_library(kv_new INTERFACE)", "kv_new"),
        (LOW_TOP, "target_link_libraries(kv_top INTERFACE GTest::gtest)",
         "kv_top links GTest::gtest"),
        ("kv_part(kv_low OWNS low USES kv_top)\nkv_part(kv_top OWNS top)\n"
         "kv_part(tests OWNS tests ANY)", "",
         "kv_part(kv_low) uses kv_top, which is not listed above it"),
    ]

    def configure(self, root, table, extra):
        write(root, {
            "CMakeLists.txt": PROJECT.format(layers=SOURCE_DIR / "cmake/layers.cmake",
                                             table=table, extra=extra),
            "low/a.h": "", "low/own/state.h": "", "top/t.h": "",
            # Tests may link anything.
            "tests/CMakeLists.txt": "add_library(kv_test_helper INTERFACE)\n"
                                    "target_link_libraries(kv_test_helper INTERFACE kv_top x)\n",
        })
        return subprocess.run([CMAKE, "-S", root, "-B", root / "build"], capture_output=True,
                              text=True)

    def test_stops_on_what_the_table_does_not_allow(self):
        for table, extra, fault in self.CASES:
            with self.subTest(extra=extra, table=table), tempfile.TemporaryDirectory() as tmp:
                run = self.configure(pathlib.Path(tmp), table, extra)
                if fault is None:
                    self.assertEqual(run.returncode, 0, run.stderr)
                else:
                    self.assertNotEqual(run.returncode, 0)
                    self.assertIn(fault, " ".join(run.stderr.split()))

    def test_a_part_shows_only_the_headers_it_does_not_hide(self):
        with tempfile.TemporaryDirectory() as tmp:
            root = pathlib.Path(tmp)
            run = self.configure(root, LOW_TOP, "")
            self.assertEqual(run.returncode, 0, run.stderr)
            shown = root / "build/include/kv_low/low"
            own = root / "build/include-own/kv_low/low"
            self.assertTrue((shown / "a.h").exists())
            self.assertFalse((shown / "own/state.h").exists())
            self.assertTrue((own / "own/state.h").exists())


if __name__ == "__main__":
    unittest.main(argv=sys.argv[:1])
