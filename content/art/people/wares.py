"""What shops sell and performers throw: (what it is, grid), in the letters of canvas.COLOURS."""


def _swap(art, old, new):
    return art.translate(str.maketrans(old + old.upper(), new + new.upper()))


def _numbered(prefix, wares, first=0):
    return {f"{prefix}_{number:02}": ware for number, ware in enumerate(wares, first)}


_GLASS = "....r.. ...r... s**r**s .yyyyy. .y*yyy. .y*yyY. .yyyyY. ..YYY.."
_POPCORN = "..c.cc.. .cccyccc ccyccccy cccccycc rwrwrwrw rwrwrwrw .wrwrwr. .wrwrwr."
_BAG = "..hhhh.. .h....h. rrrrrrrr rrrrrrrr rrryyrrr rryyyyrr rrryyrrr RRRRRRRR"
_TEDDY = "dd....dd dddddddd .d#dd#d. .ddccdd. ..rrrr.. dddccddd .ddccdd. .dd..dd."
_DUCK = "...yyy.. ...y#yoo ...yyy.. y.yyyyy. yyyYYyyy .yyyyyy."
_ROBOT = "...rr... .eeeeee. .ebeebe. .eeEEee. r.bbbb.r eebyybee ..bbbb.. .EE..EE."
_PRESENT = ".yy..yy. ..yyyy.. bbbyybbb BBBYYBBB .bbyybb. .bbyybb. .bbyybb."
_ROCKET = "...r... ..rrr.. ..www.. ..wbw.. ..www.. .rwwwr. rr.o.rr"
_STAR = "....y.... ...yyy... yyyy*yyyy .yyyyyyy. ..yyyyy.. .yyy.yyy. .yY...Yy."
_HEART = ".rr...rr. r*rr.rrrr r*rrrrrrr rrrrrrrrr .rrrrrrr. ..rrrrr.. ...rrr... ....r...."
_ROUND = "..rrrr.. .r*rrrr. r*rrrrrr r*rrrrrr rrrrrrrr rrrrrrrR .rrrrrR. ..rrRR.. ...RR..."

FOOD = _numbered("ADD_FOOD", [
    ("Hamburger", "..oooo.. .ocoocoo oooooooo llgllgll rrrrrrrr hhyyyhhh oooooooo .OOOOOO."),
    ("Crepe", "..r.w.r. .wwrwwww awwwhwwa aaaaaaaa .aaAaaa. .pppppp. ..pwpp.. ...pp..."),
    ("Chips", "..y..y.. y.yy.y.y yyYyyYyy yYyyYyyY rryyyyrr rrrrrrrr .rrwwrr. .rrrrrr."),
    ("Pizza slice", "dddddddd oooooooo yyrryyyy .yrrygy. .ygyyry. ..yyry.. ..ryyy.. ...yy..."),
    ("Sandwich", "......cc ....cccc ..cccccc cccccccc lgllgllg prrpprrp yyyyyyyy CCCCCCCC"),
    ("Fried chicken", "...oooo. ..ooyooo ..oyooOo ..oooooo ..ooOoo. ..cooo.. ccc..... .cc....."),
    ("Pretzel", ".dd...dd. d..d.d..d w...d...d d..ddd..w dddd.dddd .dd...dd. ..dwddd.."),
    ("Corn on the cob", "...yy... ..yYyy.. ..yyYy.. ..yYyy.. g.yyYy.g ggyYyygg .ggyygg. ..gggg.."),
    ("Rice ball", "...ww... ..wwww.. ..wrrw.. .wwwwww. wwwwwwww wwkkkkww .wkkkkw."),
    ("Noodle bowl", "......dd ....dd.. .yyddgp. yYyyYypp rrrrrrrr rwrwwrwr .rrrrrr. ..RRRR.."),
    ("Taco", "..lrlg.. .rhlhhr. lhyyyyhl hyyyyyyh yyyYyyyy yYyyyyYy"),
    ("Kebab", "...d... ..hhh.. ..hhh.. ..ggg.. ..rrr.. ..hhh.. ..hhh.. ...d... ...d..."),
    ("Octopus dumplings", "......c. .hg.hhc. hhohgho. ooohooo. .ohhgoo. aoooooOa aaaaaaaa .AAAAAA."),
    ("Steamed bun", "...cc... ..cCCc.. .cCccCc. cccccccc cccccccc .cccccc. dddddddd dDdDdDdD"),
    ("Churro", "......oo .....oyo ....oyo. ...oyo.. ..bbo... .bwbb... bbbb.... .bb....."),
    ("Baked potato", "...yy... .dcyycd. ddccccdd dDdddddd ddddDddd ewewewew .eeeeee."),
    ("Meat pie", "..dddd.. .dohodo. dodohodd dDdDdDdD eeeeeeee .eEeEee."),
    ("Sushi", "..oooooo. oococooco ooookkooo .wwwkkww. .wwwkkww. ddddddddd .D.....D."),
    ("Grilled fish", "...s... ..s#s.. ..sbs.. .ssbbs. ..sbb.. ...b... ..bbb.. ...d... ...d..."),
    ("Croissant", "...ooo... .oOoyoOo. ooOoooOoo oOooooOOo oo.....oo .o.....o."),
    ("Salad", "..l.gl.. .lrllgl. glllyrlg lgrlllgl ssssssss .s*ssss. ..SSSS.."),
    ("Corn dog", "..oo.. .oroo. .ooyo. .oroo. .ooyo. .oroo. ..OO.. ..cc.. ..cc.."),
    ("Lunch box", "mmmmmmmm mwwwmoym mwrwmggm mwwwmmmm mwwwmphm mmmmmmmm"),
    ("Watermelon", "....r.... ...rrr... ..rr#rr.. .r#rrr#r. rrrr#rrrr wwwwwwwww .ggggggg."),
]) | _numbered("HOLDING_FOOD", [
    ("Ice cream", "...rr.. ..ppp.. .p*ppp. .ppppp. .ccccc. .dadad. ..dad.. ..ada.. ...d..."),
    ("Hot dog", ".ooooooo. rrrrrrrrr ryryryryr ooooooooo .OOOOOOO."),
]) | _numbered("PLATE_FOOD", [
    ("Curry and rice", "..www.... .wwwwddd. .wwwdodd. swwddddgs sssssssss .SSSSSSS."),
    ("Spaghetti", "....g.... ...rrr... ..yrhry.. .yYyyYyy. wyyYyyYyw wwwwwwwww .WWWWWWW."),
    ("Omelette with a flag", "....cbb.. ....cbb.. ..yycyy.. .yyrrryy. wyyyyrygw wwwwwwwww .WWWWWWW."),
]) | _numbered("ADD_SWEET", [
    ("Doughnut", "..pppp.. .pwppyp. ppp..ppp pb....wp ppp..ppp dppyppdd .dddddd."),
    ("Candyfloss", "..pppp.. .p*pppp. pppppipp ppippppp .pppppp. ..pPPp.. ...cc... ...cc..."),
    ("Shaved ice", "...bb... ..bbbb.. .bwbbwb. wwwbwwww wwwwwwww .rrrrrr. .rwrrwr. ..rrrr.."),
    ("Strawberry cake", "....rr.. ...wrrw. .wwwwwww wwwwwwww yyyyyyyy wrwwrwwr yyyyyyyy"),
    ("Lollipop", "..rrr.. .rwwwr. rwrrrwr rwrwwwr .rwrrr. ..rww.. ...c... ...c... ...c..."),
    ("Pancakes", "...yy... .ohhhho. oohoohoo cchccccc oooooooo cccccccc ssssssss"),
]) | _numbered("ADD_POPCORN", [
    ("Salted popcorn", _POPCORN), ("Caramel popcorn", _swap(_POPCORN, "cr", "ob")), ("Strawberry popcorn", _swap(_POPCORN, "cr", "pg")),
]) | {"HOLDING_DRINK_00": ("Lemonade", _GLASS)} | _numbered("ADD_DRINK", [
    ("Cola", "..hh.. ..ee.. ..hh.. .hhhh. .rrrr. .rwwr. .rrrr. .hhhh."),
    ("Orange juice", ".g...oo ..g.oyo s*g**oo .ooooo. .o*ooo. .o*ooO. .ooooO. ..OOO.."),
    ("Coffee", ".wwwww... whhdhhw.. whhhhhwww wwwwwww.w wwwwwwwww .wwwww... sssssssss .SSSSSSS."),
    ("Lime soda float", "..cr... .cccc.. slccccs .lllll. .l*lgl. ..lll.. ...s... ..sss.."),
    ("Strawberry shake", "....b.. ..wwb.. .wwwww. ppppppp .pwppp. .pwprp. .ppppp. ..PPP.."),
    ("Green tea", "..ww.. ..ss.. .llll. gggggg ggwwgg gggggg llllll .llll."),
])

SOUVENIRS = _numbered("HOLDING_GOODS", [
    ("Teddy bear", _TEDDY),
    ("Pinwheel", "..rr.... ...rr.y. ...rryyy .bbwwyy. bbbgg... .b.dgg.. ...d.... ...d...."),
    ("Pennant", "dbb..... dbbbbb.. dbyybbbb dbbbbb.. dbb..... d....... d....... d......."),
    ("Magic wand", "...y... ..yyy.. yyy*yyy .yyyyy. .yy.yy. ...p... ...p... ...p... ...p..."),
    ("Toy sword", "...w... ..wwe.. ..wwe.. ..wwe.. ..wwe.. yyyryyy ...h... ...y..."),
    ("Snow globe", "..ssss.. .s*ssws. sssggsss swggggss .swwwws. ..dddd.. .dddddd."),
    ("Mug", "tttttt.. tTTTTttt tttttt.t ttyytt.t ttyytttt tttttt.. .TTTT..."),
    ("T-shirt", ".ww..ww. wwwbbwww wwwwwwww w.yyyy.w ..bbbb.. ..wwww.. ..wwww.."),
    ("Tin of biscuits", ".nnnnnn. nnyyyynn nnyddynn .nnnnnn. yyyyyyyy NNNNNNNN .NNNNNN."),
    ("Bouquet", "..r.yy.. .rrgyyp. vvgrrgpp vvgrrgg. .cggggc. ..cccc.. ...rr... ..cccc.."),
    ("Rubber duck", _DUCK),
    ("Tin robot", _ROBOT),
    ("Toy rocket", _ROCKET),
    ("Pumpkin lantern", "...gg... .oooooo. oo#oo#oo oo#oo#oo oooooooo o#o##o#o .o####o. ..OOOO.."),
    ("Folding fan", "..rrwrr.. .rwrwrwr. rrwrwrwrr .rrdddrr. ...ddd... ....d.... ....y...."),
    ("Golden lamp", "....r.... ...yyy... y.yyyyyyy yyy*yyy.y .yyyyyyy. ...YY.... ..yyyy..."),
    ("Plush ram", "..wwww.. yywwwwyy yY#ff#Yy .wffffw. ..rrrr.. wwwwwwww .wwwwww. .hh..hh."),
    ("Parasol", "....y.... ..ppwpp.. .ppwwwpp. pppwwwppp p.p.d.p.p ....d.... ....d.... ...dd...."),
]) | {"GIFT_BAG": ("Red gift bag", _BAG), "GIFT_BAG_01": ("Blue gift bag", _swap(_BAG, "ry", "bw")),
      "GIFT_BAG_02": ("Wrapped present", _PRESENT)}

BALLOONS = _numbered("HOLDING_BALLOON", [
    *((f"{name} balloon", _swap(_ROUND, "r", letter)) for name, letter in
      (("Red", "r"), ("Blue", "b"), ("Yellow", "y"), ("Green", "g"), ("Purple", "v"))),
    ("Heart balloon", _swap(_HEART, "r", "p")),
    ("Star balloon", _STAR),
    ("Rabbit balloon", ".ww..ww. .wp..pw. .wp..pw. .wwwwww. wwwwwwww ww#ww#ww wpwwwwpw .wwwwww. ...WW..."),
]) | _numbered("HOLDING_BALLOON", [
    ("Flower balloon", "...ppp... .ppppppp. .ppyyypp. pppy*yppp pppyyyppp .ppppppp. .pp.g.pp. ....g...."),
    ("Fish balloon", "...bb.... ..oooo..o .owoowooo o#wooWoo. oowoowooo .oooo...o ...b....."),
    ("Ghost balloon", "..iiii.. .iiiiii. ii#ii#ii ii#ii#ii iiiiiiii iiirriii iiiiiiii i.iiii.i"),
    ("Snowman balloon", "..bbb.. .bbbbb. .w#w#w. .wwoww. .rrrrr. wwwwrww www#www .wwwww."),
    ("Moon balloon", "..yyyy.. .yyyy... yyyy..*. y#yy.... yyyyy... yyyyyy.y .yyyyyyy ..YYYY.."),
    ("Rainbow balloon", "..rrrr.. .r*rrrr. oooooooo yyyyyyyy gggggggg bbbbbbbb .bbbbbb. ..vvvv.. ...VV..."),
], first=18)

# The lowest row lies on the brow.
HATS = _numbered("HAT", [
    ("Park cap", "....rrrrrr...... ..rrrrrrryrr.... .rrrrrrryyyrr... .rrrrrrrrrrrrr.. .RRRRRRRwwwwwwww"),
    ("Rabbit ears", "..ww....ww.. .wwpw..wpww. .wwpw..wpww. .wwpw..wpww. ..wpw..wpw.. ..www..www.. ..pppppppp.. .pp......pp. p..........p"),
    ("Cat ears", ".o..........o. .oo........oo. .opo......opo. .oppoooooopppo ..ooo....ooo.. .oo........oo. .o..........o."),
    ("Straw hat", ".....aaaaaa..... ....aaaaaaaa.... ...aaaaaaaaaa... ...bbbbbbbbbb... aaaaaaaaaaaaaaaa .AAAAAAAAAAAAAA."),
    ("Witch's hat", """.....vvv........ ......vvvv...... .......vvv...... ......vvvvv..... .....vvvvvv..... ....vvvvvvvv....
                       ....oooyyooo.... vvvvvvvvvvvvvvvv .VVVVVVVVVVVVVV."""),
    ("Cowboy hat", ".....dd..dd..... ....dddDDddd.... d...dddddddd...d dd.hhhhyyhhhh.dd .dddddddddddddd. ..DDDDDDDDDDDD.."),
    ("Bobble hat", "......ww...... .....wwww..... ....bbbbbb.... ..bbbbbbbbbb.. .bwbwbwbwbwbb. .bbbbbbbbbbbb. wwwwwwwwwwwwww"),
    ("Flower crown", "...pp.yy.pp... .wwppgyygppww. gwwg......gwwg pp..........pp"),
    ("Alien feelers", "ll........ll ll........ll .e........e. ..e......e.. ..e......e.. ..tttttttt.. .tt......tt. t..........t"),
    ("Party hat", ".....pp..... .....pp..... .....tt..... ....yyyy.... ....tttt.... ...yyyyyy... ...tttttt... ..pppppppp.. ............"),
    ("A guest of honour's crown", "y....yy....y yy..yyyy..yy yyyryyyyryyy yyyyyyyyyyyy ybyyyrryyyby wwkwwwwwkwww ............"),
    ("A star over the head", _STAR + " ........." * 4),
    ("Pirate hat", ".....kkkkkk..... ...kkkkwwkkkk... k.kkkkwwwwkkkk.k kkkkkkkwwkkkkkkk kkkkkkwkkwkkkkkk .yyyyyyyyyyyyyy."),
    ("Top hat", "...kkkkkkkk... " * 5 + "...rrrrrrrr... kkkkkkkkkkkkkk .KKKKKKKKKKKK."),
    ("Ram's horns", "....wwwwwwww.... .yyywwwwwwwwyyy. yyYyywwwwwwyyYyy yYyYy......yYyYy .yyy........yyy."),
    ("Knight's helmet", "....rrrr...... ...rrrrrr..... ..rr..ee...... ...eeeeeeee... .eeee*eeeeeee. eeeeeeeeeeeeee EyEkEkEkEkEkEE"),
    ("Turban", ".......rr..... ...wwwwrrww... .wwwwWwwwWwww. wwwwwWttWwwwww wWWwwWttWwwWWw .wwWWwwwwWWww."),
    ("A reviewer's speech bubble", ".sssssssss. sssssysssss sssyyyyysss ssssyyyssss .sssysysss. ....ss..... ....s......" + " ..........." * 4),
    ("Frog hat", "..ggg....ggg.. .gw#wg..gw#wg. .gggggggggggg. gggggggggggggg gpggGGGGGGggpg gggggggggggggg"),
    ("Antlers", "d.d........d.d ddd.d....d.ddd .dddd....dddd. ...dd....dd... ...dd....dd... ..rrrrrrrrrr.. .rr........rr. .r..........r."),
    ("Pumpkin hat", "......gg...... ...ooogoooo... .ooOooooooOoo. ooOo#oooo#oOoo ooOooooooooOoo ooOoo####ooOoo .OOOOOOOOOOOO."),
    ("Great ribbon", "rrr......rrr rwrrr..rrrwr rrrrRyyRrrrr rrwrryyrrwrr rrr......rrr ............ ............"),
])

_CAMERA = ".rr.kk... eeeeeeeee kkkeeekwk kkesbbekk kkebbbekk kkkeeekkk"
ICONS = _numbered("SPITEM_ICON", [
    ("Thrift manual", "Ggggggg. Ggyyygg. Gyy*yyg. Gyyyyyg. Ggyyygg. Ggggggg. Gwwwwww. .GGGGGG."),
    ("Extra shelf", "ddddddddd dHrHHbHyd dHrgHbHyd ddddddddd dHHpHtHHd dHopHtvHd ddddddddd d.......d"),
    ("Painted sign", "ddddddddd dccrcrccd dcrrrrrcd dccrrrccd dcccrcccd ddddddddd ..h...h.. ..h...h.."),
    ("Stock crate", ".rr.yy.g. ddddddddd dDaaaaaDd daDaaaDad daaDDDaad daDaaaDad dDaaaaaDd ddddddddd"),
]) | {f"CAMERA_{number:02}_ICON": ware for number, ware in enumerate([
    ("Throwaway camera", ".k....... ggggggggg yyykkkywy yyykskyyy yyykkkyyy ggggggggg"),
    ("Camera phone", ".kkkkk. .ksssk. .ksysk. .ksssk. .kgsgk. .kgggk. .kkwkk."),
    ("Instant camera", ".wwwwwww. .wrwkkwy. .wwksbkw. .wwwkkww. kkkkkkkkk ..wsssw.. ..wgggw.. ..wwwww.."),
    ("Reflex camera", _CAMERA),
    ("Golden camera", _swap(_CAMERA, "ke", "yc")),
])}

SCATTER = dict(zip([f"SCATTER_{number:02}" for number in range(16) if number != 5], [
    ("Blossom (spring)", "..pp.. pppppp ppyypp .pppp. pp..pp"),
    ("Splash (summer)", "..b.. ..b.. .bbb. b*bbb bbbbb .bbb."),
    ("Leaf (autumn)", "..o.. o.o.o ooroo .oro. ..h.."),
    ("Snowflake (winter)", "...s... .s.w.s. ..www.. sww*wws ..www.. .s.w.s. ...s..."),
    ("Heart", ".r.r. r*rrr rrrrr .rrr. ..r.."),
    ("Star", "...y... ..yyy.. yyy*yyy .yyyyy. .yy.yy."),
    ("Music note", "..vvvv ..v..v ..v..v vvv.vv vv..vv"),
    ("Wrapped sweet", "t..rw..t ttrwrrtt ttwrrwtt t..rw..t"),
    ("Clover", "gg.gg gglgg .lll. gglgg gg.gg"),
    ("Little ghost", ".www. w#w#w wwwww wwwww w.w.w"),
    ("Gold coin", ".yyy. y*yyy y*Yyy yyyyy .yyy."),
    ("Gem", ".ttt. t*ttt ttttT .ttT. ..T.."),
    ("Bubble", ".sss. s*sis s*sis ssiis .sss."),
    ("Flame", "..r.. .rr.. .ror. royor .oyo."),
    ("Toy brick", ".b..b. bbbbbb bbbbbb BBBBBB"),
]))

LITTER = "..w..... .wwe.r.. wwewwr.. .wewrwr. ..e.rrr."
PRIZES = [_TEDDY, _DUCK, _ROBOT, _PRESENT, _ROCKET, _swap(_TEDDY, "dr", "pb"), FOOD["ADD_DRINK_00"][1],
          SOUVENIRS["HOLDING_GOODS_05"][1]]
