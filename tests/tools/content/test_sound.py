import unittest

import numpy as np

from builder.sound import Score, instruments, notation, recording, synth


class NotationTest(unittest.TestCase):
    def test_octave_and_length_carry_over_and_ties_cross_bars(self):
        notes, length = notation.read_melody("c4:1 eb r g5+b | ~:2 f#", bar_ticks=4)
        self.assertEqual([(note.start, note.length, note.keys) for note in notes],
                         [(0, 1, (60,)), (1, 1, (63,)), (3, 3, (79, 83)), (6, 2, (78,))])
        self.assertEqual(length, 8)

    def test_a_bar_that_does_not_add_up_is_named(self):
        with self.assertRaisesRegex(ValueError, "bar 2 .* has 3 ticks"):
            notation.read_melody("c:4 | d:3 | e:4", bar_ticks=4)

    def test_figure_follows_the_chords_of_a_bar(self):
        notes, _ = notation.read_accompaniment("Am G/B", "1:1 5 1 *", lowest=48, bar_ticks=4)
        self.assertEqual([note.keys for note in notes], [(57,), (64,), (59,), (55, 59, 50)])


class ReverbTest(unittest.TestCase):
    def test_a_signal_of_many_blocks_rings_as_if_heard_whole(self):
        noise = np.random.RandomState(5).standard_normal
        signal, response = noise((20 * 4000 + 123, 2)), noise((4000, 2))
        length = len(signal) + len(response)
        size = 1 << length.bit_length()
        whole = np.fft.irfft(np.fft.rfft(signal, size, axis=0) * np.fft.rfft(response, size, axis=0), size, axis=0)
        np.testing.assert_allclose(synth.convolved(signal, response, length), whole[:length], atol=1e-9)


class RecordingTest(unittest.TestCase):
    def test_a_loop_is_whole_bars_with_its_tail_at_the_start(self):
        score = Score(tempo=120)
        score.play(instruments.BELL, "r:7 a4:1")
        loop = score.loop()
        self.assertEqual(len(loop), 2 * synth.RATE)
        self.assertGreater(np.abs(loop[:1000]).max(), 0.1)

    def test_sounds_come_out_equally_loud(self):
        for level in (0.01, 50):
            mastered = recording.master("SE_BEEP", level * synth.fade(synth.tone(440, 0.5)))
            self.assertAlmostEqual(recording.loudness(mastered), recording.KINDS["SE"].loudness, places=3)

    def test_unfit_sounds_are_refused(self):
        cases = [
            ("SE_A", np.zeros(1000), "silent"),
            ("SE_A", synth.tone(440, 0.1006), "click"),
            ("SE_A", synth.struck(synth.tone(2000, 0.1), 0.001) + synth.fade(synth.tone(440, 0.1)) / 100, "clip"),
            ("BGM_A", synth.tone(440, 1), "lasts"),
            ("BGM_A", synth.tone(440, 1.0006), "jumps"),
        ]
        for name, signal, complaint in cases:
            with self.subTest(complaint), self.assertRaisesRegex(ValueError, complaint):
                recording.master(name, signal)

    def test_what_the_encoder_gives_is_heard_again(self):
        mastered = recording.encode(recording.master("SE_BEEP", synth.fade(synth.tone(440, 0.5))))
        self.assertEqual(recording.heard("SE_BEEP", mastered), mastered)
        # A square wave just under full scale overshoots once encoded.
        square = synth.panned(0.99 * np.sign(synth.tone(220, 0.5)))
        for name, signal, complaint in (("SE_LOUD", square, "clips once encoded"),
                                        ("SE_QUIET", np.zeros((2000, 2)), "silent once encoded")):
            with self.subTest(complaint), self.assertRaisesRegex(ValueError, complaint):
                recording.heard(name, recording.encode(signal))
