/*
 * Shares texts and images through a scripted device and reads the requests it recorded in its
 * chosen list. A text goes out within the call, while an image waits across frames driven by Step.
 * During that wait a scene object named SNSShare exists, and its absence shows that the share is
 * over.
 */
#include "framework/base/SNSShareUtil.h"
#include "framework/base/SceneObject.h"
#include "platform/Files.h"
#include "support/AppFixture.h"
#include "support/ScriptedPlugin.h"

namespace velmo {
namespace {

constexpr char kSharedText[] = "android.intent.extra.TEXT";

class SNSShareUtilTest : public AppFixture {
 protected:
  bool Sharing() const { return SceneObject::Find(u"SNSShare") != nullptr; }

  ScriptedDevice device;
};

TEST_F(SNSShareUtilTest, ATextReachesTheChooserInTheSameFrame) {
  SNSShareUtil::ShareText(u"", nullptr);
  ASSERT_EQ(device.chosen.size(), 1u);
  EXPECT_EQ(device.chosen[0].type, "text/plain");
  // With an empty text and a null address the extra is left out altogether, not sent empty.
  EXPECT_FALSE(device.chosen[0].extras.contains(kSharedText));

  SNSShareUtil::ShareText(u"A<br>B", u"https://a.example/");
  ASSERT_EQ(device.chosen.size(), 2u);
  // The br tag becomes a line break, and the address follows the text after a tab.
  EXPECT_EQ(std::get<std::string>(device.chosen[1].extras.at(kSharedText)), "A\nB\thttps://a.example/");
  EXPECT_FALSE(Sharing());
}

TEST_F(SNSShareUtilTest, TheScreenshotIsOneCaptureOfTheWholeCanvas) {
  window.Resize({240, 265});
  Step();
  // The entry gives the canvas as width:height, followed by the name of the capture.
  EXPECT_TRUE(SNSShareUtil::GetCaptureTables().SequenceEqual({u"240:265,_share_screenshot"}));
}

TEST_F(SNSShareUtilTest, AScreenshotWaitsForItsFileAndAFrameMore) {
  const Files::Path shot = folder.Path() / "shot.png";
  SNSShareUtil::Share(u"t", u"", String::FromUtf8(shot.string()));
  Step(3);
  EXPECT_TRUE(device.chosen.empty());
  EXPECT_TRUE(Sharing());

  Files::Write(shot, Bytes{1, 2, 3}.Span());
  // The file is noticed in this frame, but the chooser opens in the next one.
  Step();
  EXPECT_TRUE(device.chosen.empty());
  Step();
  ASSERT_EQ(device.chosen.size(), 1u);
  EXPECT_EQ(device.chosen[0].type, "image/png");
  // An empty address adds no tab, so the text arrives unchanged.
  EXPECT_EQ(std::get<std::string>(device.chosen[0].extras.at(kSharedText)), "t");
  EXPECT_FALSE(Sharing());
}

}  // namespace
}  // namespace velmo
