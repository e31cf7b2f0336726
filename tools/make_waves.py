#!/usr/bin/env python3
"""Synthesise the sound effects of Orvanta Luckwell.

Writes five short mono clips (16-bit PCM, 44100 Hz) into data/:

    Chih.wav       a reel snapping to a stop
    Dou.wav        the sad little "dou-ou" of a near miss
    ClickDown.wav  a cabinet button being pressed
    ClickUp.wav    the same button being released
    KeyDown.wav    a keyboard or gamepad press

Every sound is built here from oscillators, noise, envelopes and simple
filters; the random generator is seeded, so the output is byte-for-byte
the same on every run.  Run from the repository root:

    python3 tools/make_waves.py
"""

import math
import os
import random
import struct
import wave

RATE = 44100
PEAK = 10 ** (-3.0 / 20.0)          # -3 dBFS, leaves headroom for the mixer
DATA_DIR = os.path.join(os.path.dirname(os.path.abspath(__file__)), "..", "data")


# ---------------------------------------------------------------- helpers

def samples(seconds):
    """Number of samples in a stretch of the given length."""
    return int(round(seconds * RATE))


def osc(freq, n, partials=((1, 1.0),), phase=0.0):
    """Phase-continuous oscillator.

    freq is a constant in Hz or a function of time in seconds, so glides
    and vibrato stay click-free.  partials lists (multiple, amplitude)
    pairs added on top of the running phase.
    """
    out = [0.0] * n
    step = 2.0 * math.pi / RATE
    for i in range(n):
        f = freq(i / RATE) if callable(freq) else freq
        out[i] = sum(a * math.sin(m * phase) for m, a in partials)
        phase += f * step
    return out


def noise(n, rng):
    """White noise in [-1, 1]."""
    return [rng.uniform(-1.0, 1.0) for _ in range(n)]


def env_exp(n, attack, tau, delay=0.0):
    """Raised-cosine attack of `attack` seconds, then exponential decay
    with time constant `tau`, optionally starting `delay` seconds in."""
    out = [0.0] * n
    a = max(1, samples(attack))
    d = samples(delay)
    for i in range(d, n):
        k = i - d
        if k < a:
            out[i] = 0.5 - 0.5 * math.cos(math.pi * k / a)
        else:
            out[i] = math.exp(-(k - a) / (tau * RATE))
    return out


def env_points(n, points):
    """Piecewise envelope through (time, level) points, smoothed with a
    cosine between each pair so no corner is audible."""
    out = [0.0] * n
    for i in range(n):
        t = i / RATE
        if t >= points[-1][0]:
            out[i] = points[-1][1]
            continue
        for (t0, v0), (t1, v1) in zip(points, points[1:]):
            if t0 <= t < t1:
                x = (t - t0) / (t1 - t0)
                out[i] = v0 + (v1 - v0) * (0.5 - 0.5 * math.cos(math.pi * x))
                break
    return out


def lowpass(x, cutoff):
    """One-pole low-pass."""
    a = 1.0 - math.exp(-2.0 * math.pi * cutoff / RATE)
    y, out = 0.0, []
    for v in x:
        y += a * (v - y)
        out.append(y)
    return out


def highpass(x, cutoff):
    """One-pole high-pass (the input minus its low-passed self)."""
    return [v - l for v, l in zip(x, lowpass(x, cutoff))]


def resonate(x, freq, tau):
    """Two-pole resonator: rings at `freq` Hz, dying away with time
    constant `tau` seconds.  Gives struck noise a pitched, solid body."""
    r = math.exp(-1.0 / (tau * RATE))
    c1 = 2.0 * r * math.cos(2.0 * math.pi * freq / RATE)
    c2 = -r * r
    gain = 1.0 - r
    y1 = y2 = 0.0
    out = []
    for v in x:
        y = gain * v + c1 * y1 + c2 * y2
        out.append(y)
        y1, y2 = y, y1
    return out


def mul(a, b):
    """Sample-by-sample product (a signal shaped by an envelope)."""
    return [p * q for p, q in zip(a, b)]


def mix(*parts):
    """Sum of (gain, signal) pairs; shorter signals are padded with silence."""
    n = max(len(s) for _, s in parts)
    out = [0.0] * n
    for g, s in parts:
        for i, v in enumerate(s):
            out[i] += g * v
    return out


def finish(x, fade_in=0.0008, fade_out=0.004, level_db=0.0):
    """Fade both ends to exact silence, remove DC and normalise to PEAK
    (lowered by level_db for a sound that is loud for its peak).

    The offset is taken out along a smooth hump rather than as a flat
    shift, so the first and last samples stay exactly zero."""
    x = list(x)
    n = len(x)
    fi, fo = max(1, samples(fade_in)), max(1, samples(fade_out))
    for i in range(fi):
        x[i] *= 0.5 - 0.5 * math.cos(math.pi * i / fi)
    for i in range(fo):
        x[n - 1 - i] *= 0.5 - 0.5 * math.cos(math.pi * i / fo)
    hump = [0.5 - 0.5 * math.cos(2.0 * math.pi * i / (n - 1)) for i in range(n)]
    k = sum(x) / sum(hump)
    x = [v - k * h for v, h in zip(x, hump)]
    top = max(abs(v) for v in x) or 1.0
    peak = PEAK * 10 ** (level_db / 20.0)
    return [v * peak / top for v in x]


def write(name, x):
    """Store a finished signal as 16-bit mono PCM in data/."""
    frames = struct.pack("<%dh" % len(x),
                         *(int(round(max(-1.0, min(1.0, v)) * 32767)) for v in x))
    with wave.open(os.path.join(DATA_DIR, name), "wb") as w:
        w.setnchannels(1)
        w.setsampwidth(2)
        w.setframerate(RATE)
        w.writeframes(frames)


# ----------------------------------------------------------------- sounds

def chih():
    """Reel stop: a dull latch thud and a crisp click, then a short bright
    metallic ring and swish.  The noise is low-passed so it never hisses."""
    rng = random.Random(1101)
    n = samples(0.230)
    burst = mul(noise(n, rng), env_exp(n, 0.0005, 0.0025))
    click = lowpass(highpass(burst, 1500), 7000)
    thud = mul(osc(lambda t: 110 + 90 * math.exp(-t / 0.01), n),
               env_exp(n, 0.001, 0.012))
    # Inharmonic partials, like a small steel detent ringing.
    ring = mul(osc(2380, n, ((1, 1.0), (1.57, 0.55), (2.23, 0.3), (2.91, 0.15))),
               env_exp(n, 0.002, 0.038, delay=0.002))
    swish = mul(lowpass(lowpass(highpass(noise(n, rng), 3000), 7000), 7000),
                env_points(n, [(0, 0), (0.006, 0.6), (0.05, 0.25), (0.2, 0.0)]))
    body = resonate(burst, 1250, 0.012)
    return finish(mix((1.0, click), (0.9, thud), (0.35, ring),
                      (0.22, swish), (6.0, body)), fade_out=0.02)


def dou():
    """Near miss: a mellow rounded tone saying "dou", then gliding down a
    fourth with a wobble for the sad "ou"."""
    n = samples(0.460)
    hi, lo = 523.25, 392.0                 # C5 down to G4

    def pitch(t):
        if t < 0.15:
            return hi
        if t < 0.20:                       # quick portamento between notes
            x = (t - 0.15) / 0.05
            return hi + (lo - hi) * (0.5 - 0.5 * math.cos(math.pi * x))
        wobble = 1.0 + 0.012 * math.sin(2 * math.pi * 6.0 * (t - 0.20))
        return lo * wobble * (1.0 - 0.03 * (t - 0.20))   # droops a little

    # Odd-heavy soft harmonics: a rounded square, closer to an ocarina.
    tone = osc(pitch, n, ((1, 1.0), (2, 0.12), (3, 0.22), (5, 0.06)))
    amp = env_points(n, [(0.0, 0.0), (0.012, 1.0), (0.14, 0.7), (0.175, 0.38),
                         (0.205, 0.85), (0.30, 0.55), (0.46, 0.0)])
    # A sustained tone sounds far louder than the clicks at the same peak,
    # so it sits 6 dB lower to stay in balance with them.
    return finish(lowpass(mul(tone, amp), 3500), fade_out=0.01, level_db=-6.0)


def click(seed, length, pitch, thump, tau):
    """Shared button click: a noise tick struck into a resonant plastic
    body, plus a low thump.  Lower pitch and more thump reads as "down"."""
    rng = random.Random(seed)
    n = samples(length)
    burst = mul(noise(n, rng), env_exp(n, 0.0003, 0.0012))
    body = resonate(burst, pitch, tau)
    overtone = resonate(burst, pitch * 2.7, tau * 0.5)
    knock = mul(osc(lambda t: thump * (1 + math.exp(-t / 0.004)), n),
                env_exp(n, 0.0008, tau * 1.3))
    tick = lowpass(highpass(burst, pitch), 8000)
    return finish(mix((8.0, body), (4.0, overtone), (0.5, knock), (0.5, tick)),
                  fade_out=0.006)


def click_down():
    """Button press: solid, lower and a bit longer."""
    return click(2202, 0.045, 900, 160, 0.0075)


def click_up():
    """Button release: the same click, lighter and higher."""
    return click(3303, 0.034, 1700, 300, 0.0045)


def key_down():
    """Key or pad press: a soft pure blip with a tiny downward chirp,
    tonal where the button clicks are noisy."""
    n = samples(0.040)
    blip = osc(lambda t: 1000 + 500 * math.exp(-t / 0.004), n, ((1, 1.0), (2, 0.08)))
    return finish(mul(blip, env_exp(n, 0.0015, 0.008)), fade_in=0.0005,
                  fade_out=0.006)


SOUNDS = {
    "Chih.wav": chih,
    "Dou.wav": dou,
    "ClickDown.wav": click_down,
    "ClickUp.wav": click_up,
    "KeyDown.wav": key_down,
}


def main():
    os.makedirs(DATA_DIR, exist_ok=True)
    for name, make in SOUNDS.items():
        write(name, make())
        print("wrote", os.path.normpath(os.path.join(DATA_DIR, name)))


if __name__ == "__main__":
    main()
