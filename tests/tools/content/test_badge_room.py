"""Buttons whose icon a screen draws a badge or a count over: the icon keeps out from under it. Each button is built
once as it is and once with a clear icon, and the two must not differ where the game lays the badge, nor in the pixel
round it, so that the badge stands apart from the icon. Also the pictures that other marks are laid beside or behind."""

import sys
import unittest
from pathlib import Path
from unittest import mock

import numpy as np

sys.path.insert(0, str(Path(__file__).resolve().parents[3] / "tools" / "content"))
sys.path.insert(0, str(Path(__file__).resolve().parents[3] / "content"))

from art.interface import bars, icons, motifs, park, windows
from art.scenes import marks
from art.kit.palette import colour
from art.kit.pixels import blank
from builder.art import PICTURE, Pack


class ClearIcon:
    def icon(self, size=16):
        return blank(size, size)

    def turn(self, degrees):
        return self

    def recoloured(self, **inks):
        return self

    def __add__(self, other):
        return self


CLEAR = ClearIcon()


def without_icons(entries):
    return tuple((CLEAR, *rest) for _, *rest in entries)


def pictures(pack_name, artwork, name):
    """The picture in each of its languages, as RGBA arrays."""
    pack = Pack(pack_name)
    artwork(pack)
    [work] = [work for work in pack.works if work.kind == PICTURE and work.name == name]
    return [np.asarray(sprite.image().convert("RGBA")) for sprite in (work.value, *work.variants.values())]


# (what, pack, artwork, picture, width of one button in its strip, the badge's spot in a button as x, y, width and
# height, or a spot for each button in turn, what clears the icons)
BADGED = [
    # The park screen's side buttons: the new mark at 32 left of the screen's right edge, which is the button's, and 3
    # below the button's top; on the information button, the envelope from 18 left of the edge at the top, 22 wide,
    # with the count of unread mails centred at 7 left and 11 down.
    ("side button", "uisozai", bars.park_screen, "MAIN_BUTTON", 34, [(2, 3, 19, 7), (2, 3, 19, 7), (16, 1, 18, 15)],
     mock.patch.object(bars, "SIDE_BUTTONS", without_icons(bars.SIDE_BUTTONS))),
    # The people button also carries the count of open wishes: its plate drawn at 15 from 13 left of the right edge,
    # a row above the top.
    ("side button's wish count", "uisozai", bars.park_screen, "MAIN_BUTTON", 34,
     [(2, 3, 19, 7), (21, -1, 13, 15), (16, 1, 18, 15)],
     mock.patch.object(bars, "SIDE_BUTTONS", without_icons(bars.SIDE_BUTTONS))),
    # The phone button's ringing telephone, drawn at the button's left edge and 7 below its corner: the new mark 2 right
    # of the corner and 3 down.
    ("phone", "game", park.buttons, "PHONE_ICON", 20, (2, -4, 19, 7),
     mock.patch.object(motifs, "TELEPHONE", CLEAR)),
    # The main menu's tabs: the new mark at (3, 8).
    ("menu tab", "icon", icons.tabs, "MENU_ICON_BUTTON", 53, (3, 8, 19, 7),
     mock.patch.object(icons, "MENU_TABS", without_icons(icons.MENU_TABS))),
    # The promote button: "x" and two figures, from the main menu's corner at (29, 22) (top right) and the feed
    # screen's at (23, 32) (foot's middle).
    ("promote button", "window", windows.buttons, "MENU_BUTTON_00", 90, (5, 22, 30, 10),
     mock.patch.object(motifs, "MEGAPHONE", CLEAR)),
    # The park screen's promote button: "x" and two figures from the top right corner at (32, 22).
    ("park's promote button", "uisozai", bars.buttons, "REVIEW_BUTTON_2", 36, bars.FEED_PROMOTION_COUNT,
     mock.patch.object(motifs, "MEGAPHONE", CLEAR)),
    # The build list's tabs, whose pictures it draws at 80 % and 6 above the tab: the new balloon's bubble and then its
    # tail, from the balloon's foot at (27, 5) on the rides' and the coasters' tabs, (21, 11) on the shops' and
    # (28, 5) on the facilities', or from two rows higher, where the list now hangs it.
    ("build tab's balloon", "icon", icons.tabs, "BUILD_ICON", 56,
     [(15, -9, 39, 16), (15, -9, 39, 16), (7, -2, 40, 16), (16, -9, 39, 16)],
     mock.patch.object(icons, "BUILD_TABS", tuple(CLEAR for _ in icons.BUILD_TABS))),
    ("build tab's balloon tail", "icon", icons.tabs, "BUILD_ICON", 56,
     [(21, 6, 11, 6), (21, 6, 11, 6), (13, 13, 11, 6), (22, 6, 11, 6)],
     mock.patch.object(icons, "BUILD_TABS", tuple(CLEAR for _ in icons.BUILD_TABS))),
]

# The map's buttons, 24 pixels square in a strip of 8 a row, that carry a count over their top right: "x" and a figure
# ending 10 right of the middle at the top, or from 1 right of the middle at the top.
MAP_BUTTON = 24
COUNTED_MAP_BUTTONS = [("finish", 12, (13, 0, 11, 7)), ("feature", 14, (12, 0, 11, 7))]


class BadgeRoomTest(unittest.TestCase):
    def test_no_icon_lies_under_the_badge_that_its_button_carries(self):
        for what, pack, artwork, name, width, spots, clearing in BADGED:
            drawn = pictures(pack, artwork, name)
            with clearing:
                bare = pictures(pack, artwork, name)
            for language, (picture, plain) in enumerate(zip(drawn, bare)):
                for left in range(0, picture.shape[1], width):
                    x, y, w, h = spots[left // width] if isinstance(spots, list) else spots
                    with self.subTest(what, language=language, button=left // width):
                        spot = (slice(max(0, y - 1), y + h + 1), slice(max(left, left + x - 1), left + x + w + 1))
                        covered = (picture[spot] != plain[spot]).any(-1)
                        self.assertFalse(covered.any(), f"the icon lies under the badge at {np.argwhere(covered)[:4]}")

    def test_the_promote_buttons_megaphones_stand_rows_clear_above_their_counts(self):
        # The count's white rim reads as lying on the megaphone unless a few rows part them.
        least_rows = 3
        for pack, artwork, name, (x, y, w, _) in [
            ("window", windows.buttons, "MENU_BUTTON_00", windows.PROMOTION_COUNT),
            ("uisozai", bars.buttons, "REVIEW_BUTTON_2", bars.FEED_PROMOTION_COUNT),
        ]:
            with self.subTest(name):
                [picture] = pictures(pack, artwork, name)
                with mock.patch.object(motifs, "MEGAPHONE", CLEAR):
                    [plain] = pictures(pack, artwork, name)
                icon = (picture != plain).any(-1)[:, x : x + w]
                self.assertLessEqual(np.flatnonzero(icon.any(1)).max(), y - 1 - least_rows)

    def test_the_phones_new_mark_lies_on_its_face(self):
        # The mark hangs on the button's top left corner; where the rounded corner curved away under it, its left end
        # stuck out past the button's edge. Every pixel of the mark lies over the face, in both languages and looks.
        x, y, _, _ = park.PHONE_NEW_MARK
        faces = pictures("game", park.buttons, "PHONE_BUTTON")
        for language, mark in enumerate(pictures("com", marks.badges, "NEW")):
            for face in faces:
                for left in range(0, face.shape[1], park.PHONE_BUTTON_SIZE[0]):
                    under = face[y : y + mark.shape[0], left + x : left + x + mark.shape[1], 3]
                    past = np.argwhere((mark[..., 3] > 0) & (under < 255))
                    self.assertEqual(past.size, 0, f"language {language}: the mark runs off the face at {past[:4]}")

    def test_the_promote_buttons_counts_stand_on_their_faces(self):
        # The count's white rim read as crossing the button's border where it lay on the outline or ran past the
        # rounded corner: the count and the row below it lie on the face, and the outline passes below that.
        for pack, artwork, name, ramp, (x, y, w, h) in [
            ("window", windows.buttons, "MENU_BUTTON_00", "gold", windows.PROMOTION_COUNT),
            ("uisozai", bars.buttons, "REVIEW_BUTTON_2", "pink", bars.FEED_PROMOTION_COUNT),
        ]:
            with self.subTest(name):
                [picture] = pictures(pack, artwork, name)
                under_count = picture[y : y + h + 1, x : x + w]
                outline = (under_count[..., :3] == colour(f"{ramp}.outline")[:3]).all(-1)
                self.assertTrue((under_count[..., 3] == 255).all(), "the count runs off the face")
                self.assertFalse(outline.any(), f"the count lies on the outline at {np.argwhere(outline)[:4]}")

    def test_the_opening_card_ends_short_of_the_build_buttons_new_mark(self):
        # A standing screen lays the card, centred, over the side buttons' column, whose build button carries its new
        # mark from 32 left of the right edge: on the narrowest screen the card's balloons covered the mark's first
        # letter. The card ends a clear column short of the mark.
        narrowest, mark_from_right, gap = 240, 32, 1
        [card] = pictures("window", windows.plates, "OPENIG_DIALOG")
        left = (narrowest - card.shape[1]) // 2
        ink_end = left + np.flatnonzero((card[..., 3] > 0).any(0)).max() + 1
        self.assertLessEqual(ink_end + gap, narrowest - mark_from_right)

    def test_the_map_buttons_icons_keep_clear_of_their_counts(self):
        [picture] = pictures("game", park.buttons, "BUILD_BUTTON_01")
        with mock.patch.object(park, "MAP_BUTTONS", without_icons(park.MAP_BUTTONS)):
            [plain] = pictures("game", park.buttons, "BUILD_BUTTON_01")
        row_length = picture.shape[1] // MAP_BUTTON
        for what, index, (x, y, w, h) in COUNTED_MAP_BUTTONS:
            left, top = index % row_length * MAP_BUTTON, index // row_length * MAP_BUTTON
            with self.subTest(what):
                spot = (slice(max(top, top + y - 1), top + y + h + 1), slice(left + x - 1, min(left + MAP_BUTTON, left + x + w + 1)))
                covered = (picture[spot] != plain[spot]).any(-1)
                self.assertFalse(covered.any(), f"the icon lies under the count at {np.argwhere(covered)[:4]}")

    def test_the_side_buttons_icons_keep_clear_of_their_japanese_captions_the_badges_and_the_screens_edge(self):
        # Over the taller Japanese caption, the icon leaves a clear row above the caption's outline, two pixels round
        # the badge (on the information button the envelope's ink and its count) and the face's last column, which is
        # the screen's right edge.
        width, spots = 34, [(2, 3, 19, 7), (2, 3, 19, 7), bars.side_mail_mark()]
        [japanese, _] = pictures("uisozai", bars.park_screen, "MAIN_BUTTON")
        with mock.patch.object(bars, "SIDE_BUTTONS", without_icons(bars.SIDE_BUTTONS)):
            [bare, _] = pictures("uisozai", bars.park_screen, "MAIN_BUTTON")
        letters = np.all(bare[..., :3] == colour("white.light")[:3], axis=-1)
        for left in range(0, japanese.shape[1], width):
            button = slice(left, left + width)
            icon = (japanese[:, button] != bare[:, button]).any(-1)
            caption_top = np.flatnonzero(letters[:, button].any(1)).min() - 1  # its outline
            x, y, w, h = spots[left // width]
            with self.subTest(button=left // width):
                self.assertLess(np.flatnonzero(icon.any(1)).max(), caption_top - 1, "the icon meets the caption")
                round_badge = icon[max(0, y - 2) : y + h + 2, max(0, x - 2) : x + w + 2]
                self.assertFalse(round_badge.any(), "the icon crowds the badge")
                self.assertFalse(icon[:, -1].any(), "the icon is cut off by the screen's edge")

    def test_each_side_button_has_an_icon_as_large_in_japanese_as_in_english(self):
        # Smaller than the hand-drawn 12-pixel crowd, an icon's parts run together.
        width, least, most_apart = 34, 12, 1
        drawn = pictures("uisozai", bars.park_screen, "MAIN_BUTTON")
        with mock.patch.object(bars, "SIDE_BUTTONS", without_icons(bars.SIDE_BUTTONS)):
            bare = pictures("uisozai", bars.park_screen, "MAIN_BUTTON")
        for left in range(0, drawn[0].shape[1], width):
            button = slice(left, left + width)
            heights = [
                np.ptp(np.flatnonzero((picture[:, button] != plain[:, button]).any(-1).any(1))) + 1
                for picture, plain in zip(drawn, bare)
            ]
            with self.subTest(button=left // width, heights=heights):
                self.assertGreaterEqual(min(heights), least, "the icon is too small to read")
                self.assertLessEqual(heights[1] - heights[0], most_apart, "the Japanese icon is smaller")

    def test_the_feed_buttons_heart_and_sparkle_stand_clear_of_the_count_of_new_posts(self):
        # With new posts the park screen shows the second picture and lays a white plate of 16 x 9 at (10, 10) over its
        # phone's screen, with the count's figures, ten rows high, from its top row: the phone's heart keeps out from
        # under them and the news sparkle on the face's top left corner from the plate, each with a clear row round,
        # and both are still there. The heart shows whole below the figures, both lobes over its point: drawn smaller,
        # it read as the tip of a heart hidden under the count.
        width = 36
        hearts = {tuple(colour(ink)) for ink in ("red.base", "red.light", "red.shade", "red.outline", "pink.light")}
        [drawn] = pictures("uisozai", bars.buttons, "REVIEW_BUTTON")
        counting = drawn[:, width : 2 * width]
        for what, clearing, (x, y, w, h), inks in [
            ("heart", mock.patch.object(bars, "HEART_7", blank(7, 6)), (10, 10, 16, 10), hearts),
            ("sparkle", mock.patch.object(motifs, "SPARKLE", CLEAR), (10, 10, 16, 9), None),
        ]:
            with self.subTest(what):
                with clearing:
                    [bare] = pictures("uisozai", bars.buttons, "REVIEW_BUTTON")
                part = (counting != bare[:, width : 2 * width]).any(-1)
                if inks:
                    part &= np.array([[tuple(pixel) in inks for pixel in row] for row in counting])
                self.assertTrue(part.any(), f"the button has lost its {what}")
                under = np.argwhere(part[y - 1 : y + h + 1, x - 1 : x + w + 1])
                self.assertEqual(len(under), 0, f"the {what} lies under the count at {under[:4]}")
                if what == "heart":
                    rows = np.flatnonzero(part.any(1))
                    top_row = part[rows.min()].astype(int)
                    lobes = np.count_nonzero(np.diff(np.concatenate([[0], top_row, [0]])) == 1)
                    self.assertEqual(lobes, 2, "the heart's top shows no two lobes")
                    # Its own outline parts it from the telephone's grey: without one, the lobes ran into it.
                    padded = np.pad(part, 1)
                    edge = part & ~(padded[:-2, 1:-1] & padded[2:, 1:-1] & padded[1:-1, :-2] & padded[1:-1, 2:])
                    outline = (counting[..., :3] == colour("red.outline")[:3]).all(-1)
                    self.assertTrue(outline[edge].all(), f"the heart has no outline at {np.argwhere(edge & ~outline)[:4]}")

    def test_the_side_buttons_icons_stand_below_every_mark_in_both_languages(self):
        # The park screen lays its new mark, the wish count's plate and the unread mails with their count along the top
        # of the buttons (the spots of BADGED). The icon stands below all of them, a clear row between, over the English
        # and the taller Japanese caption alike: beside the marks it read as stacked under the envelope and its count.
        width, spots = 34, [[(2, 3, 19, 7)], [(2, 3, 19, 7), (21, -1, 13, 15)], [(16, 1, 18, 15)]]
        drawn = pictures("uisozai", bars.park_screen, "MAIN_BUTTON")
        with mock.patch.object(bars, "SIDE_BUTTONS", without_icons(bars.SIDE_BUTTONS)):
            bare = pictures("uisozai", bars.park_screen, "MAIN_BUTTON")
        for language, (picture, plain) in enumerate(zip(drawn, bare)):
            for left in range(0, picture.shape[1], width):
                button = slice(left, left + width)
                icon = (picture[:, button] != plain[:, button]).any(-1)
                marks_end = max(y + h for _, y, _, h in spots[left // width])
                with self.subTest(language=language, button=left // width):
                    self.assertGreater(np.flatnonzero(icon.any(1)).min(), marks_end, "the icon stands among the marks")

    def test_the_unread_mails_envelope_lies_inside_the_information_buttons_face(self):
        # The envelope's 30-pixel picture is drawn at 22 from 18 left of the button's right edge, at its top: its ink
        # begins below the face's outline, not on it, where it read as sticking out over the button's top.
        width, information, plate_left, plate_size, source = 34, 2, 16, 22, 30
        [envelope] = pictures("icon", icons.small_families, "ICO16X16_MAIL")
        ink = np.argwhere(envelope[:source, :source, 3] > 0)
        scale = plate_size / source
        first_row = int(ink[:, 0].min() * scale)
        columns = slice(plate_left + int(ink[:, 1].min() * scale), plate_left + int((ink[:, 1].max() + 1) * scale))
        self.assertLessEqual(columns.stop, width, "the envelope runs past the button")
        for language, picture in enumerate(pictures("uisozai", bars.park_screen, "MAIN_BUTTON")):
            face = picture[:, information * width : (information + 1) * width, 3] > 0
            outline = max(np.flatnonzero(column).min() for column in face[:, columns].T)
            with self.subTest(language=language):
                self.assertGreater(first_row, outline, "the envelope lies on the face's outline")

    def test_the_main_menus_new_mark_stands_a_row_above_a_rows_count(self):
        # A row of the main menu lays the new mark at (10, 4) and the count's plate, the 30-pixel picture drawn whole,
        # at (8, 6): the mark's foot met the top of the plate's ring. A clear pixel stays all round the mark.
        mark_at, plate_at, gap = (10, 4), (8, 6), 1
        [plate] = pictures("uisozai", bars.badges, "NUMBER_BG")

        def laid(picture, left, top, grow=0):
            row = np.zeros((40, 50), bool)
            for y, x in np.argwhere(picture[..., 3] > 0):
                row[top + y - grow : top + y + grow + 1, left + x - grow : left + x + grow + 1] = True
            return row

        for language, mark in enumerate(pictures("com", marks.badges, "NEW")):
            with self.subTest(language=language):
                met = np.argwhere(laid(mark, *mark_at, grow=gap) & laid(plate, *plate_at))
                self.assertEqual(len(met), 0, f"the new mark meets the count's ring at {met[:4]}")

    def test_the_letters_paper_ends_above_the_present_button(self):
        # The letter hangs its present's button from row 175 of its picture: the button covered the paper's foot and
        # its outline. The paper ends on the row above, its outline whole there, and the airmail border inside it.
        button_top = 175
        [letter] = pictures("window", windows.windows, "WINDOW_MAIL")
        shown = letter[..., 3] > 0
        self.assertFalse(shown[button_top:].any(), "the paper runs on under the button")
        foot = letter[button_top - 1, 3:-3]
        self.assertTrue((foot[..., :3] == colour("cream.outline")[:3]).all(), "the paper's outline is not whole")
        border = np.flatnonzero((letter[:, 10, :3] == colour("red.base")[:3]).all(-1))
        self.assertLess(border.max(), button_top - 2, "the airmail border meets the paper's edge")

    def test_the_tallys_bars_are_plain_where_their_figures_lie(self):
        # The day's tally writes each figure, white in a dark outline, from the row under a bar's rim: a light band
        # there read as the figure's top running into the bar's edge. Above the shaded foot the fill is one ink.
        gauge = Pack("gauge")
        for name, ramp in (("GUEST_GAUGE_0", "green"), ("GUEST_GAUGE_1", "orange")):
            with self.subTest(name):
                [bar] = pictures("uisozai", lambda uisozai: bars.gauges(gauge, uisozai), name)
                inside = bar[1:-2, 2:-2, :3]
                self.assertTrue((inside == colour(f"{ramp}.base")[:3]).all(), "the fill under the figure is not plain")

    def test_the_notice_plate_has_only_its_face_behind_the_portrait(self):
        # The notice clips its portrait to 24 columns from 20, and to two rows inside the plate's top and foot, its
        # outline and the gold within it, which run on above and below the face as they do beside it.
        left, width, rim = 20, 24, 2
        for plate in pictures("uisozai", bars.park_screen, "POPUP_00"):
            window = plate[rim : plate.shape[0] - rim, left : left + width]
            behind = np.argwhere((window != colour(bars.PAPER)).any(-1))
            self.assertEqual(len(behind), 0, f"the rim lies under the portrait at {behind[:4]}")
            beside = plate[:, left + width]
            for row in (*range(rim), *range(plate.shape[0] - rim, plate.shape[0])):
                self.assertTrue((plate[row, left : left + width] == beside[row]).all(), f"the rim breaks at row {row}")

    def test_the_people_buttons_new_mark_stands_apart_from_its_wish_count(self):
        # The park screen lays the new mark at 32 left of the screen's right edge and the count's plate, the
        # 30-pixel picture drawn at 15, at 13 left of it.
        mark_left, plate_left, plate_scale = -32, -13, 15 / 30
        [plate] = pictures("uisozai", bars.badges, "NUMBER_BG")
        plate_ink = plate_left + np.flatnonzero((plate[..., 3] > 0).any(0)).min() * plate_scale
        for language, mark in enumerate(pictures("com", marks.badges, "NEW")):
            with self.subTest(language=language):
                mark_right = mark_left + np.flatnonzero((mark[..., 3] > 0).any(0)).max()
                self.assertGreaterEqual(plate_ink - mark_right, 3, "the mark and the count run together")

    def test_the_entrance_fee_boards_rim_runs_below_the_clipped_steward(self):
        # The notice clips its steward to 25 x 35 pixels, 8 from the picture's left and 22 below its top; the steward
        # stands on the clip's foot.
        left, top, width, height = 8, 22, 25, 35
        [board] = pictures("uisozai", bars.badges, "TICKET_BG")
        rim = board[top + height : top + height + 2, left : left + width, 3]
        self.assertTrue((rim > 0).all(), "the steward stands over the board's edge")

    def test_the_build_tabs_pictures_end_above_their_names(self):
        # The build list draws a tab's picture at 80 %, 6 above the tab, and writes its name 19 below the tab's top,
        # with an outline of a pixel: a clear row stays between them.
        scale, rise, name_top, outline = 0.8, 6, 19, 1
        for language, strip in enumerate(pictures("icon", icons.tabs, "BUILD_ICON")):
            ink_rows = np.flatnonzero((strip[..., 3] > 0).any(1))
            with self.subTest(language=language):
                self.assertLessEqual((ink_rows.max() + 1) * scale - rise, name_top - outline - 1)

    def test_the_menu_tabs_icons_stand_over_their_names(self):
        # The main menu writes a tab's name centred on its first 48 columns, the chosen tab's as the others'; the
        # chosen gear stood 9 columns right of its name.
        width, name_middle, most_off = 53, 24, 2
        [strip] = pictures("icon", icons.tabs, "MENU_ICON_BUTTON")
        with mock.patch.object(icons, "MENU_TABS", without_icons(icons.MENU_TABS)):
            [bare] = pictures("icon", icons.tabs, "MENU_ICON_BUTTON")
        for left in range(0, strip.shape[1], width):
            button = slice(left, left + width)
            columns = np.flatnonzero((strip[:, button] != bare[:, button]).any(-1).any(0))
            with self.subTest(tab=left // width):
                self.assertLessEqual(abs((columns.min() + columns.max() + 1) / 2 - name_middle), most_off)

    def test_the_name_fields_pencil_has_no_line_that_a_letter_could_run_into(self):
        # The new park's name field slides the pencil under the black letters of the name, so each of its pixels is
        # far lighter than they are: the letter's stroke stays apart where it crosses a line of the pencil.
        least_lightness = 100
        [pencil] = pictures("icon", icons.large_families, "ICO32X32_PENCIL")
        shown = pencil[pencil[..., 3] > 0][:, :3].astype(float)
        lightness = shown @ np.array([0.299, 0.587, 0.114])
        self.assertGreaterEqual(lightness.min(), least_lightness)


if __name__ == "__main__":
    unittest.main()
