#pragma once

namespace merrow {

// The small pictures that texts can show with "<pic=money>", "<pic=point1>" and so on.
class FormEditorInitialize {
 public:
  // Registers them once the icon pack is loaded. Every screen calls it as it is made.
  static void InitPictograms();

 private:
  static void AddPictograms();
};

}  // namespace merrow
