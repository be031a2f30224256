"""The nine mascots, their second costumes, and the hooded suits in which visitors dress up as them.

h is the main colour, s the second, c and d those of what is worn. The eyes are added 5 to 7 rows above the chin.
"""
from dataclasses import replace

from .body import Costume, Look


def _costume(head, front):
    """`front` gives only the lowest rows."""
    rows = front.split()
    return Costume(head, " ".join(["." * len(rows[0])] * (len(head.split()) - len(rows)) + rows))


def _mascot(about, costume, top, **roles):
    fur = roles["h"]
    body = roles.get("t", fur)
    return Look(about, {"t": body, "b": body, "l": body, "a": roles["s"], "f": fur, "z": fur} | roles, top, costume=costume)


_SHEEP = _costume("""
    ......hh.hhh...... ....hhhhhhhhhh.... ...hhhhHhhhhhhh... .yyyhhhhhhhHhhyyy. yyYyyhhhhhhhhyyYyy yYyYyhhhhhhhhyYyYy
    yYYyyhhHhhhhhyyYYy .yyyhhhhhhhhhhyyy. ..hhhhhhhhhHhhhh.. .hhhhhHhhhhhhhhhh. ..hhhhhhhhhhhhhh.. ...hhhhhhhHhhhh...
    .....HH.HHH.H.....""", """
    ..ss.ss.s. .ssssssss. ssssssssss ssssssssss ssssssssss psssmmsssp .ssssssss. ..sSmmSs.. ...ssss...""")
_FLOWER = _costume("""
    ........hhhh........ ...hhh.hhhhhh.hhh... ..hhhhhHhhhhHhhhhh.. ..hhhhhHhhhhHhhhhh.. ...hhhhhHhhHhhhhh... .hhHHhhhhhhhhhhHHhh.
    hhhhhhhhhgghhhhhhhhh hhhhhhhhgggghhhhhhhh hhhhhhhhgggghhhhhhhh .hhHHhhhhgghhhhHHhh. ...hhhhhhgghhhhhh... ..hhhhhhhgghhhhhhh..
    ..hhhhHhhgghhHhhhh.. ...hhh.HHggHH.hhh...""", """
    ...ssssss... ..ssssssss.. .ssssssssss. ssssssssssss ssssssssssss ssssssssssss soossssssoos .ssssmmssss. ..ssssssss.. ...SSSSSS...""")
_CANDLE = _costume("""
    ........o..... .......oo..... ......ooyo.... .....ooyyo.... .....oy**o.... ......o*o..... .......k...... ..hhhhhhhhhh..
    .hhhhhhhhhhhh. .hhshhhhshhhh. .hssshhssshhs. .ssssshssssss. .ssssssssssss. .ssssssssssss. .ssssssssssss. .ssssssssssss.
    hssssssssssssh hhhSShhhSShhhh""", "pp......pp ...#.#.#.. ....#.#... ..........")
_WALRUS = _costume("""
    ........dd........ .......dddd....... ......cccccc...... ....cccccccccc.... ...cdcdcdcdcdcd... ...cccccccccccc...
    ..hhhhhhhhhhhhhh.. ..hhhhhhhhhhhhhh.. .hhhhhhhhhhhhhhhh. .hhhhhhhhhhhhhhhh. hhhhhhhhhhhhhhhhhh hhhhhhhhhhhhhhhhhh
    hhhhhhhhhhhhhhhhhh .hhhhhhhhhhhhhhhh. ...HHHHHHHHHHHH...""", "...s##s... .sss##sss. sSsSssSsSs ..w#..#w.. ..w....w..")
_CACTUS = _costume("""
    ........cc..cc...... .......cccCCccc..... ...c...dddddddd...c. ...cccccccccccccccc. .....CCCCCCCCCCCC... .hh..hhhhhhhhhh.....
    .hh..hHhhHhhHhh...p. *hh..hhhhhhhhhh..hh. .hh..hHhhHhhHhh..hh* .hhhhhhhhhhhhhh..hh. ..HHHhHhhHhhHhhhhhh. .....hhhhhhhhhhHHH..
    ....*hHhhHhhHhh..... ......hhhhhhhh......""", "..dddd.. .dd..dd. ...mm... ........")
_FENNEC = _costume("""
    hh................hh hhh..............hhh hhhh............hhhh hhhhh..........hhhhh hhhhhh........hhhhhh .hhhhhh......hhhhhh.
    .hhhhhh.cccc.hhhhhh. ..hhhhhccddcchhhhh.. ...hhhhhhhhhhhhhh... ....hhhhhhhhhhhh.... ...hhhhhhhhhhhhhh... ...hhhhhhhhhhhhhh...
    ..hhhhhhhhhhhhhhhh.. ...hhhhhhhhhhhhhh... .....hhhhhhhhhh..... .......HHHHHH.......""", """
    p...............p... pp.............pp... .pp...........ppp... .ppp.........ppp.... ..pp..........p..... ....................
    .................... .................... .................... ...ss..........ss... ...ssssss##ssssss... .....ssssssssss.....
    ......sssmmsss...... ....................""")
_PLANET = _costume("""
    ...............y...... ..............yyy..... ........hhhhhh.y...... ......hhhhhhhhhh...... .....sssssshhhhhh.....
    ....hhhhhhssssssss.cc. ....hhhhhhhhhhhhhhcccc ....hhhhhhhhhhhhhh..cc ....hhhhhhhhhhhhhh.cc. ..cchhhhhhhhhhhhhccc..
    .cc.hhhhhhhhhhhcccc... cc...hhhhhhhcccch..... cccccccccccccHHH...... .CCCCCCCHHHHHH........""", "p...mm.... .......... .......... ..........")
_DRAGON = _costume("""
    ...y........y..... ...yy..dd..yy..... ...yy.dddd.yy..... ....hhhhhhhhh..... .d.hhhhhhhhhhh.... ddhhhhhddhhhhhh...
    .dhhhhhhhhhhhhh... ..hhhhhddhhhhhhhh. ddhhhhhhhhhhhhhhhh .dhhhhhddhhhhhhhhh ..hhhhhhhhhhhhhhhh ...hhhhhhhhhhhhhh.
    .....HHHHHHHHHH...""", """
    .....hh......... .....hh......... ................ ......hh........ .............H.H ...pp.hh........ .....m*mmmm*mm..
    .....sssssssss.. ................""")
_CLOCK = _costume("""
    ..ccc...dd...ccc.. .ccccc..dd..ccccc. ccccc.hhhhhh.ccccc ccc.hhhhhhhhhh.ccc ...hhhhhhhhhhhh... ..hhhhhhhhhhhhhh..
    ..hhhhddhhddhhhh.. ..hhhhdDddDdhhhh.. ..hhhhddddddhhhh.. ..hhhhhhddhhhhhh.. ..hhhhhhddhhhhhh.. ...hhhhhhhhhhhh...
    ....hhhhhhhhhh.... ......HHHHHH......""", """
    ...ssssss... ..sssnnsss.. .ssssssssss. sssssnssssss sssssnssssss nssssnnnsssn sppsssssspps .ssssmmssss. ..ssssssss.. ....snns....
    ............""")

MAIN = [
    _mascot("Merrin, a woolly ram with golden horns (town)", _SHEEP, "plush_scarf", h="white", s="tan", a="white",
            c="red", d="gold", f="bark", z="tan"),
    _mascot("Posy, a pink blossom (flower garden)", _FLOWER, "dress", h="pink", s="gold", t="green", a="lime", z="lime", f="wood"),
    _mascot("Wick, a little candle ghost (haunted house)", _CANDLE, "coat", h="white", s="lilac", t="purple", a="orange", f="black"),
    _mascot("Tusker, a walrus in a bobble hat (snow)", _WALRUS, "plush_scarf", h="steel", s="cream", c="red", d="white"),
    _mascot("Sheriff Prickle, a cactus with a moustache (canyon)", _CACTUS, "waistcoat", h="green", s="green", t="wood", b="blue",
            l="blue", c="wood", d="bark", f="bark"),
    _mascot("Saffi, a fennec with enormous ears (desert)", _FENNEC, "plush_scarf", h="sand", s="white", c="teal", d="red"),
    _mascot("Orbo, a ringed planet (space)", _PLANET, "uniform", h="blue", s="sky", t="white", a="red", c="gold", f="red"),
    _mascot("Cinder, a young dragon (castle)", _DRAGON, "plush", h="red", s="cream", d="orange"),
    _mascot("Tock, a wind-up alarm clock (toyland)", _CLOCK, "dungarees", h="orange", s="cream", t="gold", b="teal", l="teal",
            c="gold", d="stone", z="white"),
]


def _second(main, about, top=None, **roles):
    look = MAIN[main]
    return replace(look, about=f"{about}; a second costume of MASCOT_{main:02}", roles=look.roles | roles, top=top or look.top)


def _coat(ramp, letters="htblfz"):
    return dict.fromkeys(letters, ramp)


SECOND = [
    _second(0, "Merrin with pink fleece", c="teal", **_coat("pink", "htbla")),
    _second(1, "Posy as a cornflower", h="blue", s="cream", t="teal"),
    _second(2, "Wick in pumpkin wax", h="gold", s="orange", t="black", a="lime"),
    _second(3, "Tusker in brown, with a green hat", c="green", **_coat("wood")),
    _second(4, "Prickle in a white hat and a poncho", "stripes", h="lime", z="lime", c="white", t="red", a="gold"),
    _second(5, "Saffi in midnight fur", c="gold", **_coat("lilac")),
    _second(6, "Orbo as a red planet", h="orange", s="red", c="teal", t="navy", z="orange"),
    _second(7, "Cinder in emerald scales", d="gold", **_coat("green")),
    _second(8, "Tock in pink enamel", h="pink", f="pink", t="white", b="purple", l="purple"),
    _second(8, "Tock in gold, dressed for dinner", "suit", h="gold", c="stone", a="red", **_coat("black", "tblf")),
]

DRESSED_UP = [replace(look, about=f"A visitor dressed up as {look.about.split(',')[0]}", hair="short",
                      roles=look.roles | {"z": "skin", "u": "skin", "j": "bark", "q": "red.light"}) for look in MAIN]
