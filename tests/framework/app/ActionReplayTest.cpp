#include <gtest/gtest.h>

#include "framework/app/ActionReplay.h"
#include "framework/base/ByteArrayOutputStream.h"
#include "framework/data/StreamUtil.h"
#include "platform/Files.h"
#include "support/TempPlayerFolder.h"

namespace velmo {
namespace {

// One frame, with the left button held at (3, 4), and one record file.
Bytes ReplayWithFile(const String& name) {
  ByteArrayOutputStream file;
  for (const int header : {1, 1}) StreamUtil::WriteInt(file, header);
  for (const float value : {0, 0, 3, 4, 0, 0}) StreamUtil::WriteFloat(file, value);
  for (const int flag : {0, 1, 0, 0, 0, 0, 0}) StreamUtil::WriteBoolean(file, flag);
  StreamUtil::WriteInt(file, 1);
  StreamUtil::WriteString(file, name);
  StreamUtil::Write(file, Bytes::From(std::string("theirs")), true);
  return file.ToByteArray();
}

struct ActionReplayTest : testing::Test {
  void SetUp() override { Files::WriteText(record, "mine"); }

  TempPlayerFolder folder;
  const Files::Path record = folder.Path() / "rs" / "0000";
};

TEST_F(ActionReplayTest, PlaysWithItsOwnRecordsAndKeepsThePlayersOnDisk) {
  ActionReplay::Load(ReplayWithFile(u"0000"));
  EXPECT_EQ(Files::ReadText(record), "theirs");
  const auto frame = ActionReplay::Pop();
  ASSERT_TRUE(frame);
  EXPECT_TRUE(frame->button_[0]);
  EXPECT_EQ(frame->position_[1], 4);
  EXPECT_FALSE(ActionReplay::Pop());

  // As at the start after a crash.
  ActionReplay::Init();
  EXPECT_EQ(Files::ReadText(record), "mine");
}

// A folder of the set-aside name that the replay never made, as a stray copy or a failing disk may leave, is never put
// in the saves' place, at the start (which puts back what a crashed replay set aside) or at the end.
TEST_F(ActionReplayTest, PutsBackOnlyWhatItSetAsideItself) {
  const Files::Path aside = folder.Path() / "rs.aside";
  for (const char* stray : {"", "0000"}) {
    SCOPED_TRACE(stray);
    Files::CreateFolder(aside);
    if (*stray) Files::WriteText(aside / stray, "stray");
    ActionReplay::Init();
    ActionReplay::Restore();
    EXPECT_EQ(Files::ReadText(record), "mine");
    EXPECT_TRUE(Files::IsFolder(aside));
    if (*stray) {
      EXPECT_EQ(Files::ReadText(aside / stray), "stray");
    }
    Files::DeleteFolder(aside);
  }
}

// The replay then keeps that folder beside its own, and both the player's records and the stray ones come through.
TEST_F(ActionReplayTest, KeepsAStrayFolderOfItsNameWhenItPlays) {
  const Files::Path aside = folder.Path() / "rs.aside";
  Files::WriteText(aside / "0000", "stray");
  ActionReplay::Load(ReplayWithFile(u"0000"));
  EXPECT_EQ(Files::ReadText(record), "theirs");
  ActionReplay::Restore();
  EXPECT_EQ(Files::ReadText(record), "mine");
  EXPECT_EQ(Files::ReadText(folder.Path() / "rs.aside.1/0000"), "stray");
  EXPECT_FALSE(Files::IsFolder(aside));
  // No mark of the replay's is left among the player's records, nor goes into a recording of them.
  EXPECT_EQ(Files::List(folder.Path() / "rs"), std::vector<std::string>{"0000"});
}

// Records in the saves' place that the replay did not write are set aside, never deleted, when the player's come back.
TEST_F(ActionReplayTest, SetsAsideRecordsThatItDidNotWrite) {
  ActionReplay::Load(ReplayWithFile(u"0000"));
  const Files::Path saves = folder.Path() / "rs";
  Files::DeleteFolder(saves);
  Files::WriteText(saves / "0004", "someone's");
  ActionReplay::Restore();
  EXPECT_EQ(Files::ReadText(record), "mine");
  EXPECT_EQ(Files::ReadText(folder.Path() / "rs.1/0004"), "someone's");
}

TEST_F(ActionReplayTest, ABadFileTouchesNothing) {
  for (const Bytes& bad : {ReplayWithFile(u"../0000"), ReplayWithFile(u"a/b"), ReplayWithFile(u"0000").Slice(0, 50)}) {
    EXPECT_THROW(ActionReplay::Load(bad), IOException);
    EXPECT_EQ(Files::ReadText(record), "mine");
  }
}

}  // namespace
}  // namespace velmo
