#!/usr/bin/env python3
"""Writes a random input script for aquabox-offscreen --input: keys held for long
stretches, drags of every size and speed, size events (zero sides included), about boxes,
resets into tanks 1 to TANK (default 2).

    chaos_input.py FRAMES SEED WIDTH HEIGHT [TANK]

The same arguments always give the same script. Sizes never exceed WIDTH x HEIGHT, and the
largest comes at frame 20; the largest tank comes at frame 30. Events stop at frame FRAMES;
an exit command, alone, comes one frame later.
"""
import random
import sys

KEYS = ["Left", "Right", "Up", "Down", "PageUp", "PageDown", "W", "S"]


def coordinate(rng, extent):
    """A pointer coordinate: mostly over the view, sometimes well outside it."""
    roll = rng.random()
    if roll < 0.8:
        return rng.randint(0, extent)
    if roll < 0.97:
        return rng.randint(-extent, 2 * extent)
    return rng.randint(-100000, 100000)


def side(rng, extent):
    roll = rng.random()
    if roll < 0.15:
        return 0
    if roll < 0.25:
        return 1
    return rng.randint(2, extent)


def generate(frames, seed, width, height, tank=2):
    rng = random.Random(seed)
    events = []  # (frame, order, text): order keeps the events of one frame as made
    order = 0
    # Drawn first, so that it does not depend on the number of frames.
    first_size = f"size {side(rng, width)} {side(rng, height)}"

    def add(frame, text):
        nonlocal order
        if 1 <= frame <= frames:
            events.append((frame, order, text))
            order += 1

    # Keys: each is held for stretches of 1 to 3,000 frames with gaps between.
    for key in KEYS:
        frame = rng.randint(1, 500)
        while frame <= frames:
            length = rng.choice([rng.randint(1, 30), rng.randint(30, 3000)])
            add(frame, f"key {key} down")
            # Now and then a repeated down, or an up without a down, as keyboards do.
            if rng.random() < 0.05:
                add(frame + 1, f"key {key} down")
            add(frame + length, f"key {key} up")
            if rng.random() < 0.05:
                add(frame + length + 1, f"key {key} up")
            frame += length + rng.randint(1, 4000)

    # Pointer: drags of every length and speed, stray moves and unmatched buttons.
    frame = rng.randint(1, 50)
    while frame <= frames:
        x, y = coordinate(rng, width), coordinate(rng, height)
        kind = rng.random()
        if kind < 0.1:
            add(frame, f"mousemove {x} {y}")
            frame += rng.randint(1, 50)
            continue
        if kind < 0.15:
            add(frame, rng.choice(["lbuttonup", "lbuttondown"]) + f" {x} {y}")
            frame += rng.randint(1, 50)
            continue
        add(frame, f"lbuttondown {x} {y}")
        for _ in range(rng.choice([0, rng.randint(1, 10), rng.randint(10, 400)])):
            for _ in range(rng.choice([1, 1, 1, rng.randint(2, 20)])):
                speed = rng.choice([0, 1, 5, 40, 300])
                x += rng.randint(-speed, speed)
                y += rng.randint(-speed, speed)
                if rng.random() < 0.01:
                    x, y = coordinate(rng, width), coordinate(rng, height)
                add(frame, f"mousemove {x} {y}")
            frame += rng.choice([0, 1, 1, 1, rng.randint(2, 30)])
        add(frame, f"lbuttonup {x} {y}")
        frame += rng.randint(1, 300)

    # Window sizes, zero sides included (a minimised window), back to the largest at times.
    # The first comes before frame 1, when the context is made and first bound, and holds
    # for 19 frames; the second makes the largest buffers while memory is still warming up.
    add(1, first_size)
    add(20, f"size {width} {height}")
    frame = rng.randint(21, 200)
    while frame <= frames:
        if rng.random() < 0.3:
            add(frame, f"size {width} {height}")
        else:
            add(frame, f"size {side(rng, width)} {side(rng, height)}")
        if rng.random() < 0.2:
            add(frame, f"size {side(rng, width)} {side(rng, height)}")
        frame += rng.choice([1, rng.randint(2, 20), rng.randint(20, 400)])

    # About boxes.
    frame = rng.randint(1, 2000)
    while frame <= frames:
        add(frame, "command about")
        frame += rng.randint(1, 3000)

    # Tanks: the largest while memory is still warming up, then the default again, and
    # now and then any of them, some twice in a frame. Drawn from a generator of their own,
    # so that the other events do not depend on TANK.
    tanks = random.Random(seed * 7919 + 1)
    add(30, f"tank {tank}")
    add(31 + tanks.randint(0, 20), "tank 1")
    frame = tanks.randint(100, 3000)
    while frame <= frames:
        add(frame, f"tank {tanks.randint(1, tank)}")
        if tanks.random() < 0.1:
            add(frame, f"tank {tanks.randint(1, tank)}")
        frame += tanks.randint(1, 5000)

    events.sort()
    lines = [f"# chaos input: {frames} frames, seed {seed}, at most {width}x{height}, tanks 1 to {tank}"]
    lines += [f"{frame} {text}" for frame, _, text in events]
    lines.append(f"{frames + 1} command exit")
    return "\n".join(lines) + "\n"


def main(argv):
    if len(argv) not in (5, 6):
        sys.exit("usage: chaos_input.py FRAMES SEED WIDTH HEIGHT [TANK]")
    try:
        frames, seed, width, height, tank = (int(a) for a in argv[1:] + ["2"] * (6 - len(argv)))
    except ValueError:
        sys.exit("chaos_input.py: FRAMES, SEED, WIDTH, HEIGHT and TANK are whole numbers")
    if frames < 1 or width < 1 or height < 1:
        sys.exit("chaos_input.py: FRAMES, WIDTH and HEIGHT must be 1 or more")
    if not 1 <= tank <= 5:
        sys.exit("chaos_input.py: TANK is a tank from 1 to 5")
    sys.stdout.write(generate(frames, seed, width, height, tank))


if __name__ == "__main__":
    main(sys.argv)
