#!/usr/bin/env python3
"""Writes kelvora-calc --batch lines with a ticket's own numbers and a draw:
the four forms in turn, the numbers drawn from a seeded generator so that
every run reads the same lines."""
import random
import sys

LINES = 100000
rng = random.Random(2026)


def numbers(pool, count, taken=()):
    left = [n for n in range(1, pool + 1) if n not in taken]
    return sorted(rng.sample(left, count))


def text(values, sep=" "):
    return sep.join(f"{n:02d}" for n in values)


def ssq_draw():
    return f'--draw "{text(numbers(33, 6))} + {rng.randint(1, 16):02d}"'


def qlc_draw():
    basic = numbers(30, 7)
    special = numbers(30, 1, basic)[0]
    return f'--draw "{text(basic)} + {special:02d}"'


def ssq_fushi():
    return (f'ssq-fushi --red-numbers "{text(numbers(33, rng.randint(6, 12)))}" '
            f'--blue-numbers {text(numbers(16, rng.randint(1, 4)), ",")} {ssq_draw()}')


def ssq_dantuo():
    bankers = numbers(33, rng.randint(1, 5))
    drags = numbers(33, rng.randint(6 - len(bankers) + 1, 12), bankers)
    return (f'ssq-dantuo --banker-numbers {text(bankers, ",")} --drag-numbers "{text(drags)}" '
            f'--blue-numbers {text(numbers(16, rng.randint(1, 3)), ",")} {ssq_draw()}')


def qlc_fushi():
    return f'qlc-fushi --numbers "{text(numbers(30, rng.randint(7, 12)))}" {qlc_draw()}'


def qlc_dantuo():
    bankers = numbers(30, rng.randint(1, 6))
    drags = numbers(30, rng.randint(7 - len(bankers) + 1, 12), bankers)
    return (f'qlc-dantuo --banker-numbers {text(bankers, ",")} --drag-numbers "{text(drags)}" '
            f'{qlc_draw()}')


forms = [ssq_fushi, ssq_dantuo, qlc_fushi, qlc_dantuo]
sys.stdout.write("\n".join(forms[i % 4]() for i in range(LINES)) + "\n")
