#!/usr/bin/env python3
"""Makes the dice rattle clips under assets/sounds/dice/.

Each die is a run of bounces: clicks of decaying noise through a resonant band-pass,
each with its own pitch, coming closer together and softer as the die settles, with a
few small rattles between them. The two-dice clips hold two dice, the four-dice clips
four, thrown at slightly different moments. Every clip is normalised to the same RMS
level, the common level being lowered if one clip's peak would pass -1 dBFS.

Fixed seeds: running it again makes the same files.
    python3 scripts/make_dice_sounds.py [output folder]
"""

import math
import random
import struct
import sys
import wave
from pathlib import Path

SAMPLE_RATE = 48000
TARGET_RMS_DBFS = -20.0
PEAK_LIMIT = 10 ** (-1.0 / 20)  # -1 dBFS
FADE_SECONDS = 0.03

SHORTEST, LONGEST = 0.3, 0.8  # clip length, seconds
TAIL_SECONDS = 0.07  # after the last click

# (file name prefix, dice per clip, latest throw of a die after the first, seeds)
SETS = [
    ("TwoDices", 2, 0.04, [11, 12, 13, 14]),
    ("FourDices", 4, 0.12, [21, 22, 23, 24]),
]


def band_pass(signal, centre, q):
    """A two-pole resonant band-pass (constant peak gain), run over the list in place."""
    w = 2 * math.pi * centre / SAMPLE_RATE
    alpha = math.sin(w) / (2 * q)
    b0, b2 = alpha, -alpha
    a0, a1, a2 = 1 + alpha, -2 * math.cos(w), 1 - alpha
    b0, b2, a1, a2 = b0 / a0, b2 / a0, a1 / a0, a2 / a0
    x1 = x2 = y1 = y2 = 0.0
    for i, x in enumerate(signal):
        y = b0 * x + b2 * x2 - a1 * y1 - a2 * y2
        x2, x1, y2, y1 = x1, x, y1, y
        signal[i] = y
    return signal


def click(rng, amplitude):
    """One impact: a noise burst with a fast attack and an exponential tail, pitched by its filter."""
    decay = rng.uniform(0.004, 0.012)
    length = int(decay * 6 * SAMPLE_RATE)
    attack = int(0.0008 * SAMPLE_RATE)
    burst = []
    for i in range(length):
        env = min(1.0, i / attack) * math.exp(-i / (decay * SAMPLE_RATE))
        burst.append(rng.uniform(-1.0, 1.0) * env)
    band_pass(burst, rng.uniform(1800, 5200), rng.uniform(2.5, 6.0))
    # A little of the body's knock under the click.
    knock = rng.uniform(350, 700)
    for i in range(length):
        burst[i] += 0.35 * math.sin(2 * math.pi * knock * i / SAMPLE_RATE) * math.exp(-i / (0.006 * SAMPLE_RATE))
    return [s * amplitude for s in burst]


def die_events(rng, start):
    """Times and amplitudes of one die's bounces and rattles until it settles."""
    events = []
    t, gap, amp = start, rng.uniform(0.08, 0.12), 1.0
    while amp > 0.1 and gap > 0.012:
        events.append((t, amp * rng.uniform(0.8, 1.0)))
        # A rattle or two between bounces: the die tipping over its edges.
        for _ in range(rng.randint(0, 2)):
            events.append((t + rng.uniform(0.2, 0.8) * gap, amp * rng.uniform(0.15, 0.4)))
        t += gap * rng.uniform(0.8, 1.2)
        gap *= rng.uniform(0.65, 0.8)
        amp *= rng.uniform(0.65, 0.8)
    return events


def make_clip(seed, dice, latest_throw):
    rng = random.Random(seed)
    events = []
    for d in range(dice):
        start = 0.004 + (rng.uniform(0.2, 1.0) * latest_throw if d else 0.0)
        events += die_events(rng, start)
    seconds = min(LONGEST, max(SHORTEST, max(t for t, _ in events) + TAIL_SECONDS))
    out = [0.0] * int(seconds * SAMPLE_RATE)
    for t, amp in events:
        burst = click(rng, amp)
        at = int(t * SAMPLE_RATE)
        for i, s in enumerate(burst[: max(0, len(out) - at)]):
            out[at + i] += s
    fade = int(FADE_SECONDS * SAMPLE_RATE)
    for i in range(fade):
        out[len(out) - 1 - i] *= i / fade
    return out, len(events)


def rms(samples):
    return math.sqrt(sum(s * s for s in samples) / len(samples))


def write_wav(path, samples):
    with wave.open(str(path), "wb") as f:
        f.setnchannels(1)
        f.setsampwidth(2)
        f.setframerate(SAMPLE_RATE)
        frames = b"".join(struct.pack("<h", max(-32767, min(32767, round(s * 32767)))) for s in samples)
        f.writeframes(frames)


def main():
    folder = Path(sys.argv[1]) if len(sys.argv) > 1 else Path(__file__).resolve().parent.parent / "assets/sounds/dice"
    folder.mkdir(parents=True, exist_ok=True)
    clips = []
    for prefix, dice, latest_throw, seeds in SETS:
        for n, seed in enumerate(seeds, start=1):
            clips.append((folder / f"{prefix}{n}.wav", *make_clip(seed, dice, latest_throw)))

    target = 10 ** (TARGET_RMS_DBFS / 20)
    for _, samples, _ in clips:
        peak = max(abs(s) for s in samples)
        target = min(target, PEAK_LIMIT * rms(samples) / peak)
    for path, samples, clicks in clips:
        gain = target / rms(samples)
        scaled = [s * gain for s in samples]
        write_wav(path, scaled)
        peak = max(abs(s) for s in scaled)
        print(f"{path.name}: {clicks} clicks, {len(scaled) / SAMPLE_RATE:.3f} s, RMS {20 * math.log10(rms(scaled)):.1f} dBFS, "
              f"peak {20 * math.log10(peak):.1f} dBFS")


if __name__ == "__main__":
    main()
