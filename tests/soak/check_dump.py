#!/usr/bin/env python3
"""Checks a state dump of aquabox-offscreen (--dump-state DIR) after a long run: every
particle position, previous position and velocity is finite, and every particle lies
inside the closed box on every axis. The dump's tank is told by its particles: 400 k^3 in
tank k.

    check_dump.py DIR

Prints what is wrong, one line each, and exits 1; prints a summary and exits 0 otherwise.
"""
import math
import struct
import sys

PARTICLE_COUNTS = [400 * k ** 3 for k in range(1, 6)]


def floats(path, count):
    with open(path, "rb") as f:
        data = f.read()
    if len(data) != 4 * count:
        raise ValueError(f"{path}: {len(data)} bytes, expected {4 * count}")
    return struct.unpack(f"<{count}f", data)


def check(directory):
    problems = []
    with open(f"{directory}/m_pos.bin", "rb") as f:
        particles = len(f.read()) // 12
    if particles not in PARTICLE_COUNTS:
        raise ValueError(f"{directory}/m_pos.bin holds {particles} particles, the count of no tank")
    pos = floats(f"{directory}/m_pos.bin", 3 * particles)
    prev = floats(f"{directory}/m_prevPos.bin", 3 * particles)
    vel = floats(f"{directory}/m_vel.bin", 3 * particles)
    box_max = floats(f"{directory}/m_boxMax.bin", 3)
    box_min = floats(f"{directory}/m_boxMin.bin", 3)
    for name, values in (("m_boxMin", box_min), ("m_boxMax", box_max)):
        if not all(math.isfinite(v) for v in values):
            problems.append(f"{name} is not finite: {values}")
    for name, values in (("m_pos", pos), ("m_prevPos", prev), ("m_vel", vel)):
        bad = [i // 3 for i, v in enumerate(values) if not math.isfinite(v)]
        if bad:
            problems.append(f"{name}: {len(set(bad))} particles not finite, first {bad[0]}")
    outside = []
    for i in range(particles):
        p = pos[3 * i:3 * i + 3]
        if not all(box_min[k] <= p[k] <= box_max[k] for k in range(3)):
            outside.append((i, p))
    if outside:
        i, p = outside[0]
        problems.append(f"{len(outside)} particles outside the box {box_min}..{box_max}, first {i} at {p}")
    return problems, particles, box_min, box_max


def main(argv):
    if len(argv) != 2:
        sys.exit("usage: check_dump.py DIR")
    try:
        problems, particles, box_min, box_max = check(argv[1])
    except (OSError, ValueError) as e:
        print(f"state dump: {e}")
        return 1
    for p in problems:
        print(f"state dump: {p}")
    if problems:
        return 1
    print(f"state dump: {particles} particles finite and inside the box {box_min}..{box_max}")
    return 0


if __name__ == "__main__":
    sys.exit(main(sys.argv))
