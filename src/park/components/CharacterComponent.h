#pragma once

#include "park/world/Component.h"

namespace merrow {

class CharaData;

// Makes an entity a character: holds its row and turns its sprite to where it is going.
class CharacterComponent : public Component {
 public:
  CharacterComponent() = default;
  explicit CharacterComponent(const CharaData& charaData);

  int CharaDataId() const { return charaDataId_; }
  CharaData& GetCharaData() const;
  bool UpdateDirection() const { return updateDirection_; }
  void SetUpdateDirection(bool update) { updateDirection_ = update; }

  void UpdateDir();

  void Update() override;
  void Serialize(OutputStream& stream) const override;
  void Deserialize(InputStream& stream) override;

 private:
  int charaDataId_ = 0;
  bool updateDirection_ = true;
};

}  // namespace merrow
