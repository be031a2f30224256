/*
 * Gathers the build's settings into one table of names and values, and makes the share addresses.
 * The table is filled on the first call of Values() and handed out by reference from then on, so a
 * later change of ADMOB_ENABLE does not reach it. The share addresses are instead put together at
 * each call from the host that Config gives at that moment.
 */
#include "park/util/MyConfig.h"

namespace merrow {

namespace {

String Address(std::string_view host, const String& query) {
  const String base = Config::GetHost(host);
  // Without a host the answer is empty rather than a bare query such as ?gid=151&r=share, so
  // callers can test for it.
  return base.IsEmpty() ? u"" : Concat(base, query);
}

Config::Values MakeValues() {
  Config::Values values = {
      {u"APPLI_TYPE", Config::APPLITYPE_ANDROID},
      {u"BUILD_TIMESTAMP", String(u"26/1/13 18:09")},
      {u"APPLI_VERSION", MyConfig::APPLI_VERSION},
      {u"PID", MyConfig::PID},
      {u"APPLI_NAME", String(u"Jollivar")},
      {u"OUTPUT_CSV_NAME", String(u"Merrow Hill Tales")},
      {u"UID", String(u"MERROWHILLTL")},
      {u"LANGUAGE", -1},
      {u"AD_SIZE", 0},
      {u"AD_UNIT_ID", String(u"")},
      {u"ADMOB_ENABLE", MyConfig::ADMOB_ENABLE},
      {u"LOWDEPTH_TEST", MyConfig::LOWDEPTH_TEST},
      {u"DEBUG", MyConfig::DEBUG},
      {u"DEBUG_CMD", MyConfig::DEBUG_CMD},
      {u"DEV_MODE", MyConfig::DEV_MODE},
      {u"PTW", MyConfig::PTW},
  };
  // Enters a group of names with the same value. It does not look for an earlier entry, so a name
  // belongs either in one of these groups or in the table above.
  const auto turn = [&](bool on, std::initializer_list<String> names) {
    for (const String& name : names) values.Add(name, on);
  };

  // Languages and text
  turn(true, {u"LANG_EN_ENABLE", u"LANG_CN_ENABLE", u"LANG_TW_ENABLE", u"LANG_KR_ENABLE", u"LANG_TH_ENABLE",
              u"LANG_FR_ENABLE", u"LANG_DE_ENABLE", u"FORM_LANGUAGESELECT", u"KOREAN_STR_SPLIT"});
  // Switches that are off are entered as false rather than left out, so the table has a value
  // under each of these names.
  turn(false, {u"LANG_IT_ENABLE", u"LANG_ES_ENABLE", u"LANG_PT_ENABLE", u"LANG_RU_ENABLE", u"LANG_TR_ENABLE",
               u"LANG_HI_ENABLE", u"LOCALIZE_FONT_SCALE", u"TRANSRATE"});

  // Services, display, storage and loading
  turn(true, {u"TRACE_URL", u"ICLOUD", u"NUMPADCONTROL", u"FAST_BRIGHTNESS"});
  turn(false, {u"HTTPS", u"FULLSCREEN", u"FAST_LOADER", u"CREATE_ATLAS", u"USE_UNUSE_CHECK"});

  // Debugging
  turn(false, {u"ENGINE_EDITOR", u"PRINT", u"COUNT_ENABLE", u"DEBUG_CMD_DEV", u"DEBUG_SEND_SC", u"DEBUG_UID",
               u"DEBUG_GAME_FORM", u"SHOW_DEBUG", u"SHOW_FPS", u"SHOW_MEM", u"SHOW_GUIDEPOINT", u"MUTE_SE",
               u"FPS_UNLIMITED", u"DEBUG_SLOW", u"DEBUG_FAST", u"DEBUG_MONEYUP"});
  return values;
}

}  // namespace

String MyConfig::SHARE_URL_JP() { return Address("share", Concat(u"?gid=", PID, u"&r=share")); }

String MyConfig::SHARE_URL_EN() { return Address("share", Concat(u"?gid=", PID, u"&r=share&lh=en")); }

const Config::Values& MyConfig::Values() {
  // The language has this built exactly once, even if several threads make the first call
  // together.
  static const Config::Values values = MakeValues();
  return values;
}

}  // namespace merrow
