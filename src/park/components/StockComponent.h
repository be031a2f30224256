#pragma once

#include "park/world/Component.h"

namespace merrow {

class FacilityData;

// How many goods a shop has left. The counters of a zone refer to the zone's stock.
class StockComponent : public Component {
 public:
  explicit StockComponent(Ref<Entity> referencedEntity = nullptr) : referencedEntity_(std::move(referencedEntity)) {}

  bool IsReferrer() const { return referencedEntity_ != nullptr; }
  int Value() const;
  bool IsInStock() const { return Value() > 0; }
  bool IsOutOfStock() const { return !IsInStock(); }
  int GetMaxValue() const;
  // The facility that sells, which for a zone's shared shop is the zone; null when there is none.
  FacilityData* GetFacilityData() const;

  // Sets the stock to `rate` percent of the maximum, and at least 1. False when the shop can hold nothing.
  bool Restock(int rate);
  void Sub(int amount);
  // Brings the stock within the maximum, after the goods have changed.
  void Clamp();

  void OnRemove() override { referencedEntity_ = nullptr; }
  void Serialize(OutputStream& stream) const override;
  void Deserialize(InputStream& stream) override;

 private:
  StockComponent* ReferencedStock() const;

  int value_ = 0;
  Ref<Entity> referencedEntity_;
};

}  // namespace merrow
