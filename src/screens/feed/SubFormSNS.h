#pragma once

#include "screens/feed/ReviewPhoto.h"
#include "ui/layout/LayoutForm.h"

namespace merrow {

// A developer's list of reviews, each with its photo and either its rating or its diagnosis.
class SubFormSNS : public LayoutForm {
 protected:
  struct Row {
    ReviewPhoto photo;
    String customerName;
    String message;
    int year;  // From 1.
    int season;
    int stars;
    bool isNew;
    bool isRequested;
    bool canComplete;
  };

  Layout Declare() override;

  String name_;
  bool isDebug_ = true;
  List<Row> rows_;

 private:
  Element Rating();
};

}  // namespace merrow
