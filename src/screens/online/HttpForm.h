#pragma once

#include <any>
#include <atomic>
#include <exception>
#include <functional>
#include <map>

#include "framework/app/FormWorker.h"
#include "ui/forms/MyFormBase.h"

namespace merrow {

// Runs one web exchange on a worker while a turning indicator shows, then closes and hands the outcome to a result
// function on the main thread. With ProcessError on, a failure shows the transport's error text instead.
class HttpForm : public MyFormBase {
 public:
  static constexpr int FORMID_HTTP = 909;
  enum { THSTATE_NONE, THSTATE_RUN, THSTATE_SUCCESS, THSTATE_FAILURE };

  // What the two functions share. The connect function owns it until the worker has ended.
  class ResultData : public Object {
   public:
    void Add(const String& key, std::any value) { data_[key] = std::move(value); }
    // Empty when missing.
    std::any Get(const String& key) const;
    bool HasKey(const String& key) const { return data_.contains(key); }
    const std::map<String, std::any>& Entries() const { return data_; }

    std::exception_ptr Exception;
    String Error;
    bool Succeed = false;

   private:
    std::map<String, std::any> data_;
  };
  using HttpMethod = std::function<void(HttpForm& form, ResultData& result)>;

  HttpForm(HttpMethod connectMethod, HttpMethod resultMethod);

  void SetConnectMethod(HttpMethod method) { connectMethod_ = std::move(method); }
  void SetResultMethod(HttpMethod method) { resultMethod_ = std::move(method); }

  bool Init() override;
  bool Update() override;
  void Draw(Graphics& g) override;
  bool Finish() override { return MyFormBase::Finish(); }
  bool CheckMainWindow() const { return false; }
  String ToString() const override { return u"HttpForm"; }
  void Run();

  // The turning indicator, at the middle of the game view.
  static void DrawConnect(Graphics& g);
  // "Transmission" with the dots of this frame.
  static String IndicatorText(int frame);

  std::map<String, std::any> commonData_;
  bool ProcessError = true;
  bool IsCancelable = false;
  Ref<ResultData> resultData_;

 private:
  HttpMethod connectMethod_;
  HttpMethod resultMethod_;
  std::atomic<int> threadState_ = THSTATE_NONE;
  std::atomic<bool> threadRunning_ = false;
  FormWorker worker_;
};

}  // namespace merrow
