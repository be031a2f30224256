"""The game's enumerations, by the names that the source uses. The numbers are stored in tables and saves."""


def numbered(words, first=0):
    """Names for consecutive numbers; "-" leaves a number out."""
    return {word: number for number, word in enumerate(words.split(), first) if word != "-"}


DIRECTIONS = numbered("up right down left")
SEASONS = numbered("spring summer autumn winter")
STATUSES = numbered("hunger thirst fun fatigue toilet photo sickness happiness")
POINTS = numbered("point1 point2 point3 point4", first=1)
GENDERS = numbered("any man woman unknown")

CHIP_CATEGORIES = numbered("""
    dummy command terrain area_floor building transport facility wall course pillar zone object rotation point_board""")
CHIP_SUBCATEGORIES = numbered("dummy attraction zone_facility infra road chip_group")
CHIP_TYPES = numbered("""
    dummy command ground water entrance_floor ticket_office entrance entrance_roof attraction border
    railway bus_stop bus_stop_road parking station tree road hotel arcade rope_fence
    gate_enter gate_exit passage fence construction bicycle_parking shop go_kart water_slider jet_coaster
    pillar sky_cycle park_train pool rock haunted_house flower_garden rest_zone snow_zone maze
    stage parade coffee_cup airplane merry_go_round tower pond rocky_zone desert town
    skating_rink souvenir_zone cave_zone minecart space gate_pillar attraction_entrance_sidewalk
    attraction_exit_sidewalk attraction_entrance adventure_ship
    cloud_zone pillar_ground toilet_zone restaurant_zone street_light castle tower_fence bungee_jump
    attraction_fence undeveloped
    destroy submarine balloon carpet ufo trash_can parasol_table signboard clock bench
    zone_passage velmokun_zone photo_spot toilet_room sink mascot_house staff_house entrance_expansion
    entrance_light pandacar_zone
    ferris_wheel parade_course_gate drinking_fountain overpass chip_group trampoline season_obj attraction_gate
    point_board_base point_board1
    point_board2 point_board3 point_board4 rotation_tower flying_sled flying_broom flower_cup flying_velmokun
    shooting quoits
    slide maze_tower maze_slide maze_net maze_pond pool_water_slider tarzan_rope season_obj_stand park_map
    parade_grandstand
    monorail goal station_passage""")
CHIP_LAYERS = numbered("lower middle upper")
ROTATIONS = numbered("fixed two_ways three_ways four_ways")
CHIP_GROUP_CATEGORIES = numbered("other passage facility nature zone on_the_way_home")
STRUCTURE_TYPES = numbered("for_the_chip sub_mascot_house house")
AREA_CATEGORIES = numbered("land - car_park railway - - - bus bicycle_park monorail")

ATTRACTION_TYPES = numbered("rotation coaster gokart tower trampoline ferris_wheel zone")
VEHICLE_TYPES = numbered("""
    - attraction shovel_car bicycle car bus train panda_car parade_float helicopter bulldozer monorail""")
RIDER_FACINGS = numbered("fixed direction rotation_angle frame seat")
TABS = numbered("facility attraction large_attraction zone")
POWER_TYPES = numbered("""
    efficiency lighting cost happiness repeat charm speed comfort height facility picture price parade stock range""")
GRADES = numbered("f e d c b a s")

GOODS_CATEGORIES = numbered("""
    balloon bag drink food hat haunted_house_balloon rocky_zone_hat snow_zone_hat desert_hat space_zone_balloon
    velmokun_zone_balloon cave_zone_hat castle_hat flower_garden_hat crown star town_hat reviewer item""")
GOODS_TYPES = numbered("""
    all balloon goods bag snack food fashion sweets apparel crown star camera character reviewer special0 special1
    special2 special3 special4 special5 special6 special7 special8 special9 special10 special11 popcorn""")
ITEM_EFFECTS = numbered("upkeep slot popularity stock")
IMAGE_SLOTS = numbered("body goods headgear gadget vehicle option1 face")

CHARA_CATEGORIES = numbered("customer staff worker mascot parade_staff sub_mascot")
STAFF_TYPES = numbered("speed_up price_up point_collect")
PARADE_ELEMENT_TYPES = numbered("float mascot dancer")
REVIEW_TYPES = numbered("attraction location mascot food goods show parade")
WISH_TYPES = numbered("facility general")
WISH_TERMS = numbered("exist level range height course power")
REWARD_TYPES = numbered("money goods point facility")

SPEAKER_TYPES = numbered("event_chara chara guest")
MAIL_TYPES = numbered("guest news")
MESSAGE_TYPES = numbered("happy sad find bus train skip promotion construction vip recommend monorail")
ANNUAL_CATEGORIES = numbered("season_event annual_ranking ending draft construction_budget vip")
ANNUAL_TYPES = numbered("annually once")

GAME_FLAGS = numbered("""
    explain_customer_follow first_attraction_completed first_course_completed first_height_course_completed
    first_parade_course_completed first_shop_completed first_zone_completed first_goal_completed first_course_found
    first_height_found first_height_course_found first_zone_found construction_completed first_out_of_stock
    best_daily_visitors parade_setting_done goods_setting_done mail_arrived new_customer_locked first_level_max""")

# Bit numbers, as in BalloonData::BalloonFlags. The game cannot test bit 31. The feel_ bits are named by emotion rows only.
BALLOON_SITUATIONS = numbered("""
    no_way no_goal walk_on_ground eat burst vending_machine no_performer_setting enter_the_house
    tired in_the_house throw_out_trash drinking_fountain clock park_map drink shopping
    cosplay staff_house_empty stage shoot quoits slider trap_net jump
    - - - - - - - -
    - - - take_photo feel_happy feel_impress feel_fun feel_nice_view
    feel_satiety feel_quenched feel_healed feel_refreshed feel_shopped feel_excited rammer feel_scream
    feel_timeout feel_nature feel_spring feel_summer feel_autumn feel_winter feel_cute feel_handsome
    feel_cool""")
