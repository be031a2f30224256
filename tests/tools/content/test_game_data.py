"""The table, script and site compilers, run on a copy of the real source with rows added or broken."""

import re
import shutil
import struct

from support import ProjectTest

from builder.pipeline import Project

CONTENT = Project().content
EXTRA = "tables/{}/zz_test.toml"


class GameDataTest(ProjectTest):
    def setUp(self):
        super().setUp()
        for folder in ("art/packs", "tables", "events", "map"):
            shutil.copytree(CONTENT / folder, self.root / "content" / folder, dirs_exist_ok=True)

    def tables(self):
        self.build(only=["xls"])
        return {name: [line.split("\t") for line in data.decode().split("\n")]
                for name, data in self.read_pack("xls.dat").items()}

    def edit(self, name, old, new):
        text = (self.root / "content" / name).read_text(encoding="utf-8")
        self.assertIn(old, text)
        self.write(name, text.replace(old, new, 1))

    def ids(self):
        """Every row's id, by table and row, as the C++ code and the record name them."""
        self.build(only=["xls"])
        ids, table = {}, None
        for line in (self.out / "generated/Rows.h").read_text().splitlines():
            if found := re.fullmatch(r"namespace (\w+) \{", line):
                table = ids.setdefault(found[1], {})
            elif found := re.fullmatch(r"inline constexpr int k(\w+) = (\d+);", line):
                table[found[1]] = int(found[2])
        return ids

    def test_the_record_of_ids_holds_every_row_of_the_tables(self):
        self.build(only=["xls"])
        self.assertEqual((self.root / "content/tables/ids.txt").read_bytes(), (CONTENT / "tables/ids.txt").read_bytes())

    # A park saved before rows were inserted or removed finds the same rows at its ids afterwards.
    def test_a_row_keeps_its_id_when_others_come_before_it_or_go(self):
        before, tables_before = self.ids(), self.tables()
        self.edit("tables/tips.toml", "lay_a_path = ", 'aa_first = { text = ["First", "最初"] }\nlay_a_path = ')
        self.edit("tables/balloon/situations.toml", "no_way_2 = ", "zz_gone = ")
        self.write(EXTRA.format("balloon"), 'aa_new = { text = ["New", "新"] }')
        after, tables_after = self.ids(), self.tables()

        gone = before["Balloon"].pop("NoWay_2")
        for table, rows in before.items():
            self.assertEqual({row: after[table][row] for row in rows}, rows, table)
        self.assertNotIn(after["Tips"]["AaFirst"], before["Tips"].values())
        self.assertNotIn(after["Balloon"]["AaNew"], [gone, *before["Balloon"].values()])
        self.assertNotIn(after["Balloon"]["ZzGone"], [gone, *before["Balloon"].values()])
        for table, ids in (("English.lproj/Tips.txt", before["Tips"]), ("English.lproj/Balloon.txt", before["Balloon"])):
            rows = [tables_before[table][number] for number in ids.values()]
            self.assertEqual([tables_after[table][number] for number in ids.values()], rows, table)
        self.assertEqual(tables_after["English.lproj/Balloon.txt"][gone][1], "")
        record = (self.root / "content/tables/ids.txt").read_text(encoding="utf-8")
        self.assertIn(f"balloon\t{gone}\tno_way_2\n", record)
        self.assertIn(f"tips\t{after['Tips']['AaFirst']}\taa_first\n", record)

    def test_ids_that_saves_may_hold_are_never_given_to_another_row(self):
        first_tip = "tips\t0\tlay_a_path"
        cases = [
            ("tables/tips.toml", "lay_a_path = { ", "lay_a_path = { id = 40, ", "saves know this row as 0"),
            ("tables/tips.toml", "lay_a_path = { ", "zz_path = { id = 0, ", "id 0 is lay_a_path's, which saves may"),
            ("tables/tips.toml", "last_year = ", "zz_last_year = ",
             "there is no row 36 (it was last_year's, which saves may hold)"),
            ("tables/ids.txt", first_tip, f"{first_tip}\n{first_tip}", "tips lay_a_path is also at"),
            ("tables/ids.txt", first_tip, "tips\tnaught\tlay_a_path", "a line is a table, an id and a row"),
        ]
        for name, old, new, complaint in cases:
            with self.subTest(complaint):
                before = (self.root / "content" / name).read_text(encoding="utf-8")
                self.edit(name, old, new)
                try:
                    self.assertIn(complaint, self.failure(only=["xls"]))
                finally:
                    self.write(name, before)

    def test_every_table_is_dense_and_in_both_languages(self):
        tables = self.tables()
        japanese = {name: rows for name, rows in tables.items() if "/" not in name}
        self.assertEqual(len(japanese), 61)
        for name, rows in japanese.items():
            self.assertEqual([int(cells[0]) for cells in rows], list(range(len(rows))), name)
            self.assertEqual(list(map(len, rows)), list(map(len, tables.get(f"English.lproj/{name}", rows))), name)
        self.assertEqual((japanese["Emotion.txt"][2][1], tables["English.lproj/Emotion.txt"][2][1]), ("楽しい", "Fun"))

    def test_scripts_compile_to_their_codes(self):
        self.write("events/zz_test.toml", '''
[greeting]
id = 3000
when = "money >= 5_000; not_flag mail_arrived; built any < 2"
run = """
say shopkeeper: Hello | やあ
say shopkeeper: Again; #2 | また
wait 3; give_points all 10  # generous
"""
''')
        tables = self.tables()
        talk = next(cells for cells in tables["English.lproj/Talk.txt"] if "Again; #2" in cells)
        self.assertEqual(talk[1:3] + talk[7:], ["0", "1", "2", "Hello", "Again; #2", "0"])
        once, is_not_mute = "0", "1"
        self.assertEqual(" ".join(tables["Event.txt"][3000][2:]),
                         f"{once} {is_not_mute} 3 3 27 5 1 2 79 17 4 36 -1 2 3 3 2 8 {talk[0]} 2 10 3 3 31 0 10")

    def test_presets_merge_and_plans_count_from_the_last_cell(self):
        self.write(EXTRA.format("build_command"), '''
presets.corner = { legend = { w = "wild_land" }, flags = ["attraction_entrance"], right = "w .\\n. r2:1^3+w" }
zz = { like = "corner", legend = { r = "rock" }, flags = ["-attraction_entrance"] }
''')
        pieces = "1 3 6 176 -1 -1 0 0 0 6 389 0 0 1 2 72 6 176 0 0 0 0 0"
        self.assertIn(f"{pieces} 1 0 1 0 0".split(), [cells[1:] for cells in self.tables()["BuildCommand.txt"]])

    def test_bad_rows_are_named(self):
        cases = [
            ("tips", 'txet = ""', "unknown column 'txet'; did you mean text"),
            ("tips", 'text = "Hello"', "needs both languages"),
            ("tips", 'text = ["やあ", "Hi"]', "has no English"),
            ("tips", 'text = ["<0>", "やあ"]', "only one language"),
            ("tips", 'when = "rank 3"\ntext = ""', "expected one of > >="),
            ("tips", 'when = "money > 1500"\ntext = ""', "steps of 1000"),
            ("tips", 'like = "nothing"', "unknown tips preset"),
            ("treasure", 'on_open = "unlock_menu reserch"', "did you mean research"),
            ("treasure", 'on_open = "pick 1; wait 2; end_pick"', "between pick and end_pick"),
            ("effect_group", 'pictures = ["NO_SUCH"]', "unknown effect picture"),
            ("event", 'run = "event zz"\nwhen = "rank > 1"', "starts itself"),
            ("goods", 'recovery = { happiness = 5 }\ncategory = "item"\nname = ""\npicture = "none"', "counts down"),
        ]
        for table, columns, complaint in cases:
            with self.subTest(complaint):
                self.write(EXTRA.format(table), f"\n[zz]\n{columns}")
                message = self.failure(only=["xls"])
                (self.root / "content" / EXTRA.format(table)).unlink()
                self.assertRegex(message, f"zz_test.toml:3: .*{complaint}")

    def test_rows_that_wait_for_each_other_are_never_unlocked(self):
        self.write(EXTRA.format("menu"), '''
zz = { name = "", flags = ["init_lock"] }
[also.event]
hen = { when = "ran egg", run = "unlock_menu zz" }
egg = { when = "ran hen" }
''')
        self.assertIn("menu zz: nothing can ever unlock it", self.failure(only=["xls"]))
        self.edit(EXTRA.format("menu"), "ran hen", "rank >= 2")
        self.build(only=["xls"])

    def test_a_row_that_nothing_finds_stops_the_build(self):
        cases = [
            ("tables/facility/rides.toml", 'flags = ["init_found"]\nbuild_cost = 70_000', "build_cost = 70_000",
             "facility teacups"),
            ("tables/goods/balloons.toml", 'season_stock = { summer = 2 }\nflags = ["init_found"]',
             "season_stock = { spring = 0, summer = 0, autumn = 0, winter = 0 }", "goods blue_balloon"),
            ("tables/chara/guests_cyclists.toml", 'name = ["Runner", "ランナー"]',
             'name = ["Runner", "ランナー"]\nwhen = "zero == 1"', "chara runner"),
        ]
        for name, old, new, row in cases:
            with self.subTest(row):
                before = (self.root / "content" / name).read_text(encoding="utf-8")
                self.edit(name, old, new)
                self.assertIn(f"{row}: nothing can ever unlock it", self.failure(only=["xls"]))
                self.write(name, before)

    def test_a_fault_keeps_the_last_good_tables(self):
        before = self.tables()
        self.write(EXTRA.format("tips"), "zz = {}")
        self.assertEqual(len(self.build(only=["xls"], keep_going=True).errors), 1)
        self.assertEqual(self.read_pack("xls.dat").keys(), before.keys())

    def test_a_bad_row_that_a_composed_picture_reads_is_named_once_as_itself(self):
        self.write("art/packs/photo.toml", '[pictures]\n0 = "VIEW"\n')
        self.write("art/view.py", 'from builder.art import artwork\n@artwork("photo", reads=("xls",))\n'
                                  'def view(photo, stock): stock.database')
        self.write(EXTRA.format("tips"), "\n[zz]\nlike = \"nothing\"")
        message = self.failure(only=["photo", "xls"])
        self.assertRegex(message, r"^\S*zz_test.toml:3: [^\n]*unknown tips preset [^\n]*$")
        errors = self.build(only=["photo", "xls"], keep_going=True).errors
        self.assertEqual([error.place for error in errors], [str(self.root / "content" / EXTRA.format("tips")) + ":3"])

    def test_the_game_can_trace_both_monorail_routes(self):
        self.build(only=["xls"])
        data = (self.out / "Data/map/map_0.map").read_bytes()
        *header, bitmap_size = struct.unpack_from(">5i", data)
        self.assertEqual(header, [101, 1, 110, 110])
        cells = struct.iter_unpack(">6i", data[20 + bitmap_size:][:110 * 110 * 24])
        track = {(index % 110, index // 110): cell[4] for index, cell in enumerate(cells) if 70 <= cell[4] < 90}
        for start, way in ((82, -1), (83, 1)):
            x, y = next(place for place, marking in track.items() if marking == start)
            dx, dy = 0, way
            for _ in track:
                if (x + dx, y + dy) not in track:
                    dx, dy = way * dy, -way * dx
                x, y = x + dx, y + dy
                if track[x, y] == 80:
                    break
            self.assertEqual((track[x, y], dx, dy), (80, 0, -way))

    def test_a_bad_site_is_named(self):
        self.edit("map/site.toml", "[treasures]", "[treasures]\nzz = [[0, 0]]")
        self.assertRegex(self.failure(only=["xls"]), r"site.toml:\d+: unknown treasure 'zz'")
        self.write(EXTRA.format("treasure"), "zz = {}")
        self.assertIn("site.txt:1: cell (0, 0) hides a treasure", self.failure(only=["xls"]))
