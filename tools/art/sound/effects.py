"""The sounds of work and of healing."""

import numpy as np

from .instruments import bell
from .score import hertz
from .synthesis import clock, gate, mix_into, noise, ringing, thump


def crackle(seconds, seed):
    t = clock(seconds)
    return noise(t, 1200, 5000, seed) * np.exp(-5 * t / seconds) * gate(t, 0.0003, seconds / 4)


def chop():
    """An axe bites, the trunk answers hollowly, and a few fibres tear."""
    t = clock(0.3)
    sound = ringing(t, 310, ((1, 1, 0.05), (1.62, 0.8, 0.035), (2.7, 0.6, 0.025), (4.3, 0.35, 0.014)))
    sound += 0.9 * thump(t, 240, 105, 0.05) + 0.7 * noise(t, 700, 3500) * np.exp(-t / 0.014)
    for seed, (time, level) in enumerate(((0.04, 0.2), (0.07, 0.13), (0.115, 0.07))):
        mix_into(sound, level * crackle(0.03, seed), time)
    return np.tanh(0.8 * sound) * gate(t, 0.0005, 0.05)


def pick():
    """Steel rings on stone, then chips fall."""
    t = clock(0.38)
    sound = ringing(t, 1480, ((1, 0.7, 0.06), (1.51, 0.5, 0.045), (2.32, 0.35, 0.03), (3.4, 0.2, 0.018)))
    sound += 0.8 * thump(t, 330, 150, 0.03) + 0.6 * noise(t, 500, 5000) * np.exp(-t / 0.025)
    for seed, (time, level) in enumerate(((0.09, 0.16), (0.14, 0.12), (0.17, 0.08), (0.24, 0.05))):
        mix_into(sound, level * crackle(0.035, seed), time)
    return np.tanh(0.9 * sound) * gate(t, 0.0005, 0.05)


def furnace():
    """A loop: the draught's slow roar, with wood crackling in it."""
    seconds = 6
    t = clock(seconds)
    turn = 2 * np.pi * t / seconds
    sound = noise(t, 60, 260) * (1 + 0.18 * np.sin(2 * turn) + 0.12 * np.sin(7 * turn))
    sound += 0.12 * noise(t, 500, 1800, seed=1) * (1 + 0.5 * np.sin(3 * turn))
    random = np.random.default_rng(5)
    for seed in range(70):
        snap = crackle(random.uniform(0.006, 0.03), seed)
        mix_into(sound, (0.3 + 2.2 * random.random() ** 3) * snap, random.uniform(0.05, seconds - 0.05))
    return sound


def chime():
    """A rising arpeggio on G and D and their neighbours, which suits both tunes."""
    t = clock(1.25)
    sound = np.zeros_like(t)
    for step, note in enumerate((74, 79, 81, 86, 91)):
        mix_into(sound, 0.88**step * bell(hertz(note), 0.1), 0.07 * step)
    return sound * gate(t, 0.001, 0.2)
