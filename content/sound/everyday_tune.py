"""The park's everyday music, the longest tune, in a module of its own so that the others rebuild without it."""

from builder.art import artwork
from builder.sound import Score, record
from builder.sound.instruments import CLARINET, FLUTE, MARIMBA, PIANO

from . import styles
from .arranging import SPARKLE, Strain, Voice, arrange


@artwork("sound")
def a_day_on_the_hill(sound):
    """The park's everyday music. It plays for hours, so it is the longest and the gentlest."""
    opening = "a4:1 c5 f:2 a:3 g:1 | e:2 c a4:4 | bb4:1 d5 f:2 bb:3 a:1 | g:2 e c:4 | a4:1 c5 f:2 a c6 | a5:3 f:1 d:2 f |"
    question = Strain("F | Am | Bb | C7 | F | Dm | G7 | C7", opening + "g:1 a g:2 f d | e:2 g c r")
    answer = Strain("F | Am | Bb | C7 | F | Dm | Gm C7 | F", opening + "g:1 a bb:2 e g | f:6 r:2")
    bridge = Strain("Bb | C | Am | Dm | Gm | C7 | G7 | C7", """
        d5:3 f:1 bb:2 a | g:3 e:1 c:4 | c:3 e:1 a:2 g | f:3 e:1 d:4 |
        bb4:1 d5 g:2 f:1 g a:2 | bb:2 a g e | d:1 e f:2 d b4 | c5:4 r:1 c bb4 g""")
    shade = Strain("Dm | Bb | F | C | Dm | Bb | Gm7 | C7", """
        r:1 a4 d5 e f:2 d | r:1 bb4 d5 f g:2 f | a:3 g:1 f:2 c | e:1 f g:6 |
        r:1 a4 d5 e f:2 a | bb:3 a:1 f:2 d | g:2 f:1 d bb4:2 d5 | c:6 r:2""")
    flute, clarinet, marimba = Voice(FLUTE, 0.75), Voice(CLARINET, 0.65), Voice(MARIMBA, 1.2)
    record(sound, "BGM_TITLE", arrange(
        Score(tempo=112, swing=0.25), styles.stroll,
        (question, flute), (answer, flute), (bridge, clarinet), (answer, marimba), (shade, Voice(PIANO)),
        (bridge, marimba), (answer, flute, SPARKLE)), gain=-1)
