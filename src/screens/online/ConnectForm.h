#pragma once

#include <atomic>
#include <functional>

#include "framework/app/FormWorker.h"
#include "ui/forms/MyFormBase.h"

namespace merrow {

// The small waiting panel of the online features: a status word, an optional percentage and cycling dots. Pushed on
// its own it runs a function on a worker and closes when that returns; other forms draw it while their worker runs.
class ConnectForm : public MyFormBase {
 public:
  static constexpr int FORMID_CONNECT = 902;
  enum DispType {
    DISP_TYPE_LOAD,
    DISP_TYPE_CONNECT,
    DISP_TYPE_GET_TIME,
    DISP_TYPE_LOAD_RESOURCE,
    DISP_TYPE_ATLAS,
    DISP_TYPE_MAP,
    DISP_TYPE_DEBUG,
  };
  static constexpr int RESCONNECT_SEB_CONNECT_BG = 0;
  static constexpr int RESCONNECT_SEB_CONSTRUCT_WALL = 1;
  static constexpr int kWidth = 240, kHeight = 120;
  // A `rate_` that shows no percentage, and a `hintId_` that shows no hint heading.
  static constexpr int kNoRate = -1, kNoHint = -1;
  using DelegateFunction = std::function<void()>;

  ConnectForm();
  ~ConnectForm() override;

  // `dateCheck` has no effect.
  static Ref<ConnectForm> MakeConnectForm(DelegateFunction func, int hintFlag, int dispType, bool dateCheck,
                                          OnPopMethod onPop, int hintId);
  // Draws the panel inside another form, through one shared instance.
  static void DrawConnect(Graphics& g, int type, int rate, int flag);
  // Forgets the shared instance.
  static void Reset();

  bool Init() override;
  bool Update() override;
  void Draw(Graphics& g) override;
  void Run();
  String ToString() const override { return u"ConnectForm"; }

  // The status line as the panel shows it.
  static String StatusText();
  // The status word alone, whose width centres the line.
  static String StatusWord();

  // Shared by the pushed forms and the shared instance, and by their workers.
  static inline std::atomic<int> frame_ = 0;
  static inline std::atomic<bool> close_ = false;
  static inline std::atomic<int> dispType_ = DISP_TYPE_LOAD;
  static inline std::atomic<int> rate_ = -1;
  static inline std::atomic<int> hintId_ = 0;
  static inline std::atomic<int> hintFlag_ = 0, randValue_ = 0, hintChangedCount = 0;
  static inline std::atomic<int> step_ = 0;

 private:
  static void LoadResource();
  void SetUp();

  DelegateFunction func_;
  FormWorker worker_;
  Ref<MyFormBase> layout_;  // What the panel shows: a ConnectFormLayout, made by Init.
};

}  // namespace merrow
