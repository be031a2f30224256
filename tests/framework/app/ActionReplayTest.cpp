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

TEST_F(ActionReplayTest, ABadFileTouchesNothing) {
  for (const Bytes& bad : {ReplayWithFile(u"../0000"), ReplayWithFile(u"a/b"), ReplayWithFile(u"0000").Slice(0, 50)}) {
    EXPECT_THROW(ActionReplay::Load(bad), IOException);
    EXPECT_EQ(Files::ReadText(record), "mine");
  }
}

}  // namespace
}  // namespace velmo
