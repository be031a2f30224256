import io
import shutil
from pathlib import Path

from PIL import Image

from support import CHIP_LIST, FIRST_ART_ROW, ProjectTest

KIT = Path(__file__).resolve().parents[3] / "content" / "art" / "kit"


def pixel(png, at=(0, 0)):
    return Image.open(io.BytesIO(png)).getpixel(at)


class BuildTest(ProjectTest):
    def test_variants_fall_back_and_the_undrawn_is_magenta(self):
        self.write_art('chip.picture("LAWN", solid(10), night=solid(20))')
        self.assertEqual(self.build().undrawn, ["chip picture 2 OBJ_2_2_POND", "chip sheet 1 FLAT"])
        day, night, winter = (self.listed(f"{pack}.dat") for pack in ("chip", "chip_night", "chip_winter"))
        self.assertEqual([pixel(pack[0][0])[0] for pack in (day, night, winter)], [10, 20, 10])
        self.assertEqual(pixel(day[2][0], (5, 3)), (255, 0, 255, 255))
        self.assertEqual(pixel(night[2][0], (5, 3)), (0, 0, 0, 0))
        self.assertEqual(day[2][1][1:], ["a1"])
        self.assertEqual(self.listed("chip_night.dat", "seb.inf"), self.listed("chip.dat", "seb.inf"))

    def test_a_pack_shown_smaller_than_stored_tells_the_game_its_screen_size(self):
        self.write("art/packs/chip.toml", CHIP_LIST.replace("[pictures]", "shown_as = [2, 1]\n[pictures]"))
        self.write_art('chip.picture("LAWN", solid(10, 6, 3))')
        self.build()
        lawn, pond = (self.listed("chip.dat")[index][1] for index in (0, 2))
        self.assertEqual(Image.open(io.BytesIO(self.listed("chip.dat")[0][0])).size, (6, 3))
        self.assertEqual(lawn[-1], "2x1")
        self.assertEqual(pond[1:], ["a1", "2x1"])

    def test_atlas_hint_points_at_the_picture(self):
        self.write_art('chip.picture("LAWN", solid(10))')
        self.build()
        folder = self.out / "Data" / "image_atlas"
        regions = {line.split(",")[0]: line.split(",")[1:] for line in (folder / "ImageAtlas0.txt").read_text().split()[2:]}
        x, y, *rest = map(int, regions[self.listed("chip.dat")[0][1][0]])
        self.assertEqual(rest, [4, 2, 0])
        self.assertEqual(pixel((folder / "ImageAtlas0.png").read_bytes(), (x + 3, y + 1)), (10, 10, 10, 255))
        self.assertEqual((folder / "ImageAtlas13.txt").read_text(), "0\n0")

    def test_each_season_draws_from_pages_of_its_own(self):
        self.write("art/packs/chip.toml", CHIP_LIST.replace("winter = 36", "spring = 33, summer = 34, autumn = 35, winter = 36"))
        self.write_art('chip.picture("LAWN", solid(10), ' + ", ".join(
            f"{season}=solid({value})" for value, season in enumerate(("spring", "summer", "autumn", "winter"), 1)) + ")")
        self.build()
        hints = [(self.out / "Data" / "image_atlas" / f"ImageAtlas{page}.txt").read_text() for page in range(14)]

        def pages_of(pack):
            file = self.listed(f"{pack}.dat")[0][1][0]
            return [page for page, hint in enumerate(hints) if file in hint]

        base, spring, summer, autumn, winter = (pages_of(pack) for pack in
                                                ("chip", "chip_spring", "chip_summer", "chip_autumn", "chip_winter"))
        self.assertEqual([len(pages) for pages in (base, spring, summer, autumn, winter)], [1] * 5)
        self.assertEqual(len({base[0], spring[0], autumn[0], winter[0]}), 4)
        self.assertNotIn(summer[0], (base[0], autumn[0], winter[0]))

    def test_an_english_picture_lies_in_its_folder_and_in_no_atlas(self):
        self.write_art('chip.picture("LAWN", solid(10), english=solid(30))')
        self.build()
        japanese, (file, *_) = self.listed("chip.dat")[0]
        self.assertEqual(pixel(japanese)[0], 10)
        self.assertEqual(pixel(self.read_pack("chip.dat")[f"English.lproj/{file}"])[0], 30)
        self.assertNotIn(file, (self.out / "Data/image_atlas/ImageAtlas0.txt").read_text())

    def test_ids(self):
        self.build(only=["ids"])
        header = (self.out / "generated/R/Chip.h").read_text()
        for text in ("Chip : Package<3>", "IMG_OBJ_2_2_POND{kPack, 2};", "IMG_MAX_COUNT = 3;", " ImgObj22Pond()", " Flat()"):
            self.assertIn(text, header)
        night = (self.out / "generated/R/ChipNight.h").read_text()
        self.assertIn("SEB_FLAT{kPack, 1};", night)
        self.assertNotIn("IMG_", night)

    def test_text_tables(self):
        self.write("text/a.toml", '[text]\n"一\\n<0> " = "One\\n<0>"\n[softkey]\n"戻る" = "Back"')
        self.write("text/b.toml", '[text]\n"ﾆ" = "Two"\n"一\\n<0> " = "One\\n<0>"')
        self.build(only=["xls"])
        entries = self.read_pack("xls.dat")
        self.assertEqual(entries["English.lproj/text.txt"].decode(), "一\\n<0> \tOne\\n<0>\nﾆ\tTwo")
        self.assertEqual(entries["English.lproj/softkey.txt"].decode(), "戻る\tBack")
        # One record a row, through both tables, where the row's translation stands; its base text as the row has it.
        data = self.out / "Data"
        self.assertEqual((data / "language_pack_template_en.txt").read_text(),
                         "1,softkey,0-1,Back\n2,text,0-1,One\\n<0>\n3,text,1-1,Two")
        self.assertEqual((data / "language_pack_template_ja.txt").read_text(),
                         "1,softkey,0-1,戻る\n2,text,0-1,一\\n<0> \n3,text,1-1,ﾆ")
        self.assertEqual((data / "language_pack_format.txt").read_text(), "softkey,10,9\ntext,10,9")

    def test_only_an_edit_changes_the_output(self):
        def stamps():
            return {path: path.stat().st_mtime_ns for path in self.out.rglob("*.*")}

        self.write("art/kit/tones.py", "from .base import GREY")
        self.write("art/kit/base.py", "GREY = 10")
        self.write_art('from art.kit import tones\nchip.picture("LAWN", solid(tones.GREY))')
        self.build()
        before = stamps()
        shutil.rmtree(self.root / "build")
        self.build()
        self.assertEqual(stamps(), before)
        self.write("art/kit/base.py", "GREY = 11")
        self.build()
        self.assertEqual(pixel(self.listed("chip.dat")[0][0])[0], 11)

    def test_a_composed_picture_follows_the_pack_that_it_reads(self):
        self.write("art/packs/photo.toml", '[pictures]\n0 = "VIEW"\n')
        self.write("art/view.py", 'from builder.art import artwork\n@artwork("photo", reads=("chip",))\n'
                                  'def view(photo, stock): photo.picture("VIEW", stock.picture("chip", "LAWN"))')
        for grey in (10, 11):
            self.write_art(f'chip.picture("LAWN", solid({grey}))')
            self.build(only=["photo"])
            self.assertEqual(pixel(self.listed("photo.dat")[0][0])[0], grey)

    def test_a_broken_module_spares_other_packs(self):
        self.write_art('chip.picture("LAWN", solid(10))')
        self.write("art/fences.py", '@artwork("wall")\ndef broken(:')
        self.build(only=["chip"])
        self.assertIn("fences.py:2", self.failure())
        self.assertEqual(len(self.build(keep_going=True).errors), 1)


class BadSourceTest(ProjectTest):
    def test_bad_art_names_its_row(self):
        cases = {
            'chip.picture("LAWN", solid(1))': "also made at",
            'chip.picture("MOAT", solid(1))': "lists no picture MOAT",
            'chip.picture(2, solid(1))': "the game needs (6, 4)",
            'chip.picture(2, solid(1, 6, 4), winter=solid(1))': "not the size",
            'chip.picture(2, solid(1, 6, 4), autumn=solid(1, 6, 4))': "no autumn pack",
            'chip.sheet("FLAT", [Cut("LAWN", 1, 0, 4, 2)])': "outside LAWN",
            'chip.sheet("FLAT", [Cut("MOAT", 0, 0, 1, 1)])': "unlisted picture",
            'chip.sheet("FLAT", [Cut("LAWN", 0, 0, 1, 1, x=0.5)])': "whole 16-bit numbers",
            'chip.sheet("FLAT", [[None] * 3, {0: None, 1: None}])': "layer 1 needs keys",
        }
        for line, complaint in cases.items():
            with self.subTest(line):
                self.write_art(f'chip.picture("LAWN", solid(1))\n{line}')
                message = self.failure()
                self.assertIn(f"lawn.py:{FIRST_ART_ROW + 1}: ", message)
                self.assertIn(complaint, message)
        self.assertFalse(self.out.exists())

    def test_an_unknown_colour_names_the_row_that_wrote_it(self):
        for module in ("palette.py", "pixels.py"):
            self.write(f"art/kit/{module}", (KIT / module).read_text())
        self.write("art/tiles.py", 'from art.kit.pixels import grid\ndef tile(ink): return grid("xxxx xxxx", {"x": ink})')
        cases = {
            'tile("rde.light")': "'rde.light'",
            'tile("red.lihgt")': "'red.lihgt'",
            'tile("#12zz56")': "'#12zz56'",
            'recolour(tile("red"), red="bleu")': "'bleu'",
        }
        for line, name in cases.items():
            with self.subTest(line):
                self.write_art(f'from art.kit.pixels import recolour\nfrom art.tiles import tile\nchip.picture("LAWN", {line})')
                message = self.failure()
                self.assertIn(f"lawn.py:{FIRST_ART_ROW + 2}: unknown colour {name}", message)
                self.assertNotIn("palette.py", message)

    def test_bad_toml_names_its_row(self):
        self.write("text/a.toml", '[text]\n"一" = "One"')
        cases = [
            ("text/b.toml", '[text]\n"二" = "Two"\n"一" = "Uno"', "b.toml:3: '一' is already 'One'"),
            ("text/b.toml", '[text]\n\n"二\\n" = ""', "b.toml:3: '二\n' has no English"),
            ("text/b.toml", '[text]\n"<0>円" = "<1> yen"', "b.toml:2: the English uses the placeholder <1>"),
            ("text/b.toml", '[text]\n"二|三" = "Two|three"', "b.toml:2: the game drops '|'"),
            ("text/b.toml", "\n[txet]", "b.toml:2: unknown key"),
            ("text/b.toml", "[text]\n二\n", "b.toml:2: "),
            ("art/packs/chip.toml", CHIP_LIST + '2 = "FLAT"', "chip.toml:9: FLAT is listed twice"),
        ]
        for name, text, complaint in cases:
            with self.subTest(complaint):
                self.write(name, text)
                self.assertIn(complaint, self.failure())
