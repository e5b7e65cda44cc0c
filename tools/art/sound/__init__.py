"""The two tunes and the four effects, all synthesised."""

import subprocess
import wave

import numpy as np
from pixels import ASSETS

from . import day, effects, night
from .synthesis import RATE

MUSIC_PEAK = 0.3
EFFECT_PEAK = 0.8


def pcm(samples, peak):
    return np.round(samples * (32767 * peak / np.abs(samples).max())).astype("<i2").tobytes()


def write_tune(name, stereo):
    raw_input = ["--raw", "--raw-chan=2", f"--raw-rate={RATE}", "-"]
    command = ["oggenc", "--quiet", "--quality=5", "--serial=1", "-o", ASSETS / "Audio" / name, *raw_input]
    subprocess.run(command, input=pcm(stereo, MUSIC_PEAK), check=True)


def write_effect(name, mono, peak=EFFECT_PEAK):
    with wave.open(str(ASSETS / "Audio" / name), "wb") as file:
        file.setnchannels(1)
        file.setsampwidth(2)
        file.setframerate(RATE)
        file.writeframes(pcm(mono, peak))


def build():
    (ASSETS / "Audio").mkdir(parents=True, exist_ok=True)
    write_tune("Bgm0.ogg", day.compose())
    write_tune("Bgm1.ogg", night.compose())
    write_effect("Wood.wav", effects.chop())
    write_effect("Dig.wav", effects.pick())
    write_effect("Furnace.wav", effects.furnace(), peak=0.6)
    write_effect("Heal.wav", effects.chime(), peak=0.6)
