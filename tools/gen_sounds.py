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


def gravity_rise():
    """Gravity letting go: a rising sweep through airy noise that swells over the 0.87 s before the
    zone's hum takes over. Peaks under the engine, which stays in front."""
    noise = random.Random(11)
    out, phase, level = [], 0.0, 0.0
    length = 0.9
    for i in seconds(length):
        t = i / RATE
        phase += 2 * math.pi * (90 + 520 * (t / length) ** 1.5) / RATE
        level += (noise.uniform(-1, 1) - level) * 0.15
        env = min(1.0, t / 0.25) * min(1.0, (length - t) / 0.12)
        shimmer = 0.8 + 0.2 * math.sin(2 * math.pi * 7 * t)
        out.append((math.sin(phase) * 0.5 + level * 0.8) * env * shimmer)
    return _normalise(out, 0.4)


def gravity_hum():
    """The float inside the zone: a soft two-second hum of whole periods (110 Hz and its fifth,
    swelling twice), so it loops without a click, well under the engine."""
    out = []
    for i in seconds(2.0):
        t = i / RATE
        swell = 0.75 + 0.25 * math.sin(2 * math.pi * 1.0 * t)
        tone = (math.sin(2 * math.pi * 110 * t) * 0.6 + math.sin(2 * math.pi * 165 * t) * 0.3 +
                math.sin(2 * math.pi * 330 * t) * 0.1)
        out.append(tone * swell)
    return _normalise(out, 0.3)


def beep(freq, length):
    """A countdown tone with soft edges."""
    out = []
    for i in seconds(length):
        t = i / RATE
        env = min(1.0, t / 0.01, (length - t) / 0.03)
        out.append(math.sin(2 * math.pi * freq * t) * max(0.0, env) * 0.6)
    return out


# ---- Music ---------------------------------------------------------------------------------------
# Short synthesised loops. Every loop holds a whole number of bars at its tempo, so it wraps on the
# beat; the mix peaks well below the engine (music plays on its own, quieter source as well).

MUSIC_PEAK = 0.42


def _note(midi):
    return 440.0 * 2 ** ((midi - 69) / 12)


def _normalise(out, peak):
    top = max(abs(v) for v in out) or 1.0
    return [v / top * peak for v in out]


def _drums(out, bpm, bars, seed, kick=0.9, snare=0.45, hat=0.18):
    noise = random.Random(seed)
    beat = RATE * 60.0 / bpm
    for b in range(bars * 4):
        start = int(b * beat)
        # Kick on every beat: a falling sine thump.
        for i in range(int(0.25 * RATE)):
            if start + i >= len(out):
                break
            t = i / RATE
            out[start + i] += math.sin(2 * math.pi * (110 * math.exp(-t * 18) + 42) * t) * math.exp(-t * 14) * kick
        # Snare on beats 2 and 4, hats on every half beat.
        if b % 2 == 1:
            for i in range(int(0.18 * RATE)):
                if start + i < len(out):
                    t = i / RATE
                    out[start + i] += noise.uniform(-1, 1) * math.exp(-t * 22) * snare
        for half in (0, 0.5):
            s = int(start + half * beat)
            for i in range(int(0.05 * RATE)):
                if s + i < len(out):
                    out[s + i] += noise.uniform(-1, 1) * math.exp(-i / RATE * 90) * hat


def _voice(out, start, length, midi, level, kind="saw", attack=0.01, release=0.08):
    f = _note(midi)
    n = int(length * RATE)
    for i in range(n):
        if start + i >= len(out):
            break
        t = i / RATE
        env = min(1.0, t / attack, max(0.0, (length - t) / release))
        phase = (f * t) % 1.0
        if kind == "saw":
            v = 2 * phase - 1
        elif kind == "square":
            v = 1.0 if phase < 0.5 else -1.0
        else:
            v = math.sin(2 * math.pi * f * t)
        out[start + i] += v * env * level


def _song(bpm, bars, progression, seed, lead=None, drums=True, pad_level=0.12):
    """Bars of a chord progression (root midi notes, minor or major), a bass on the beat, a pad and
    an optional arpeggio lead."""
    beat = 60.0 / bpm
    out = [0.0] * int(round(bars * 4 * beat * RATE))
    for bar in range(bars):
        root, minor = progression[bar % len(progression)]
        chord = [root, root + (3 if minor else 4), root + 7]
        bar_start = int(bar * 4 * beat * RATE)
        for note in chord:
            _voice(out, bar_start, 4 * beat, note + 12, pad_level, "sine", attack=0.2, release=0.3)
        for k in range(8):
            _voice(out, bar_start + int(k * beat / 2 * RATE), beat / 2 * 0.9, root - 12 + (12 if k % 4 == 3 else 0),
                   0.22, "square", release=0.05)
        if lead:
            for k in range(8):
                _voice(out, bar_start + int(k * beat / 2 * RATE), beat / 2 * 0.7, chord[lead[k % len(lead)]] + 24,
                       0.07, "saw", release=0.1)
    if drums:
        _drums(out, bpm, bars, seed)
    # A gentle low-pass keeps the square bass and saw lead from rasping.
    level, smooth = 0.0, []
    for v in out:
        level += (v - level) * 0.35
        smooth.append(level)
    return smooth


def garage_loop():
    """Eight bars of relaxed garage music at 120 beats a minute (16 s)."""
    return _normalise(_song(120, 8, [(57, True), (53, False), (48, False), (55, False)], 21,
                            lead=[0, 1, 2, 1, 0, 2, 1, 2]), MUSIC_PEAK)


def garage_intro():
    """Two bars that lead into the loop (4 s): the pad and a rising arpeggio, no drums."""
    out = _song(120, 2, [(57, True), (55, False)], 22, lead=[0, 1, 2, 2, 1, 2, 0, 2], drums=False,
                pad_level=0.16)
    fade = RATE // 3
    for i in range(fade):
        out[i] *= i / fade
    return _normalise(out, MUSIC_PEAK)


def city_loop():
    """Eight bars of driving music at 128 beats a minute."""
    return _normalise(_song(128, 8, [(52, True), (48, False), (55, False), (50, False)], 23,
                            lead=[0, 2, 1, 2, 0, 2, 1, 0]), MUSIC_PEAK * 0.9)


def fanfare():
    """The car is yours: a bright rising major arpeggio and a held chord."""
    out = [0.0] * int(2.0 * RATE)
    for k, note in enumerate((60, 64, 67, 72)):
        _voice(out, int(k * 0.12 * RATE), 0.2, note + 12, 0.25, "square", release=0.06)
    for note in (60, 64, 67, 72):
        _voice(out, int(0.5 * RATE), 1.4, note + 12, 0.16, "saw", attack=0.02, release=0.6)
    noise = random.Random(31)
    for i in range(int(0.6 * RATE)):
        t = i / RATE
        out[int(0.5 * RATE) + i] += noise.uniform(-1, 1) * math.exp(-t * 8) * 0.12
    return _normalise(out, 0.6)


def tyre_blow():
    """A tyre bursting: a sharp bang and a hiss of air."""
    noise = random.Random(41)
    out, level = [], 0.0
    for i in seconds(0.9):
        t = i / RATE
        level += (noise.uniform(-1, 1) - level) * 0.6
        bang = noise.uniform(-1, 1) * math.exp(-t * 40)
        hiss = level * math.exp(-t * 3) * 0.5
        out.append((bang + hiss) * 0.8)
    return out


def box_impact():
    """A wooden box knocked over: a hollow knock and a rattle."""
    noise = random.Random(43)
    out = []
    for i in seconds(0.5):
        t = i / RATE
        knock = math.sin(2 * math.pi * 180 * t) * math.exp(-t * 25)
        rattle = noise.uniform(-1, 1) * math.exp(-t * 12) * 0.35
        out.append((knock * 0.8 + rattle) * 0.8)
    return out


def confetti():
    """A win: a quick cheer of rising chimes."""
    out = [0.0] * int(1.2 * RATE)
    for k, note in enumerate((72, 76, 79, 84, 88)):
        _voice(out, int(k * 0.08 * RATE), 0.5, note, 0.22, "sine", release=0.3)
    return _normalise(out, 0.6)


def count(freq, length, go=False):
    """The challenge countdown: a tone per number, a brighter two-note "go"."""
    out = beep(freq, length)
    if go:
        upper = beep(freq * 1.5, length)
        out = [(a + b) * 0.6 for a, b in zip(out, upper)]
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
    "Audios/GravityLoopUp.wav": gravity_rise,
    "Audios/GravityLoop.wav": gravity_hum,
    "Audios/Countdown.wav": lambda: beep(880, 0.25),
    "Audios/CountdownGo.wav": lambda: beep(1760, 0.6),
    "Audios/Three.wav": lambda: count(660, 0.35),
    "Audios/Two.wav": lambda: count(660, 0.35),
    "Audios/One.wav": lambda: count(660, 0.35),
    "Audios/Go.wav": lambda: count(880, 0.7, go=True),
    "Audios/TireBlow.wav": tyre_blow,
    "Audios/BoxImpact.wav": box_impact,
    "Audios/Confetti.wav": confetti,
    "Sounds/Garage/Intro.wav": garage_intro,
    "Sounds/Garage/Loop.wav": garage_loop,
    "Sounds/Garage/CarPurchased.wav": fanfare,
    "Sounds/City/Loop.wav": city_loop,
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
