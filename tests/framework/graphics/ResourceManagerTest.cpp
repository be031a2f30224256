/*
 * Builds small packs in memory, loads them and checks which slots of pack_ get filled. img.inf and
 * seb.inf list the entries, and Load puts them beside the files that the constructor added. The
 * fixture listens to the log, so a single bad entry shows up in errors_, while a malformed list
 * throws out of Load.
 */
#include <gmock/gmock.h>

#include "framework/app/IApplication.h"
#include "framework/base/JThread.h"
#include "framework/base/Log.h"
#include "framework/data/RecordStore.h"
#include "framework/graphics/Graphics.h"
#include "framework/graphics/ImageAtlasManager.h"
#include "framework/graphics/ResourceList.h"
#include "framework/graphics/ResourceManager.h"
#include "support/HexBytes.h"
#include "support/PackBuilder.h"
#include "support/ScopedConfig.h"
#include "support/TempPlayerFolder.h"

namespace velmo {
namespace {

using testing::ElementsAre;
using testing::HasSubstr;

class ResourceManagerTest : public testing::Test, private LogListener {
 protected:
  ResourceManagerTest() {
    Log::SetListener(this);
    for (const String& name : {String(u"a.png"), String(u"b.png"), String(u"c.png")}) files_.Add(name, png_);
    files_.Add(u"s.seb", MakeSheet(1, {{{.x = 1, .w = 2, .h = 2}}}));
  }
  // The listener is removed last, so messages logged during disposal still reach errors_, but none
  // can reach a destroyed fixture.
  ~ResourceManagerTest() override {
    pack_->Dispose();
    ImageAtlasManager::GetInstance().Dispose();
    Log::SetListener(nullptr);
  }

  void Load(std::string_view pictures, std::string_view sheets = "") {
    pack_->Load(files_.AddText(u"img.inf", pictures).AddText(u"seb.inf", sheets).Build());
  }
  std::vector<std::string> PictureNames() const {
    std::vector<std::string> names;
    for (const Ref<Image>& image : pack_->img) names.push_back(image ? image->GetName().ToUtf8() : "-");
    return names;
  }
  void OnRecvLog(const String& text) override { errors_.push_back(text.ToUtf8()); }

  TempPlayerFolder player_;
  TempAssetFolder assets_;
  ScopedConfig config_;
  const Bytes png_ = MakePng(3, 2, Graphics::RED);
  PackBuilder files_;
  Ref<ResourceManager> pack_ = New<ResourceManager>();
  std::vector<std::string> errors_;
};

TEST_F(ResourceManagerTest, LinesWithoutAnIdTakeTheSmallestFreeOne) {
  // Ids 4 and 1 are claimed ahead of the lines without one: a.png takes 0, the blank line uses up
  // 2 and leaves it empty, and the last b.png takes 3. Text after a second tab is ignored.
  Load("a.png\r\n4\tb.png\tremark\n\n1\tc.png\n b.png");
  EXPECT_THAT(PictureNames(), ElementsAre("a.png", "c.png", "-", "b.png", "b.png"));
  EXPECT_EQ(pack_->list_[ResourceManager::RES_IMAGE][1], String(u"c.png"));
  EXPECT_EQ(pack_->GetProgLevel(), 100);
  EXPECT_THAT(errors_, testing::IsEmpty());
}

TEST_F(ResourceManagerTest, AppliesOptions) {
  Load("a.png,BIN,q-3,a1,6x4\nb.png,bi,565\nc.png,@", "s.seb\ns.seb,u,c2");
  // BIN makes no texture, yet the width is known: the 3 of the PNG, not the 6 of 6x4.
  EXPECT_FALSE(pack_->img[0]->GetImage());
  EXPECT_EQ(pack_->img[0]->Width(), 3);
  EXPECT_EQ(pack_->img[0]->renderQueue_, -3);
  EXPECT_EQ(pack_->img[0]->standardHeight_, 4);
  EXPECT_EQ(pack_->img[1]->GetImage()->Filter(), Image::Filter::Bilinear);
  EXPECT_EQ(pack_->img[1]->format_, Image::Format::RGB565);
  EXPECT_TRUE(pack_->img[2]->IsInAtlas());
  EXPECT_EQ(pack_->seb[0]->GetSprite(0, 0).X(), 1);
  // Both entries name one file, but options change only their own sheet, so seb[0] keeps its X of
  // 1.
  EXPECT_EQ(pack_->seb[1]->GetSprite(0, 0).X(), -3);
}

TEST_F(ResourceManagerTest, DamagedEntryIsLoggedAndLeavesItsSlotEmpty) {
  // 45 bytes reach past the PNG header into the pixel data, so the size is readable but decoding
  // fails.
  files_.Add(u"cut.png", png_.Slice(0, 45)).AddText(u"cut.seb", "\xFF\x01");
  Load("cut.png\nnone.png,bin\na.png", "cut.seb,u\ns.seb");
  EXPECT_THAT(PictureNames(), ElementsAre("-", "-", "a.png"));
  EXPECT_TRUE(!pack_->seb[0] && pack_->seb[1]);
  EXPECT_THAT(errors_, ElementsAre(HasSubstr("loadImageに失敗:cut.png"), HasSubstr("loadImageに失敗:none.png"),
                                   HasSubstr("loadSebに失敗:cut.seb")));
}

TEST_F(ResourceManagerTest, DamagedListStopsTheLoad) {
  // In turn: an id that is no number, a negative one, one that fits an int but is far too large, q
  // without its number, and two unknown options.
  for (const char* line : {"x\ta.png", "-1\ta.png", "2000000000\ta.png", "a.png,q+", "a.png,@z", "a.png,box"}) {
    EXPECT_THROW(Load(line), Exception) << line;
    EXPECT_FALSE(pack_->IsLoaded());
  }
}

TEST_F(ResourceManagerTest, SoundsComeFromTheFolderOfThePack) {
  const std::string ogg = AsText(MakeOgg(0.1));
  // TAP.mld finds tap.ogg, as names are lowercased and take the extension ogg. tap.wav stays empty
  // without a log entry, while the damaged file and the path that climbs out of the folder are
  // both logged.
  assets_.Add("sound/snd.txt", "TAP.mld\ntap.wav\ncut.ogg\nx/../../../tap.ogg");
  assets_.Add("sound/tap.ogg", ogg);
  assets_.Add("sound/cut.ogg", ogg.substr(0, 100));
  pack_->Load(u"sound.dat");
  ASSERT_EQ(pack_->sound.Length(), 4);
  EXPECT_EQ(pack_->sound[0]->ToString(), String(u"[tap.ogg] SoundOGG"));
  EXPECT_FALSE(pack_->sound[1] || pack_->sound[2] || pack_->sound[3]);
  EXPECT_THAT(errors_, ElementsAre(HasSubstr("loadSoundに失敗:cut.ogg"), HasSubstr("loadSoundに失敗:x/")));
}

TEST_F(ResourceManagerTest, SharedEntriesWaitForASecondContainer) {
  Load("a.png\n2\t../common/btn.png");
  EXPECT_THAT(PictureNames(), ElementsAre("a.png", "-", "-"));
  // The entry with ../ is found here under its bare name; a.png stays, although this container
  // lacks it.
  pack_->LoadStart(PackBuilder().Add(u"btn.png", png_).Build());
  EXPECT_THAT(PictureNames(), ElementsAre("a.png", "-", "btn.png"));

  const Ref<Image> image = pack_->img[2];
  pack_->Dispose();
  EXPECT_TRUE(image->IsDisposed());
  EXPECT_FALSE(ResourceManager::All().Contains(pack_));
}

TEST_F(ResourceManagerTest, PicturesOfARecordAreReadAtFirstUse) {
  RecordStore::Setup();
  RecordStore::WriteRecord(0, 0, files_.AddText(u"img.inf", "a.png").Build());
  pack_->Load(0, 0, 0);
  // The PNG is 3 wide, so 240 shows that it has not been read yet.
  EXPECT_EQ(pack_->img[0]->Width(), 240);
  pack_->UseAllImages();
  ResourceManager::CloseJarCache();
  EXPECT_EQ(pack_->img[0]->Width(), 3);
}

TEST_F(ResourceManagerTest, WorkerLoadsInSlicesOnTheMainThread) {
  const ScopeGuard restore([before = ResourceManager::YieldTime()] { ResourceManager::SetYieldTime(before); });
  // With no time allowed per slice, the four entries take at least four slices.
  ResourceManager::SetYieldTime(0);
  const Ref<JThread> worker = New<JThread>([&] { Load("a.png\nb.png\nc.png", "s.seb"); });
  worker->Start();
  // The worker needs this thread to run its slices, so joining it before it has ended would hang.
  int slices = 0;
  while (worker->IsAlive()) slices += IApplication::ExecuteUIMethods();
  worker->Join();
  EXPECT_GE(slices, 4);
  EXPECT_THAT(PictureNames(), ElementsAre("a.png", "b.png", "c.png"));
}

TEST(ResourceListTest, TranslatedListIsCompletedFromThePlainOne) {
  const Array<String> merged = ResourceList::Merge({u"1\ten-b", u"", u"en-c"}, {u"a", u"b", u"c", u"5\tf"});
  // Id 1 is explicit, which leaves 0 to the blank line and 2 to en-c, so b and c count as
  // translated. The blank line translates nothing, so a is added at the end, followed by entry 5.
  EXPECT_EQ(String::Join(u"|", merged), String(u"1\ten-b||en-c|a|5\tf"));
}

}  // namespace
}  // namespace velmo
