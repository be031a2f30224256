"""Words, scripted events and the menu."""

from ..kinds import (BOOL, REWARD, SOUND_NAME, TEXT, UNSET, WORD, Enum, Flags, Int, Kind, ListOf, Ref, id_of, picture,
                     sheet)
from ..model import NONE, Cells, Column, Table, given, unread
from ..vocabulary import (ANNUAL_CATEGORIES, ANNUAL_TYPES, BALLOON_SITUATIONS, MAIL_TYPES, MESSAGE_TYPES, SEASONS,
                          SPEAKER_TYPES, numbered)
from .common import NO_FLAGS, OWN_KEY, conditions, flags, pack_id, script, text, twin

DIALOGS = numbered("""
    building_obj_explain build_ng_place build_ng_stock build_select button_build_select button_event_info
    button_obj_info button_parade_element button_staff_info button_zone_info
    construction_explain dialog_button_draft dialog_button_research dialog_button_yes_no dialog_title_confirm -
    event_list_empty event_no_confirm - fan_text
    get_facility get_power get_reward get_show get_subject goods_list_explain goods_list_remove infra_empty
    mascot_cancel_confirm -
    - mascot_haggle_comment mascot_haggle_q1 mascot_haggle_q2 mascot_haggle_result mascot_haggle_start
    mascot_no_select_confirm1 mascot_no_select_confirm2 mascot_raffle_message mascot_select
    mascot_select_confirm new_customer_text - no_contract_money - obj_info_explain parade_no_check_confirm
    parade_setting popup_goods_stock popup_new_wish
    popup_sns_review popup_sns_review_notice rank_up_event recruit_busy recruit_confirm - research_confirm
    research_empty research_event research_list
    setting_explain show_setting sns_review - - special_empty staff_change_confirm - - staff_dismiss_confirm
    staff_exit_confirm staff_house_list staff_house_vacant staff_list staff_select title_aggregate - title_event_info
    title_event_list title_get
    - title_get_reward title_get_show - title_infra_list title_mascot_info title_customer_info wish_info
    title_obj_info title_ranking_list
    title_rank_up_event title_research_result title_reviewer_info title_sns_wish todays_info_hisho_message -
    worker_contract worker_no_contract cant_edit_name company_info_ranking
    company_info_ranking_empty todays_info_ranking todays_info_ranking_empty mail_box_title mail_delete_confirm
    mascot_parameter_plus research_disable sns_wish_vacant button_attraction_info reviewer_complete
    high_score_item button_sns_wish title_facility_list facility_list_footer toast_promotion_point toast_level_max
    rank_up_info construction_speed_up_confirm reset_height_confirm new_cast_text
    high_score_text attraction_bonus_names title_goods_list facility_bonus_info destroy_confirm attraction_setting
    setting_explain2 overwrite_save_data_confirm take_data_confirm button_rank_up_info
    start_game_failed load_game_failed vip_result company_info""")

EVENTS = numbered("""
    wish_request - - - - - no_money no_facility tutorial_build mascot_house
    infra_completed construction_1st name_edit1 name_edit2 shop_purchase shop_out_of_stock shop_leave course_found
    height_found height_course_found
    zone_found construction_start recruit_start recruit_wait recruit_full0 recruit_full1 recruit_apply
    recruit_no_apply event_result0 event_result1
    event_result2 first_wish complete_wish next_wish explain_wish event_find no_point no_money_no_blur""")

MENUS = {"rank_up": 9, "wish_list": 11, "customer_list": 14, "staff_list": 15, "facility_list": 16, "build": 23,
         "research": 24, "phone": 25, "sns_channel": 27, "high_score": 29, "mail_box": 30, "vip": 31}


class Speaker(Kind):
    """Its cells are the table that the speaker is in, and the row."""

    manual = 'event_chara row, chara row, or "guest" for the character that the script was started with'

    def parse(self, value, row):
        if value == "guest":
            return "chara", None
        is_event_chara = isinstance(value, str) and value not in row.database.by_key["chara"]
        table = "event_chara" if is_event_chara or str(value) in row.database.by_key["event_chara"] else "chara"
        return table, row.database.row(table, value)

    def cells(self, value):
        table, speaker = value
        return [SPEAKER_TYPES[table], id_of(speaker)]


def _mail_reward(row):
    kind, amount, point, item = REWARD.cells(row["reward"])
    return [kind, amount, point, item if row["reward"].type == "facility" else UNSET, item]


def _parent_menu(row):
    return [id_of(next((menu for menu in row.database["menu"] if row in menu["children"]), None))]


TABLES = [
    Table("string", "A text that set_string puts into a tag.", [Column("text", TEXT)]),

    Table("manual", "A page of the manual. The last row stands for the closing picture, and its text is not shown.", [
        Column("text", TEXT),
    ]),

    Table("event_chara", "Somebody who speaks in talks.", [
        Column("name", TEXT),
        pack_id("com"),
        Column("picture", picture("com"), doc="The portrait."),
        Column("sheet", sheet("com"), "EVENT_CHARAS", "Its origin is between the feet. CHARA02_TALK is the assistant's own."),
        unread(0, 0),
        flags("draft", "draft: bids against the player for mascots."),
    ], fixed={"assistant": 0, "shopkeeper": 1, "ranking_host": 36, "association": 37},
        padded={"name": "", "picture": "CHARA02"}),

    Table("talk", "A conversation window. A script's say lines make these by themselves.", [
        Column("speaker", Speaker(), "assistant"),
        unread(1, UNSET),
        Column("jingle", SOUND_NAME, NONE),
        text("word", "Replaces <r>."),
        Column("pages", ListOf(TEXT, least=1), doc="Each fits 204 x 78 pixels at font size 12."),
        flags("blur_disable"),
    ]),

    Table("dialog", "The fixed texts of the screens, which know each by its place in the list.", [
        Column("texts", ListOf(TEXT), []),
        NO_FLAGS,
    ], fixed=DIALOGS, padded={}),

    Table("mail", "A guest's letter, or the notice that keeps a news article in the mail box.", [
        Column("type", Enum(MAIL_TYPES), "guest"),
        Column("content", Ref(lambda row: "news" if row["type"] == "news" else "talk", optional=False),
               doc="A letter's talk row, or a notice's news row."),
        Column("facility", Ref("facility"), NONE, "Its name is <0>, and its first user is the letter's guest."),
        given("reward", REWARD, NONE),
        Cells(_mail_reward),
        text("reward_name"),
        text("title"),
        text("word", "Replaces <r> in the title."),
        script("on_reward", "Runs when the present is taken."),
        flags("large_present"),
    ]),

    Table("news", "A news article.", [
        Column("type", Int(0, 1), 0, "With 1, the pages show only the digits of the word."),
        text("word", "Replaces <r>."),
        Column("title", TEXT),
        Column("pages", ListOf(TEXT, least=1), doc="Each fits 179 x 65 pixels at font size 10."),
    ]),

    Table("event_message", "A message window with a picture. get_point has the point pictures as <0>, the amount as <1>.", [
        Column("type", Enum(MESSAGE_TYPES), "happy", "The picture and the jingle."),
        Column("title", TEXT),
        Column("text", TEXT),
        NO_FLAGS,
    ], fixed={"get_point": 3}, padded={"title": "", "text": ""}),

    Table("event", "A script that starts by itself, from the code or from another script. Its rows are in content/events/.", [
        OWN_KEY,
        Column("once", BOOL, lambda row: bool(row["when"]), "Runs once a park. By default, if it has conditions."),
        Column("mute", BOOL, False, "Counts as run, but does nothing."),
        conditions("when", "Starts the event. With none, it never starts by itself."),
        script("run", "What happens."),
    ], fixed=EVENTS, padded={}),

    Table("tips", "A line of the headline ticker.", [
        Column("mute", BOOL, False),
        conditions("when", "Shown only while these hold."),
        conditions("until", "Never shown again once these have held."),
        Column("text", TEXT, doc="<k> is a musical note."),
        text("word", "Replaces <r>."),
        flags("navigation", "navigation: takes every second turn."),
    ]),

    Table("annual_event", "A date in the park's calendar.", [
        OWN_KEY,
        Column("category", Enum(ANNUAL_CATEGORIES), doc="The screen that opens; vip opens none."),
        Column("type", Enum(ANNUAL_TYPES), "annually"),
        given("year", Int(1), 1, "The first year in which it happens, counted as the player sees it."),
        Cells(lambda row: [row["year"] - 1 if row["year"] > 1 else UNSET]),
        Column("season", Enum(SEASONS)),
        Column("hour", Int(0, 23)),
        script("first_before", "Before the screen, the first time. <0> is the season."),
        script("before", "Before the screen, later."),
        script("first_after", "After the screen, the first time. Never for season_event."),
        script("after", "After the screen, later. Never for season_event."),
        NO_FLAGS,
    ]),

    Table("menu", "The root, a tab or an entry of the park menu.", [
        Column("name", TEXT),
        Cells(_parent_menu),
        twin("form", "The screen that it opens."),
        script("on_first_open", "Runs before the screen first opens."),
        Column("children", ListOf(Ref("menu", optional=False)), []),
        flags("init_lock new_on_release main_menu sub_menu"),
    ], fixed=MENUS, padded={"name": ""}),

    Table("form", "A screen that a menu or a script can open.", [
        Column("screen", WORD, lambda row: row.key.title().replace("_", ""),
               "MailBox for SubFormMailBoxSub, in any case. By default, the row's name without its underscores."),
        NO_FLAGS,
    ]),

    Table("balloon", "A speech balloon. One is picked at random among those of a situation.", [
        Column("text", TEXT),
        Column("situations", Flags(BALLOON_SITUATIONS, words=2), []),
    ], fixed={"no_stage": 39, "out_of_range": 103, "no_performer_setting": 111, "heavy_machine_required": 112},
        padded={"text": ""}),
]
