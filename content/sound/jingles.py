"""The jingles: a bar or two each, for good news, bad news and the park's day."""

from builder.art import artwork
from builder.sound import Score, record
from builder.sound.instruments import (BASS, BELL, CALLIOPE, CHIP, CLARINET, FLUTE, HORN, MARIMBA, PIANO, STEEL_DRUM,
                                       STRINGS, TRUMPET, TUBA)

from . import styles


def phrase(score, lead, harmony, bass, **drums):
    """A melody, chords and a bass line, each an (instrument, notes) pair, with drums that play once."""
    score.play(*lead, pan=0.15)
    score.play(*harmony, level=0.55, pan=-0.35)
    score.play(*bass, level=0.7)
    score.drums(0.7, repeat=False, **drums)
    return score.once()


def carnival(chords, melody, lead, last_note, last_chord):
    """Some bars of samba and a closing hit."""
    score = Score(tempo=118, beats=2, ticks=4)
    score.play(lead, melody, pan=0.15)
    styles.samba(score, chords)
    score.drums(repeat=False, whistle="x.x..x..")
    score.next_section()
    return phrase(score, (lead, f"{last_note}:4"), (HORN, f"{last_chord}:4"), (BASS, f"{last_note[:-1]}2:4"),
                  kick="x", cymbal="x")


@artwork("sound")
def happy(sound):
    record(sound, "JINGLE_HAPPY", phrase(
        Score(160), (MARIMBA, "c5:1 e g e f a c6 a5 | g:1 b c6:4"), (PIANO, "e4+g:4 f+a | d+g:2 e+g+c5:4"),
        (BASS, "c3:4 f2 | g:2 c3:4"), hat="x.x.x.x.x", cymbal="..........o"))
    record(sound, "JINGLE_HAPPY_2", phrase(
        Score(168, swing=0.3), (FLUTE, "d5:1 g b:2 a:1 f# a:2 | g:1 b g6:3"), (PIANO, "b3+d4+g:4 c+d+f# | b3+d4+g:5"),
        (BASS, "g2:4 d3 | g2:5"), brush="..x...x...x"))
    record(sound, "JINGLE_HAPPY_SHORT", phrase(
        Score(150, ticks=4), (BELL, "a5:1 c6 f:2 e:1 g f:4"), (PIANO, "f4+a:4 e+bb:2 f+a+c5:4"), (BASS, "f2:4 c3:2 f2:4")))
    record(sound, "JINGLE_HAPPY_A", phrase(
        Score(176), (CALLIOPE, "f#5:1 g a:2 f# d | b:1 a g:2 e c#6 | d:4"),
        (PIANO, "r:2 d4+f#+a r d+f#+a | r d+g+b r e+g+a | d+f#+a:4"), (TUBA, "d3:4 a2 | g a | d3"),
        kick="x...x...x...x...x", brush="..x...x...x...x."))


@artwork("sound")
def joyful(sound):
    record(sound, "JINGLE_YOROKOBI_1", phrase(
        Score(132, ticks=4), (CHIP, "e5:1 g# b e6:3 b5:2 c#6:1 d# e:6"), (STRINGS, "e4+g#+b:8 f#+a+b:2 e+g#+b:6"),
        (BASS, "e2:8 b:2 e3:6"), snare="......o.o.x", cymbal="..........x"))
    record(sound, "JINGLE_YOROKOBI_2", phrase(
        Score(150, ticks=3), (STEEL_DRUM, "g5:2 e:1 g:2 c6:1 a5:2 f:1 a:2 c6:1 | d:1 c b5 c6:6"),
        (PIANO, "c4+e+g:6 c+f+a | d+f+b:3 e+g+c5:6"), (BASS, "c3:6 f2 | g:3 c3:6"),
        kick="x..x..x..x..x..x", shaker="x.xx.xx.xx.xxxx"))
    record(sound, "JINGLE_YOROKOBI_3", phrase(
        Score(144, ticks=3), (TRUMPET, "eb5:1 eb eb g:3 f:1 f f a:3 | g:1 b d6 g5:7"),
        (HORN, "eb4+g+bb:6 f+a+c5 | g4+b+d5:10"), (TUBA, "eb2:6 f | g:10"),
        snare="ooox..ooox..", timpani="............x", cymbal="............x"))
    record(sound, "JINGLE_YOROKOBI_4", phrase(
        Score(190, beats=3), (CALLIOPE, "g4:2 c5 e | g:3 f:1 a b | c6:6"),
        (BELL, "r:2 e5+g e+g | r d+f f+g | e+g+c6:1 e g c7:3"), (TUBA, "c3:6 | g2 | c3"),
        kick="x.....x.....x", cymbal="............x"))


@artwork("sound")
def fanfares(sound):
    record(sound, "JINGLE_FANFARE_SHORT", phrase(
        Score(140, ticks=3), (TRUMPET, "f5:1 d f bb:6"), (HORN, "f4+bb:3 f+bb+d5:6"), (TUBA, "f2:3 bb:6"),
        snare="ooox", cymbal="...x"))
    record(sound, "JINGLE_FANFARE_1", phrase(
        Score(132, ticks=3), (TRUMPET, "g4:1 c5 e g:3 e:2 g:1 a:2 b:1 | c6:8"),
        (HORN, "e4+g:6 e+g+c5:3 f4+g+d5 | e4+g+c5:8"), (TUBA, "c3:6 e2:3 g | c3:8"),
        snare="...x.ox.oooox", timpani="x...........x", cymbal="............x"))
    record(sound, "JINGLE_FANFARE_2", phrase(
        Score(138, ticks=3), (TRUMPET, "d5:2 a4:1 d5:2 f#:1 e:2 b4:1 e5:2 g:1 | f#:1 g a b:2 c#6:1 d:6"),
        (HORN, "d4+f#+a:6 e+g+b | f#+a+d5:3 g4+a+e5 f#4+a+d5:6"), (TUBA, "d3:6 g2 | a:3 a d3:6"),
        snare="x.ox.ox.ox.ooooooox", cymbal="..................x"))
    record(sound, "JINGLE_RANK_UP", phrase(
        Score(126, ticks=3), (TRUMPET, "c5:1 f a c6:3 bb5:1 a g f:2 a:1 | bb:3 d6 c:1 bb5 a g:2 c6:1 | a5+f6:9"),
        (HORN, "f4+a+c5:6 d4+f+a | d+f+bb e+g+c5 | f4+a+c5:9"), (TUBA, "f2:6 d3 | bb2 c3 | f2:9"),
        snare="ooox..ooox.. x..x..oooooo x", timpani="x........... x.....x..x.. x",
        cymbal="...o........ ............ x"))


@artwork("sound")
def park_day(sound):
    record(sound, "JINGLE_OPEN", phrase(
        Score(152), (BELL, "a5:1 c6 f:2 g:1 e c:2 | d:1 e f:4"), (FLUTE, "f4+a:4 g+c5 | g4+bb:2 a+c5:4"),
        (BASS, "f2:4 c3 | c:2 f2:4"), shaker="xoxoxoxoxox"))
    record(sound, "JINGLE_CLOSE", phrase(
        Score(116), (BELL, "c6:2 a5:1 f d:2 e | f:4"), (STRINGS, "f4+a+c5:4 f4+bb:2 g+bb | f+a:4"),
        (BASS, "f2:4 bb:2 c3 | f2:4")), gain=-2)
    record(sound, "JINGLE_SAD", phrase(
        Score(108), (CLARINET, "eb5:1 d c:2 ab4:1 g f#:2 | g:4"), (STRINGS, "c4+eb+g:4 c+eb | b3+d4:4"),
        (TUBA, "c3:4 ab2 | g")), gain=-2)


@artwork("sound")
def carnivals(sound):
    record(sound, "JINGLE_BRASIL", carnival("G | D7", "d5:2 g:1 b:2 g b:1 | a:2 c6:1 a5:2 f# d:1", TRUMPET, "g5", "g4+b+d5"))
    record(sound, "JINGLE_TOUR_BRASIL", carnival(
        "A | D | E7", "e5:1 a:2 c#6 a5 e:1 | f#:1 a:2 d6 a5 f#:1 | g#:2 b:1 e6:2 d b5:1", STEEL_DRUM, "a5", "a4+c#5+e"))
