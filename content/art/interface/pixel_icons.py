"""Icons drawn pixel by pixel, at the one size where a motif drawn small runs its parts together."""
from art.kit.pixels import grid

# A guest seen whole, with a face, arms and legs. The motif's bust alone, at 12 pixels, is hair over a face over a
# broad shirt, and reads as a padlock.
GUEST_12 = grid(
    """
    ...oooooo...
    ..ohhhhhho..
    ..ohssssho..
    ..osksskso..
    ...osssso...
    ..oorrrroo..
    .orrrrrrrro.
    .ororrrroro.
    .osorrrroso.
    ..oobbbboo..
    ...oboobo...
    ...oo..oo...
    """,
    {"o": "black.outline", "k": "black.outline", "h": "wood.shade", "s": "skin.base", "r": "red.base", "b": "wood.base"},
)
