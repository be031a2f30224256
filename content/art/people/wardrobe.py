"""Hair, hats, clothes and what else is worn, as (top row, grid).

h is hair, s skin, t the top, a its accent, b the trousers or skirt, c the hat and d its trim.
"""

HEAD = (-19, """..ssssssss.. .ssssssssss. ssssssssssss ssssssssssss ssssssssssss ssssssssssss ssssssssssss ssssssssssss
                .ssssssssss. ..ssssssss..""")

_CROWN = "....hhhhhh.... ..hhhhhhhhhh.. .hhhhhhhhhhhh. "
_FRINGE = _CROWN + "hhhhhhhhhhhhhh hhhhhhhhhhhhhh hhhHHHhHHHHHhh hhH..........h hhH..........h"
_PARTED = _CROWN + "hhhhhhhhHhhhhh hhhhhhHH.HHhhh hhhhHH.....Hhh hhH..........h hH............"
_SHORT = _CROWN + ".hhhhhhhhhhhh. .hhhHhhHHhhHh. .hhH.HH..HH... .hH........... .H............"

# What lies on the head, and what hangs behind it.
HAIR = {
    "short": ((-21, _SHORT), None),
    "crop": ((-20, "...hhhhhhhh... ..hhhhhhhhhh.. .hhhHHHHHHHHh. .hH........... .H............"), None),
    "side": ((-21, _CROWN + ".hhhHhhhhhhhhh .hhH.HHhhhhhH. .hH....HHHH... .hH........... .H............"), None),
    "spiky": ((-23, """....h...h..... .h..hh.hh..h.. .hhhhhhhhhhh.. ..hhhhhhhhhhhh hhhhhhhhhhhhh. .hhhHhhhHhhHh.
                       .hhH.Hh..H.... .hH........... .H............"""), None),
    "quiff": ((-23, """.......hhhhh.. ....hhhhhhhhhh ..hhhhhhhhhhhh .hhhhhhHHHHHh. .hhhHHH....... .hhH..........
                       .hH........... .hH........... .H............"""), None),
    "mohawk": ((-24, "..h.h. .hhhh. .hhhhh .hhhh. .hhhh. .Hhhh. ..HH.."), None),
    "bald": ((-17, "hh............ hhH..........h hhH........... .H............"), None),
    "curly": ((-23, """.....hh.hhh..... ...hhhhhhhhhh... ..hhhHhhhhHhhh.. .hhhhhhhHhhhhhh. hhHhhhhhhhhhhHhh hhhhHhhHhhHhhhhh
                       .hhhH.HH.HH.HHh. hhHH..........hh .hhH..........h. ..H............."""), None),
    "bowl": ((-21, _FRINGE), None),
    "bob": ((-21, _FRINGE), (-14, "hhhhhhhhhhhhhh hhhhhhhhhhhhhh hhhhhhhhhhhhhh hhhhhhhhhhhhhh .HHHHHHHHHHHH.")),
    "long": ((-21, _PARTED), (-14, "hhhhhhhhhhhhhh " * 5 + "hhhHhhhhhhHhhh hhhHhhHhhhHhhh .HH.HHHHHH.HH.")),
    "wavy": ((-21, _PARTED), (-15, """.hhhhhhhhhhhhhh. hhhhhhhhhhhhhhhh hHhhhhhhhhhhhhHh .hhhhhhhhhhhhhh. hhhhHhhhhhhHhhhh
                                      hHhhhhhHhhhhhhHh .hhHhhhhhhHhhhh. ..HH.HHHHHH.HH..""")),
    "pony": ((-21, _PARTED), (-21, """..hha............... .hhha............... hhhh................ hhh.................
                                      hhH................. hhH................. .hH................. .H..................""")),
    "tails": ((-21, _FRINGE), (-22, """.hh..............hh. hhhaa..........aahhh hhHaa..........aaHhh hh................hh
                                       hH................Hh hH................Hh H..................H""")),
    "braids": ((-21, _PARTED), (-14, """.hh..........hh. hhH..........Hhh hH............Hh hhH..........Hhh hH............Hh
                                        aa............aa hh............hh""")),
    "bun": ((-24, ".....hhhh..... ....hhhhhh.... .....aaaa..... " + _PARTED), None),
    "buns": ((-23, ".hhh......hhh. hhhhh....hhhhh " + _FRINGE), None),
}

_DOME = "....cccccc.... ..cccccccccc.. .cccccccccccc. "
HATS = {
    "cap": (-22, ".....cccccc....... ...cccccccdcc..... ...cccccccddccc... ..cccccccccccccc.. ..CCCCCCCCdddddddd"),
    "peaked": (-23, "...cccccccccc... .cccccccccccccc. .ccccccccyycccc. ..ddddddddyddd.. ..CCCCCCkkkkkkkk"),
    "beanie": (-24, "......dd...... .....dddd..... " + _DOME + "cccccccccccccc dDdDdDdDdDdDdD"),
    "beret": (-23, "......c......... ...cccccccc..... .cccccccccccc... cccccccccccccc.. .CCCCCCCCCCCCCC."),
    "straw": (-23, """......cccccc...... .....cccccccc..... ....cccccccccc.... ....dddddddddd.... cccccccccccccccccc
                      .CCCCCCCCCCCCCCCC."""),
    "bucket": (-22, "....cccccccc.... ...cccccccccc... ...dddddddddd... .cccccccccccccc. CCCCCCCCCCCCCCCC"),
    "trilby": (-23, "....ccc..ccc.... ...ccccCCcccc... ...cccccccccc... ...dddddddddd... cccccccccccccccc .CC..........CC."),
    "top": (-27, "...cccccccc... " * 5 + "...dddddddd... ...dddddddd... cccccccccccccc .CCCCCCCCCCCC."),
    "cowboy": (-24, """......cc..cc...... .....cccCCccc..... .....cccccccc..... c...cccccccccc...c cc..dddddddddd..cc
                       .cccccccccccccccc. ..CCCCCCCCCCCCCC.."""),
    "helmet": (-22, ".....ccddcc..... ...ccccddcccc... ..cccccddccccc.. ..cccccddccccc.. CCCCCCCCCCCCCCCC"),
    "chef": (-26, "..ccc.cc.ccc.. .cccccccccccc. cccccccccccccc .ccCccCccCccc. ..cCccCccCcc.. ..cccccccccc.. .dddddddddddd."),
    "band": (-18, "d............. .ddddddddddddd dd............"),
    "scarf": (-21, ".....cccccc..... ...cccdcccdcc... ..ccccccdcccccc. ccCCCCCCCCCCCCC. .cc............. cc.............."),
    "bow": (-24, "cc...cc..... ccc.ccc..... cccdccc..... cc...cc....."),
    "flower": (-22, ".cc........... cddc.......... cddc.......... .cc..........."),
    "crown": (-25, "y...yy...y yydyyyydyy yyyyyyyyyy ydyyddyydy YYYYYYYYYY"),
    "tiara": (-23, "...cc... c.cddc.c cccccccc"),
    "phones": (-22, """.....cccccc..... ...cc......cc... ..c..........c.. .c............c. .c............c. dd............dd
                       ddd...........dd ddd...........dd .dd............."""),
    "witch": (-28, """......ccc......... .......cccc....... ........ccc....... .......ccccc...... ......cccccc......
                      .....cccccccc..... .....ddddyydd..... ..cccccccccccccc.. cccccccccccccccccc .CCCC........CCCC."""),
    "shako": (-28, """......dd.. .....ddd.. .....dd... .cccccccc. .cccccccc. .ccccyycc. .ccccyycc. .yyyyyyyy. CCCCCkkkkk"""),
    "plumes": (-28, """......cc...... ..dd.cccc.dd.. .dddd.cc.dddd. ..ddd.cc.ddd.. cc.dd.cc.dd.cc ccc.ddccdd.ccc .cccyyyyyyccc.
                       ...yyyrryyy..."""),
    "jester": (-25, """..ccc........ddd.. .ccccc......ddddd. cc.cccc....dddd.dd y..ccccc..ddddd..y ...ccccccdddddd...
                       ...ccccccdddddd... ..yyyyyyyyyyyyyy.."""),
    "turban": (-24, ".......dd..... ...ccccddcc... .ccccCcccCccc. cccccCyyCccccc cCCccCyyCccCCc cccCCccccCCccc .cccc....cccc."),
    "nurse": (-23, "..cccccccc.. .ccccddcccc. .ccccddcccc. CCCCCCCCCCCC"),
    "mortar": (-23, ".....cccccc..... cccccccccccccccc d.CCCCCCCCCCCC.. d..cccccccccc... ...CCCCCCCCCC..."),
    "antennae": (-26, "dd........dd dd........dd .c........c. ..c......c.. ..c......c.. ...cccccc..."),
    "party": (-28, "...yy... ...yy... ...cc... ..dddd.. ..cccc.. .dddddd. .cccccc. dddddddd"),
    "wreath": (-21, "..cc.gdd.gcc.. gccygddygccygd ddg.........dd"),
}

# From the shoulders to the hips, then any skirt; and what the sleeves are made of.
TOPS = {
    "tee": (".tttttt. tttttttt tttaattt tttaattt TTTTTTTT bbbbbbbb", "short"),
    "jumper": (".tTaaTt. tttttttt tttttttt tttttttt TTTTTTTT bbbbbbbb", "t"),
    "stripes": (".tttttt. aaaaaaaa tttttttt aaaaaaaa tttttttt bbbbbbbb", "t"),
    "check": (".tawwat. atatatat tatatata atatatat tatatata bbbbbbbb", "t"),
    "suit": (".twaawt. ttwaawtt tttaattt tttTtttt tttTtttt TTbbbbTT", "t"),
    "jacket": (".ttaatt. ttTaaTtt ttTaaTtt ttTaaTtt TTTaaTTT bbbbbbbb", "t"),
    "waistcoat": (".awrrwa. ttwwwwtt tttwwttt ttttyttt ttttyttt bbbbbbbb", "a"),
    "dungarees": (".bttttb. tbttttbt tbybbybt tbbbbbbt bbbBBbbb bbbbbbbb", "short"),
    "track": (".ttwwtt. aatwtaaa tttwtttt tttwtttt TTTTTTTT bbbbbbbb", "a"),
    "hiviz": (".ttaatt. twttttwt twttttwt wwwwwwww tttttttt bbbbbbbb", "t"),
    "uniform": ("yttaatty ttttyttt tttttttt ttttyttt kkkyykkk bbbbbbbb", "t"),
    "sash": (".aatttt. ttaatttt tttaaytt ttttaatt tttttaat bbbbbbbb", "t"),
    "apron": ("..tatttat. .ttaaaatt. .ttaaaatt. .aaaaaaaa. .baaAAaab. .baaaaaab. ...aaaa...", "short"),
    "coat": ("..taaaat.. .tttaattt. .ttttyttt. .tttttttt. .ttttyttt. ttttTttttt TTTTTTTTTT", "t"),
    "skirt": ("..tawwat.. .tttaattt. .tttttttt. .TTTTTTTT. .bbbbbbbb. bbBbbBbbBb bbBbbBbbBb", "t"),
    "dress": ("..tssstt.. .tttttttt. .tttttttt. ..aaaaaa.. .tttttttt. tttttttttt awawawawaw", "bare"),
    "spots": ("..twwwwt.. .ttatttat. .tttttttt. .atttattt. .ttttttta. ttattatttt TTTTTTTTTT", "short"),
    "gown": ("...tssstt... ..ttsystttt. ..tttttttt.. ...aaaaaa... ..tttaattt.. .tttaaaattt. ttttaaaatttt tTtTaaaaTtTt", "t"),
    "robe": ("..tatttat. .tttatatt. .ttttattt. .bbbbbbbb. .bbbbbbbb. .tttTtttt. .tttTtatt. .TTTTTTTT.", "t"),
    "tutu": ("...tssstt... ..tttttttt.. ...tttttt... ...tttttt... .aaaaaaaaaa. aAaAaAaAaAaA", "bare"),
    "royal": (".wwkwwwwkww. .wwwwyywwww. .tttwaawttt. .tttwaawttt. ttttwyywtttt ttttwaawtttt ttttwaawtttt wkwww..wwwkw", "t"),
    "plush": ("..tttttt.. .ttaaaatt. ttaaaaaatt ttaaaaaatt tttaaaattt .tttttttt.", "t"),
    "plush_scarf": (".cccccccc. .tCCCCcct. ttaaaacctt ttaaaaddtt tttaaaattt .tttttttt.", "t"),
}

# Tops whose back differs from their front in more than its buttons and trim: from the shoulders down.
BACKS = {
    "royal": (".kwwkwwkwwk. .ttttTTtttt. .ttTttttTtt. .ttTttttTtt. ttTtttttTttt ttTttttttTtt tTtttttttTtt wkwwwkwwkwww"),
}

# Seen from the front only; they move with the turn of the face.
ON_FACE = {
    "glasses": (-15, ".kkk..kkk. k*.*kk*.*k .w.w..w.w."),
    "shades": (-15, "########## .#n#..#n#. .###..###."),
    "moustache": (-12, ".hhhh. hH..Hh"),
    "beard": (-13, "h........h hhhhhhhhhh hhhh..hhhh .hhhhhhhh. ..hhhhhh.. ....HH...."),
    "freckles": (-12, "SS......SS"),
    "nose": (-13, "rr rr"),
    "mask": (-15, ".aaa..aaa. aa.aaaa.aa .a.a..a.a."),
}

# Carried on the body: from the front, and from behind.
CARRIED = {
    "rucksack": ((-9, ".dd............. ddd..d.......... dDd..d.......... ddd............."), (-9, ".dddd. dddddd dDyDDd dddddd .DDDD.")),
    "bag": ((-9, ".......d.... ......d..... .....d...... dddd........ dydd........ DDDD........"),
            (-9, ".......d.... ......d..... .....d...... dddd........ dddd........ DDDD........")),
    "camera": ((-8, ".ee... kkkkkk kkssk* kkSSkk"), None),
    "cane": ((-7, "..............dd. ...............d. ...............d. ...............d. ...............d. ...............d. ...............d."), None),
    "pearls": ((-9, "*....* .*..*. ..**.."), None),
    "muffler": ((-9, "dddddddd .dD..... .dd....."), (-9, "dddddddd")),
    "book": ((-8, "dddd...... dwwd...... dddd...... DDDD......"), None),
    "wings": ((-12, "ss..............ss s*s............s*s .sss..........sss. ..sss........sss.. .ss............ss."),
              (-11, "sss......sss s*sss..sss*s .ssssSSssss. ..sss..sss.. .ss......ss.")),
    "broom": ((-13, ".d................ " * 9 + "yyy............... yYyY.............. yYyY.............. y.yY.............."), None),
}
