#pragma once

#include "framework/base/Vocabulary.h"

namespace velmo {

// Opens the chat and ranking service through the companion application. A game that offers it derives from this.
class LobiManager : public Object {
 public:
  static constexpr int TYPE_CHAT = 0;
  static constexpr int TYPE_RANKING = 1;

  ~LobiManager() override;
  // Null in a game that does not offer the service.
  static LobiManager* GetInstance() { return instance_; }

  virtual Array<Array<int64_t>> GetScoreList() = 0;
  // The service is offered in every country, not only in Japan.
  virtual bool IsGlobal() = 0;

  bool IsEnabled();
  void Open(int type, int number);
  Bytes WriteSendData(int type, int number);

 protected:
  LobiManager();

 private:
  static inline LobiManager* instance_ = nullptr;

  String country_;
};

}  // namespace velmo
