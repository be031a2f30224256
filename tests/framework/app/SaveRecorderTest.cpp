/*
 * Checks at which moment SaveRecorder takes the game's state, and which requests it writes, merges
 * or drops. The recorder used here saves a single byte: packing reads world on the main thread,
 * and the write, on another thread, loads the data back and notes the byte in written. The tests
 * change world between steps, so the numbers in the lists tell when the state was taken.
 */
#include <atomic>

#include "framework/app/SaveRecorder.h"
#include "framework/base/JThread.h"
#include "framework/base/OutputStream.h"
#include "framework/data/Property.h"
#include "support/AppFixture.h"

namespace velmo {
namespace {

// Saves one byte, the state of its "world".
class ByteRecorder : public SaveRecorder {
 public:
  ByteRecorder() : SaveRecorder(false) { record->bins = Array<Bytes>(1); }

  Ref<Property> record = New<Property>();
  uint8_t world = 0;
  List<int> packed, written;
  std::atomic<bool> diskBusy = false;

 private:
  void OnSaveGame(bool automatic) override {
    const auto pack = [this](int, OutputStream& os) {
      EXPECT_TRUE(IApplication::CheckUiThread());
      os.Write(world);
    };
    const auto write = [this](const Bytes& data) {
      while (diskBusy) JThread::Sleep(1);
      Property loaded;
      loaded.Load(data);
      // The tests read this list on the main thread, so it is filled there too; the write
      // therefore ends only once that thread steps or waits.
      IApplication::RunOnUiThread([&] { written.Add(loaded.bins[0][0]); });
    };
    const auto lookAtBlobs = [this](const Array<Bytes>& blobs) { packed.Add(blobs[0][0]); };
    SaveGame(automatic, record, pack, nullptr, write, nullptr, lookAtBlobs, false);
  }
  void OnSaveSystem() override {}
};

class SaveRecorderTest : public AppFixture {
 protected:
  void FinishSaving() {
    StepUntil([&] { return !recorder->IsAutoSaving(); });
  }

  Ref<ByteRecorder> recorder = New<ByteRecorder>();
};

TEST_F(SaveRecorderTest, SavesAskedForDuringAnUpdateSeeItsEnd) {
  // The request is made while world is 1, the update ends with 2 and the next one sets 3, so a 2
  // shows that packing falls between the two updates.
  for (const auto& [automatic, immediate] : {std::pair{false, false}, {true, false}, {true, true}}) {
    recorder->packed.Clear();
    recorder->written.Clear();
    form->onUpdate = [&] {
      recorder->world = 1;
      recorder->SaveGame(automatic, immediate);
      recorder->world = 2;
    };
    Step();
    form->onUpdate = [&] { recorder->world = 3; };
    FinishSaving();
    EXPECT_EQ(recorder->packed, List<int>{2});
    EXPECT_EQ(recorder->written, List<int>{2});
    // The record does not hold on to the packed bytes once the save is through.
    EXPECT_TRUE(recorder->record->bins[0].IsNull());
  }
}

TEST_F(SaveRecorderTest, AnAutomaticSaveWaitsForADialogAndIsDroppedWithItsForm) {
  const auto dialog = MakeForm("dialog");
  recorder->SaveGame(true, true);
  forms->Push(dialog);
  Step(5);
  // Set after five frames under the dialog: a written 7 shows that nothing was packed while it was
  // open.
  recorder->world = 7;
  dialog->Pop();
  Step();
  FinishSaving();

  recorder->SaveGame(true, true);
  forms->ChangeCurrentForm(MakeForm("title"));
  Step(2);
  // Quitting waits for saves that are still due, so the unchanged list shows that the request is
  // gone and not just late.
  Quit();
  EXPECT_EQ(recorder->written, List<int>{7});
}

TEST_F(SaveRecorderTest, AManualSaveIsNeverOverwrittenByAnOlderAutomaticOne) {
  recorder->SaveGame(true, true);
  Step();
  recorder->SaveGame(true, true);
  recorder->world = 9;
  recorder->SaveGame(false, true);
  FinishSaving();
  // The 0 comes from the first save and the 9 from the manual one; the second automatic request
  // gets no write of its own.
  EXPECT_EQ(recorder->written, (List<int>{0, 9}));
}

TEST_F(SaveRecorderTest, QuittingWaitsForTheWriteAndForTheSaveBehindIt) {
  recorder->diskBusy = true;
  recorder->SaveGame(true, true);
  Step();
  recorder->world = 4;
  recorder->SaveGame(true, true);
  Step();
  // The disk is freed only once the main thread waits, so a Quit that did not wait would miss both
  // writes.
  New<JThread>([&] {
    while (!IApplication::IsWaiting()) JThread::Sleep(1);
    recorder->diskBusy = false;
  })->Start();
  Quit();
  EXPECT_EQ(recorder->written, (List<int>{0, 4}));
}

}  // namespace
}  // namespace velmo
