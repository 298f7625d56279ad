#!/usr/bin/env python3
"""Writes the game's sound clips as WAV files under assets/Resources.

No recorded sound ships: every clip is synthesised here, from the standard library only, and the
same run always writes the same bytes. Loops (the engine, the off-road rumble) hold a whole number
of their periods, so they wrap without a click.

    python3 tools/gen_sounds.py            # writes the clips
    python3 tools/gen_sounds.py --check    # exits 1 when a committed clip differs
"""
import io
import math
import random
import struct
import sys
import wave
from pathlib import Path

RESOURCES = Path(__file__).resolve().parent.parent / "assets" / "Resources"
RATE = 22050


def seconds(length):
    return range(int(round(length * RATE)))


def engine():
    """A two-second idle loop: a 55 Hz firing note with harmonics, a 27.5 Hz beat and a little
    periodic roughness. The controller drives its pitch with the engine's revolutions."""
    rough = random.Random(12)
    grain = [rough.uniform(-1, 1) for _ in range(RATE // 50)]  # 100 whole periods a loop
    out = []
    for i in seconds(2.0):
        t = i / RATE
        note = (math.sin(2 * math.pi * 55 * t) * 0.55 + math.sin(2 * math.pi * 110 * t) * 0.3 +
                math.sin(2 * math.pi * 165 * t) * 0.18 + math.sin(2 * math.pi * 220 * t) * 0.1)
        beat = 0.75 + 0.25 * math.sin(2 * math.pi * 27.5 * t)
        out.append((note * beat + grain[i % len(grain)] * 0.08) * 0.6)
    return out


def offroad():
    """Three seconds of gravel rumble: low-passed noise with a slow swell, cross-faded into its own
    start so it loops."""
    noise = random.Random(7)
    n = len(seconds(3.0))
    fade = RATE // 4
    raw, level = [], 0.0
    for _ in range(n + fade):
        level += (noise.uniform(-1, 1) - level) * 0.08
        raw.append(level)
    out = []
    for i in range(n):
        v = raw[i]
        if i < fade:  # the tail past the end fades into the start
            k = i / fade
            v = raw[i] * k + raw[n + i] * (1 - k)
        swell = 0.8 + 0.2 * math.sin(2 * math.pi * i / n)
        out.append(v * swell * 2.2)
    return out


def click():
    """A short bright tick for buttons."""
    return [math.sin(2 * math.pi * 2200 * i / RATE) * math.exp(-i / (RATE * 0.006)) * 0.8
            for i in seconds(0.1)]


def crash():
    """A thump with a burst of crunching noise that dies away."""
    noise = random.Random(3)
    out = []
    for i in seconds(0.7):
        t = i / RATE
        thump = math.sin(2 * math.pi * (70 - 30 * t) * t) * math.exp(-t * 9)
        crunch = noise.uniform(-1, 1) * math.exp(-t * 6) * (0.6 + 0.4 * math.sin(2 * math.pi * 31 * t))
        out.append((thump * 0.7 + crunch * 0.5) * 0.9)
    return out


def cry(length, pitch):
    """A driver's startled "whoa": a falling voiced tone, strong in its second and third
    harmonics like an open vowel."""
    out, phase = [], 0.0
    for i in seconds(length):
        t = i / RATE
        f0 = pitch - 120 * t
        phase += 2 * math.pi * f0 / RATE
        env = min(1.0, t / 0.03) * math.exp(-t * 3)
        voice = sum(math.sin(phase * k) / k * (1.6 if 2 <= k <= 3 else 0.6 if k == 5 else 0.3)
                    for k in range(1, 9))
        out.append(voice * env * 0.35)
    return out


def shutter():
    """The speed camera: a double shutter snap, then a rising two-note chime."""
    noise = random.Random(5)
    out = []
    for i in seconds(1.2):
        t = i / RATE
        snap = sum(noise.uniform(-1, 1) * math.exp(-(t - at) * 60) for at in (0.0, 0.08) if t >= at)
        note = 988 if t < 0.55 else 1319
        chime = math.sin(2 * math.pi * note * t) * math.exp(-((t - 0.2) % 0.35) * 5) if t >= 0.2 else 0
        out.append(snap * 0.5 + chime * 0.35)
    return out


def whoosh():
    """Gravity turning down: a falling sweep through airy noise."""
    noise = random.Random(9)
    out, phase, level = [], 0.0, 0.0
    for i in seconds(1.0):
        t = i / RATE
        phase += 2 * math.pi * (600 * (1 - t) + 80) / RATE
        level += (noise.uniform(-1, 1) - level) * 0.2
        env = math.sin(math.pi * t)
        out.append((math.sin(phase) * 0.4 + level * 0.9) * env * 0.7)
    return out


def beep(freq, length):
    """A countdown tone with soft edges."""
    out = []
    for i in seconds(length):
        t = i / RATE
        env = min(1.0, t / 0.01, (length - t) / 0.03)
        out.append(math.sin(2 * math.pi * freq * t) * max(0.0, env) * 0.6)
    return out


CLIPS = {
    "Misc/Sounds/Engine.wav": engine,
    "Misc/Sounds/Offroad.wav": offroad,
    "Audios/GeneralClick.wav": click,
    "Audios/SmallCrash.wav": crash,
    "Audios/CrashHuman/0.wav": lambda: cry(0.8, 260),
    "Audios/CrashHuman/1.wav": lambda: cry(0.9, 320),
    "Audios/SpeedCaptured.wav": shutter,
    "Audios/GravityDown.wav": whoosh,
    "Audios/Countdown.wav": lambda: beep(880, 0.25),
    "Audios/CountdownGo.wav": lambda: beep(1760, 0.6),
}


def encode(samples):
    buf = io.BytesIO()
    with wave.open(buf, "wb") as w:
        w.setnchannels(1)
        w.setsampwidth(2)
        w.setframerate(RATE)
        w.writeframes(b"".join(struct.pack("<h", int(round(max(-1.0, min(1.0, s)) * 32767)))
                               for s in samples))
    return buf.getvalue()


def main():
    check = "--check" in sys.argv[1:]
    stale = []
    for name, make in CLIPS.items():
        path = RESOURCES / name
        data = encode(make())
        if check:
            if not path.exists() or path.read_bytes() != data:
                stale.append(name)
            continue
        path.parent.mkdir(parents=True, exist_ok=True)
        path.write_bytes(data)
    if stale:
        print("gen_sounds: out of date: " + ", ".join(stale))
        return 1
    return 0


if __name__ == "__main__":
    sys.exit(main())
