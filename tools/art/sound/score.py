"""A small sequencer. Time is counted in quavers, eight to the bar.

A line of music is notes such as `F#5:3` (pitch and length, one quaver if left out), `-` for a rest, and `|` between bars.
"""

import numpy as np

from .synthesis import RATE, mix_into, reverberation

BAR = 8
SEMITONES = {"C": 0, "D": 2, "E": 4, "F": 5, "G": 7, "A": 9, "B": 11}


def pitch_class(name):
    return SEMITONES[name[0]] + name.count("#") - name.count("b")


def hertz(note):
    return 440 * 2 ** ((note - 69) / 12)


def events(line):
    """Yields (symbol, start, length) for each note of a line."""
    for index, bar in enumerate(line.split("|")):
        time = 0
        for token in bar.split():
            symbol, _, length = token.partition(":")
            length = float(length or 1)
            if symbol != "-":
                yield symbol, index * BAR + time, length
            time += length
        if time != BAR:
            raise ValueError(f"{time} quavers in the bar '{bar.strip()}'")


class Score:
    def __init__(self, tempo, chords):
        """`chords` names one chord for each bar of the piece."""
        self.quaver = 30 / tempo
        self.chords = chords.split()
        self.mix = np.zeros((round(len(self.chords) * BAR * self.quaver * RATE), 2))

    def melody(self, instrument, line, first_bar, level, pan=0.0, octave=0):
        for symbol, start, length in events(line):
            note = pitch_class(symbol) + 12 * (int(symbol[-1]) + 1 + octave)
            self._place(instrument(hertz(note), length * self.quaver), first_bar * BAR + start, level, pan)

    def accompany(self, instrument, figure, bars, lowest, level, pan=0.0):
        """Plays a one-bar figure on each bar's chord, whose root lies in the octave from MIDI note `lowest`.

        The figure's digits count chord tones upwards from the root, 0; several digits sound together.
        """
        for bar in bars:
            chord = self.chords[bar]
            root = lowest + (pitch_class(chord) - lowest) % 12
            triad = (0, 3 if chord.endswith("m") else 4, 7)
            for tones, start, length in events(figure):
                for tone in map(int, tones):
                    sound = instrument(hertz(root + triad[tone % 3] + 12 * (tone // 3)), length * self.quaver)
                    self._place(sound, bar * BAR + start, level * (0.8 if start % 2 else 1), pan)

    def beat(self, drum, pattern, bars, level, pan=0.0):
        """`pattern` divides a bar evenly: X is a stroke, x a soft one."""
        sound = drum()
        for bar in bars:
            for step, mark in enumerate(pattern):
                if mark != ".":
                    self._place(sound, (bar + step / len(pattern)) * BAR, level * (1 if mark == "X" else 0.55), pan)

    def render(self, decay, wet):
        centre = self.mix.mean(axis=1)
        return self.mix + wet * np.column_stack([reverberation(centre, decay, seed) for seed in (1, 2)])

    def _place(self, sound, quavers, level, pan):
        mix_into(self.mix, np.outer(sound, (level * (1 - pan), level * (1 + pan))), quavers * self.quaver)
