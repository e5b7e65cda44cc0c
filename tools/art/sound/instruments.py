"""Each instrument turns a frequency and a length into samples; the drums need neither."""

import numpy as np

from .synthesis import clock, gate, noise, ringing, sustained, thump


def flute(frequency, seconds):
    t = clock(seconds + 0.06)
    tone = sustained(t, frequency, (1, 0.28, 0.16, 0.04, 0.02), vibrato=0.005)
    breath = 0.03 * noise(t, 1200, 3500) * np.exp(-t / 0.08)
    return (tone + breath) * gate(t, 0.035, 0.12) * (0.7 + 0.3 * np.exp(-t / 0.3))


def reed(frequency, seconds):
    t = clock(seconds + 0.04)
    tone = sustained(t, frequency, (1, 0.15, 0.45, 0.1, 0.22, 0.05, 0.1), vibrato=0.008)
    return tone * gate(t, 0.02, 0.09) * (0.65 + 0.35 * np.exp(-t / 0.15))


def harp(frequency, seconds):
    t = clock(seconds + 0.5)
    return ringing(t, frequency, [(n, n**-1.5, 0.5 / n**0.8) for n in range(1, 9)]) * gate(t, 0.003, 0.2)


def bell(frequency, seconds):
    t = clock(seconds + 0.8)
    partials = ((1, 1, 0.45), (2, 0.25, 0.25), (4, 0.16, 0.1), (5.4, 0.05, 0.04))
    return ringing(t, frequency, partials) * gate(t, 0.002, 0.3)


def strings(frequency, seconds):
    t = clock(seconds + 0.3)
    voices = (sustained(t, frequency * detune, (1, 0.45, 0.25, 0.12, 0.06)) for detune in (0.997, 1, 1.004))
    return sum(voices) / 3 * gate(t, 0.3, 0.45)


def bass(frequency, seconds):
    t = clock(seconds)
    return ringing(t, frequency, [(n, n**-1.3, 0.8 / n) for n in range(1, 7)]) * gate(t, 0.006, 0.05)


def low_drum():
    t = clock(0.35)
    return thump(t, 170, 58, 0.09) * gate(t, 0.001, 0.05)


def side_drum():
    t = clock(0.22)
    return (0.6 * thump(t, 280, 175, 0.04) + 0.35 * noise(t, 900, 5000) * np.exp(-t / 0.045)) * gate(t, 0.001, 0.05)


def wood_block():
    t = clock(0.12)
    return ringing(t, 784, ((1, 1, 0.022), (2.4, 0.4, 0.01))) * gate(t, 0.001, 0.03)


def shaker():
    t = clock(0.09)
    return 0.4 * noise(t, 5000, 9000) * np.exp(-t / 0.022) * gate(t, 0.008, 0.02)
