/*
 * Runs numbered script lines through the park and checks what they show, store and answer. The
 * fixture takes the place of the screens: it writes each talk down as text and keeps the closing
 * callback of a message, so that a test decides when the message closes. A line starts with its
 * code, followed by its values. The park is one shared instance, so the constructor resets the
 * save data and fills small tables before each test.
 */
#include "park/state/SaveIndex.h"
#include "park/tables/CharaData.h"
#include "park/tables/EventData.h"
#include "park/tables/EventMessageData.h"
#include "park/tables/FacilityData.h"
#include "park/tables/PointData.h"
#include "park/tables/SmallTables.h"
#include "park/tables/TalkData.h"
#include "support/TempPlayerFolder.h"

namespace merrow {

class ScriptTest : private TempPlayerFolder, public SmallTables {
 protected:
  ScriptTest() {
    park.InitSystemSaveData();
    Fill(Data::Talk, 5, [](auto&) {});
    Fill(Data::EventMessage, 4, [](auto&) {});
    Fill(Data::Point, 5, [](PointData& row) { row.pointType = PointType{row.id}; });
  }

  Ref<FormBase> ShowTalk(int talkId, const String& arg, int charaIndex, bool) override {
    talks.Add(Concat(talkId, u':', arg, u':', charaIndex));
    return New<FormBase>(AppData::FORMID_SUB);
  }
  Ref<FormBase> ShowEventMessage(int, const String& arg, std::function<void()> onClose) override {
    message = arg;
    closeMessage = std::move(onClose);
    return nullptr;
  }
  Ref<FormBase> Run(const ScriptLines& script) { return park.ExecuteScript(script, u"hi", 7); }
  // Hands over the talks noted since the last call and empties the list, so each step can be
  // checked on its own.
  String Talks() { return String::Join(u" ", std::exchange(talks, {})); }

  AppData& park = AppData::GetInstance();
  List<String> talks;
  String message;
  std::function<void()> closeMessage;
};

// The next wait starts where the last one ended: {10, 3} lets talk 2 through on the third update,
// then {10, 0} lets talk 3 through on the fourth. Speaker 7 outlasts the waits, while the text
// "hi" comes back empty.
TEST_F(ScriptTest, WaitsAddUpAndKeepTheSpeakerButNotTheText) {
  EXPECT_TRUE(Run({{8, 1}, {10, 3}, {8, 2}, {10, 0}, {8, 3}}));
  EXPECT_EQ(Talks(), u"1:hi:7");
  for (const String& expected : Array<String>{u"", u"", u"2::7", u"3::7", u""}) {
    park.UpdateDelayEvents();
    EXPECT_EQ(Talks(), expected);
  }
  EXPECT_TRUE(park.delayEvents_.IsEmpty());
}

TEST_F(ScriptTest, ASavedWaitResumesWithItsArgumentValues) {
  // The line {8} names no talk of its own, so the 4 is taken from the argument line {8, 4} and has
  // to survive the trip through bytes.
  park.ExecuteScript(ScriptLines{{10, 1}, {8}}, ScriptLine{8, 4}, 0, u"", 2);
  ByteArrayInputStream saved(BytesOf(park.delayEvents_[0]));
  park.delayEvents_[0] = {};
  park.delayEvents_[0].Deserialize(saved);
  park.UpdateDelayEvents();
  EXPECT_EQ(Talks(), u"4::2");
}

TEST_F(ScriptTest, EventsAreCountedAndRunOnlyAsTheirRowAllows) {
  Fill(Data::Event, 3, [](EventData& event) {
    event.onceLimit = event.id == 0;
    event.mute = event.id == 1;
    event.execScript = {{8, event.id}};
  });
  for (const int id : {0, 0, 1, 1, 2, 2, 3, -1}) park.ExecEvent(id);
  // The second call for event 0 hits its limit; event 1 is mute, so it is counted twice without
  // talking; 3 and -1 have no row.
  EXPECT_EQ(Talks(), u"0::-1 2::-1 2::-1");
  EXPECT_EQ(Data::Event[0].execNum(), 1);
  EXPECT_EQ(Data::Event[1].execNum(), 2);
}

TEST_F(ScriptTest, TheAutomaticPassRunsTheEventsWhoseTermsHoldUntilOneOpensAScreen) {
  const ScriptLines holds{{56, 0, 4}};
  Fill(Data::Event, 4, [&](EventData& event) {
    event.termScript = event.id == 1 ? ScriptLines{} : holds;
    event.execScript = event.id == 0 ? ScriptLines{{13, 0, 1}} : ScriptLines{{8, event.id}};
  });
  // Event 0 opens no screen, so the pass goes on; event 1 has no terms and is skipped; event 2
  // talks and ends the pass before event 3, whose terms hold as well.
  EXPECT_TRUE(park.ExecEvent());
  EXPECT_EQ(Talks(), u"2::-1");
  for (const auto& [id, count] : {std::pair{0, 1}, {1, 0}, {2, 1}, {3, 0}}) EXPECT_EQ(Data::Event[id].execNum(), count);
}

TEST_F(ScriptTest, APickUpRunsSomeOfItsLinesAndOnlyTheLastLineAnswers) {
  EXPECT_TRUE(Run({{15, 2}, {8, 0}, {8, 1}, {8, 2}, {8, 3}, {16}}));
  ASSERT_EQ(talks.Count(), 2);
  EXPECT_NE(talks[0], talks[1]);
  EXPECT_FALSE(Run({{8, 0}, {74}}));
  EXPECT_EQ(park.GetAddClock(), 0);
}

TEST_F(ScriptTest, ShortLinesAndMissingRowsDoNothing) {
  const Bytes before = park.save_->ToByteArray();
  for (int code = -1; code <= 130; ++code) {
    // These codes are complete without values, so a bare line is not a short one for them and must
    // not run here.
    const bool takesNoValues = code == 74 || code == 125 || code == 126;
    if (!takesNoValues) park.ExecuteScript(ScriptLine{code});
    EXPECT_FALSE(park.CheckTerm(ScriptLine{code})) << code;
  }
  for (const int code :
       {8, 12, 27, 29, 31, 46, 47, 53, 58, 59, 60, 61, 64, 75, 80, 91, 94, 96, 97, 98, 99, 115, 117, 128}) {
    EXPECT_FALSE(park.ExecuteScript(ScriptLine{code, 99, 99, 99})) << code;
  }
  EXPECT_TRUE(park.save_->ToByteArray().SequenceEqual(before));
  EXPECT_FALSE(closeMessage);
  EXPECT_EQ(Talks() + TakeShown(), u"");
}

TEST_F(ScriptTest, GiftsArriveWhenTheirMessageCloses) {
  Run({{31, 0, 10}});
  EXPECT_EQ(message, u"<pic=point1><pic=point2><pic=point3><pic=point4>\t10");
  EXPECT_EQ(park.GetPoint(PointType::Point4), 0);
  closeMessage();
  Run({{31, 2, 5}});
  closeMessage();
  // Nothing is paid before the message closes. Kind 0 gave 10 to Point2 and Point4 alike, and kind
  // 2 then added 5 to Point2 alone.
  EXPECT_EQ(park.GetPoint(PointType::Point2), 15);
  EXPECT_EQ(park.GetPoint(PointType::Point4), 10);

  Run({{27, 3'000'000, 0}});
  closeMessage();
  // Money is given in thousands, so 3,000,000 means 3,000,000,000, which no longer fits a signed
  // 32-bit integer.
  EXPECT_EQ(park.GetMoney(), 3'000'500'000);
}

TEST_F(ScriptTest, TagsFillTexts) {
  S::Text(SAVES_NAME) = u"Hill";
  Run({{13, 3, 12}, {13, 10, 5}});
  EXPECT_EQ(park.Replace(u"<0> <v3> <name> <v10><s0>", u"a"), u"a 12 Hill <v10>");
}

TEST_F(ScriptTest, ConditionsCompareAndReportTheirProgress) {
  S::Int(SAVEI_POPULARITY) = 100;
  S::Long(SAVEL_MONEY) = 4999;
  Data::Point[1].Stock = Data::Point[3].Stock = 4;
  Fill(Data::Facility, 2, [](FacilityData& row) {
    row.Level = row.id == 0 ? 5 : 2;
    row.state_ = row.id;
  });
  Fill(Data::Chara, 8, [](CharaData& row) {
    row.category = CharaCategory::Customer;
    row.IsFan = row.id < 3;
  });
  park.SetSaveFlag(GameFlag::FirstCourseCompleted, true);

  // Comparison 1 asks for at least the target: 100 against 100 holds, 4999 against 5000 fails.
  // Points of kind 0 are summed over the rows, 4 + 4 = 8. Code 40 turns down row 0 at level 5,
  // whose state_ is 0, where code 45 accepts it. For code 120, 3 fans among 8 customers are 37
  // percent, rounded down from 37.5, and the target carries the 3 above the low 16 bits and the 8
  // within them.
  const struct {
    ScriptLine line;
    bool holds;
    TermProgress progress;
  } cases[] = {
      {{21, 100, 1}, true, {100, 100}},
      {{21, 100, 0}, false, {100, 100}},
      {{21, 100, 6}, false, {100, 100}},
      {{27, 5, 1}, false, {4999, 5000}},
      {{17, 1, 4}, true, {1, 1}},
      {{31, 0, 8, 4}, true, {8, 8}},
      {{31, 9, 0, 4}, true, {0, 0}},
      {{40, 0, 3, 1}, false, {5, 3}},
      {{40, -1, 2, 4}, true, {2, 2}},
      {{40, 9, 1, 2}, false, {}},
      {{45, 0, 3, 1}, true, {5, 3}},
      {{84, -1, 9, 2, 2}, false, {0, 2}},
      {{120, 50, 1}, false, {37, 3 * 65536 + 8}},
      {{122, 100, 4}, true, {100, 0}},
      {{78, 34}, true, {}},
      {{79, 2}, false, {}},
      {{7, 0}, false, {}},
      {{8, 0, 0, 0}, false, {}},
  };
  for (const auto& [line, holds, expected] : cases) {
    // Starting from -1 shows that CheckTerm writes the progress even when it has none to report.
    TermProgress progress{-1, -1};
    EXPECT_EQ(park.CheckTerm(line, progress), holds) << String::Join(u",", line);
    EXPECT_EQ(progress, expected) << String::Join(u",", line);
  }

  TermProgress progress;
  EXPECT_FALSE(park.CheckTermProgress({{21, 1, 1}, {27, 5, 1}, {17, 1, 4}}, progress, true));
  // The first and third lines hold, so the progress reported is that of the second, the one still
  // unmet.
  EXPECT_EQ(progress.value, 4999);
  EXPECT_TRUE(park.CheckTerm(ScriptLines::Empty(), true));
}

}  // namespace merrow
