#pragma once

#include <functional>
#include <optional>

#include "ui/widgets/SaveSlotEx.h"

namespace merrow {

// The list of save slots, between the title and the park. It starts, continues and deletes parks, and offers a slot's
// backup when its park cannot be loaded.
class SaveSlotSub : public SaveSlotEx {
 public:
  SaveSlotSub();

  bool Update() override;
  bool OnSelected(RESULT result, int page) override;
  // With only one slot the title chooses for the player, and the list closes unseen.
  bool OnSelected(RESULT result);

  void UpdateSaveSlotInfo();
  // The window stands over some of the title's logo, which would show cut through it.
  bool LogoCovered() const;

 private:
  using Step = std::function<void(SaveSlotSub& self)>;

  void OnStartNewGame();
  void CheckTakeDataThenNewGame();
  void StartNewGame(bool take);
  void OnStartFromContinue(bool isRetry);
  void OnDeleteGame();

  // These run on the loading screen's worker.
  bool NewGame(const String& name, bool take);
  bool ContinueGame(bool isRetry);
  void LoadGame(const Bytes& data = nullptr);
  void ReportLoadFailure(bool isRetry);

  // Opens the park if `load` answers true.
  void LoadPark(std::function<bool(SaveSlotSub& self)> load);
  // Going back from the question runs neither step.
  void Ask(const String& question, Step onYes, Step onNo = nullptr);

  int currentSaveSlot_ = 0;
  bool retryContinue_ = false;  // The backup has been put in the park's place.
  bool needsCloseForm_ = false;
};

}  // namespace merrow
