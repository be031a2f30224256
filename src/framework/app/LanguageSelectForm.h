#pragma once

#include <atomic>

#include "framework/app/FormWorker.h"
#include "framework/app/LibraryFormBase.h"
#include "framework/data/Rect.h"

namespace velmo {

class DialogForm;

namespace look {
class WholeScreen;
}

// Lets the player choose a language. In a debug build it is also the translators' tool: it writes the template of a
// language pack, and loads a pack from a sheet of a shared spreadsheet.
class LanguageSelectForm : public LibraryFormBase {
 public:
  LanguageSelectForm(const Array<String>& languages, int index, const String& customPackLocation);
  ~LanguageSelectForm() override;

  // Two entries, of which the first is the chosen position, or null after a cancel.
  Array<String> GetResults() const { return results_; }

  bool Init() override;
  bool Update() override;
  void Draw(Graphics& g) override;
  int GetTouchValue(int type, int index) override;
  void SetTouchValue(int type, int value) override;

 private:
  enum State { STATE_SELECT, STATE_SHEET_SELECT, STATE_LOADING };
  // What follows the message that is on screen.
  enum Sequel { kNothing = 0, kEndGame = 39, kBackToList = 99 };

  void ChangeState(State state);
  void ShowMessage(const String& title, const String& text, Sequel sequel);
  void UpdateList();
  void UpdateSheets();
  void UpdateLoading();
  void LoadLangPack();
  void CreateLangPack() const;

  void DrawList(Graphics& g, const look::WholeScreen& screen);
  void DrawSheets(Graphics& g, const look::WholeScreen& screen);
  void DrawLoading(Graphics& g, const look::WholeScreen& screen);
  static void DrawEntry(Graphics& g, const String& title, const Rect& cell, bool highlighted, bool current);

  Array<String> langs_;
  int index_;
  bool draw2rows_;
  Array<String> results_ = Array<String>(2);
  State state_ = STATE_SELECT;
  Array<String> sheets_;
  int sheetSelect_ = 0;
  Ref<DialogForm> dialogForm_;
  // The worker owns the pack while it is loading; null after a failure.
  std::atomic<bool> loading_ = false;
  Bytes receiveBytes_;
  FormWorker loader_;
};

}  // namespace velmo
