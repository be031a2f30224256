#pragma once

#include "framework/base/Dictionary.h"
#include "framework/graphics/Shader.h"

namespace velmo {

// Every shader made so far, by name.
class ShaderManager {
 public:
  static ShaderManager& GetInstance() {
    static ShaderManager instance_;
    return instance_;
  }

  // Null when there is none yet.
  Ref<Shader> Find(const String& name) const {
    const Ref<Shader>* shader = shaders_.Find(name);
    return shader ? *shader : nullptr;
  }
  void Regist(const Ref<Shader>& shader) { shaders_.Set(shader->Name(), shader); }

 private:
  Dictionary<String, Ref<Shader>> shaders_;
};

}  // namespace velmo
