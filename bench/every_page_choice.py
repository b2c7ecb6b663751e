#!/usr/bin/env python3
"""Writes every bet the four pages offer as kelvora-calc --batch lines."""
import sys

out = []
for red in range(6, 21):
    for red_hit in range(7):
        for blue in range(1, 17):
            for blue_hit in range(2):
                out.append(f"ssq-fushi --red {red} --red-hit {red_hit} "
                           f"--blue {blue} --blue-hit {blue_hit}")
for banker in range(1, 6):
    for banker_hit in range(6):
        for drag in range(1, 20):
            for drag_hit in range(6):
                for blue in range(1, 17):
                    for blue_hit in range(2):
                        out.append(f"ssq-dantuo --banker {banker} --banker-hit {banker_hit} "
                                   f"--drag {drag} --drag-hit {drag_hit} "
                                   f"--blue {blue} --blue-hit {blue_hit}")
for bought in range(7, 21):
    for basic_hit in range(8):
        for special_hit in range(2):
            out.append(f"qlc-fushi --bought {bought} --basic-hit {basic_hit} "
                       f"--special-hit {special_hit}")
for banker in range(1, 7):
    for banker_hit in range(7):
        for drag in range(1, 20):
            for drag_hit in range(8):
                for special_hit in range(2):
                    out.append(f"qlc-dantuo --banker {banker} --banker-hit {banker_hit} "
                               f"--drag {drag} --drag-hit {drag_hit} "
                               f"--special-hit {special_hit}")
sys.stdout.write("\n".join(out) + "\n")
