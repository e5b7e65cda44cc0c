"""Oscillators, envelopes and filters. Whatever filters or mixes treats its signal as a circle, so loops have no seam."""

import numpy as np

RATE = 44100


def clock(seconds):
    return np.arange(round(seconds * RATE)) / RATE


def gate(t, attack, release):
    """An envelope that starts and ends at silence."""
    return np.minimum(t / attack, 1) * np.minimum((t[-1] - t) / release, 1)


def ringing(t, frequency, partials):
    """A struck or plucked body: `partials` are (multiple of the frequency, level, seconds to decay)."""
    return sum(level * np.sin(2 * np.pi * frequency * ratio * t) * np.exp(-t / decay) for ratio, level, decay in partials)


def sustained(t, frequency, harmonics, vibrato=0.0):
    """A held tone with the given level for each harmonic. The vibrato sets in gradually."""
    bend = 1 + vibrato * np.minimum(t / 0.5, 1) * np.sin(2 * np.pi * 5.2 * t)
    phase = 2 * np.pi * frequency * np.cumsum(bend) / RATE
    return sum(level * np.sin(n * phase) for n, level in enumerate(harmonics, 1))


def thump(t, start, end, decay):
    """A sine whose pitch drops at once from `start` to `end`, like a drum skin's."""
    frequency = end + (start - end) * np.exp(-t / 0.02)
    return np.sin(2 * np.pi * np.cumsum(frequency) / RATE) * np.exp(-t / decay)


def noise(t, low, high, seed=0):
    """Noise between two frequencies, with a mean square of one."""
    spectrum = np.fft.rfft(np.random.default_rng(seed).standard_normal(len(t)))
    f = np.fft.rfftfreq(len(t), 1 / RATE)
    band = np.fft.irfft(spectrum * f**2 / (f**2 + low**2) / (1 + (f / high) ** 4), len(t))
    return band / band.std()


def mix_into(loop, sound, seconds):
    """Adds `sound` at a time; what runs past the end comes round to the start."""
    loop[(round(seconds * RATE) + np.arange(len(sound))) % len(loop)] += sound


def reverberation(loop, decay, seed):
    t = clock(7 * decay)
    response = noise(t, 250, 3500, seed) * np.exp(-t / decay) * (t > 0.02)
    response /= np.linalg.norm(response)
    return np.fft.irfft(np.fft.rfft(loop) * np.fft.rfft(response, len(loop)), len(loop))
